#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/save_fixture.h"
#include "shell/form_dialog_set_key_config.h"
#include "window/open_list_dialog.h"

namespace zorvel::window::testing {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

// A file that is refused, for a wrong key or for holding no configuration, leaves everything the
// user sees and everything a save writes as it was.
class RefusedOpenTest : public SaveTest {
  protected:
    // The refusal is under test: it is answered by the script, not let pass like the checks.
    RefusedOpenTest() {
        runner_.letPass = [pass = runner_.letPass](QDialog& dialog, const QString& question) {
            return !question.startsWith("Файл не является") && pass(dialog, question);
        };
    }

    TFormMain& ShowModel14() {
        WriteFile(PathOf("config.ini"), ConfigFileText(14, "Fourteen", "ABCD"));
        TFormMain& main = ShowValid();
        EXPECT_EQ(model::CurrentModel(), 14);
        return main;
    }

    // What the user sees of the configuration shown, and what the program keeps of it.
    std::vector<std::string> Seen(TFormMain& main) {
        std::vector<std::string> seen{
            main.windowTitle().toStdString(),
            main.findChild<QLabel*>("StaticTextStatus")->text().toStdString(),
            "model " + std::to_string(model::CurrentModel()),
            "stored device " + std::to_string(settings_.Device) + " " +
                store_.value("Device").toString().toStdString(),
            main.findChild<QLineEdit*>("E_Common_Password")->text().toStdString(),
            "alias " + Alias(),
            "buffer " + files::SharedConfigText().Text(),
        };
        for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
            if (main.findChild<QAction*>("mnu_Device" + QString::number(m))->isChecked()) {
                seen.push_back("menu " + std::to_string(m));
            }
        }
        const QTabWidget& pages = *main.findChild<QTabWidget*>("PagesParam");
        for (int tab = 0; tab < pages.count(); ++tab) {
            if (pages.isTabVisible(tab)) {
                seen.push_back("tab " + pages.tabText(tab).toStdString());
            }
        }
        return seen;
    }

    // A .cry file whose family line names model 10, holding a model-10 configuration.
    QByteArray Model10CryptoFile(const std::string& key) {
        CryptoFileParts parts;
        parts.family = "Зорвел-F10";
        parts.text = ConfigFileText(10, "Ten", "1010").toStdString();
        return QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor(key)));
    }

    // Types the key into the key dialog and applies it, as a user does.
    void TypeKey(const QString& key) {
        runner_.Then([key](QDialog& dialog) {
            auto& keyDialog = dynamic_cast<TFormDialogSetKeyConfig&>(dialog);
            keyDialog.EditKEYConfig().clear();
            QTest::keyClicks(&keyDialog.EditKEYConfig(), key);
            return int(QDialog::Accepted);
        });
    }

    // The key dialog, asked again after a wrong key, is closed.
    void CloseKeyDialogAfterAWrongKey() {
        runner_.Then([](QDialog& dialog) {
            auto& keyDialog = dynamic_cast<TFormDialogSetKeyConfig&>(dialog);
            EXPECT_FALSE(keyDialog.StaticTextErrorKey().isHidden());
            return int(QDialog::Rejected);
        });
    }

    // Notes what the user sees and saves, so that a save after the refused file has a twin.
    void NoteBefore(TFormMain& main) {
        before_ = Seen(main);
        runner_.passed.clear();
        Save(main, PathOf("before.ini"));
        passedOnSave_ = runner_.passed;
    }

    // The same sight, and a save with the same faults let pass and the same bytes.
    void ExpectAsBefore(TFormMain& main) {
        EXPECT_EQ(Seen(main), before_);
        runner_.passed.clear();
        Save(main, PathOf("after.ini"));
        EXPECT_EQ(ReadFile(PathOf("after.ini")), ReadFile(PathOf("before.ini")));
        EXPECT_EQ(runner_.passed, passedOnSave_);
        EXPECT_EQ(runner_.questions.back(), "Операция выполнена");
    }

    std::vector<std::string> before_;
    std::vector<QString> passedOnSave_;
};

TEST_F(RefusedOpenTest, AWrongKeyForAFileOfAnotherModelChangesNothing) {
    TFormMain& main = ShowModel14();
    NoteBefore(main);

    const QString path = PathOf("ten.cry");
    WriteFile(path, Model10CryptoFile("right"));
    runner_.Then(ChooseFile(path));
    TypeKey("wrong");
    CloseKeyDialogAfterAWrongKey();
    main.OpenFileDirectly();
    EXPECT_TRUE(runner_.actions.empty());
    ExpectAsBefore(main);

    // With the right key the model switches once the file is loaded.
    runner_.Then(ChooseFile(path));
    TypeKey("right");
    main.OpenFileDirectly();
    EXPECT_EQ(model::CurrentModel(), 10);
    EXPECT_EQ(Alias(), "Ten");
    EXPECT_TRUE(main.findChild<QAction*>("mnu_Device10")->isChecked());
    EXPECT_TRUE(main.windowTitle().endsWith("=>   " + path));
}

TEST_F(RefusedOpenTest, InListModeAFileTheRememberedKeyDoesNotOpenChangesNothing) {
    const QString folder = PathOf("device/");
    QDir().mkpath(folder);
    store_.setValue("M14/ListModeOpenSave", 1);
    store_.setValue("M14/ListPathSave", folder);
    TFormMain& main = ShowModel14();
    // The key of an earlier encrypted file is remembered in the key field.
    QTest::keyClicks(&main.Dialogs().KeyConfig().EditKEYConfig(), "earlier");
    NoteBefore(main);

    WriteFile(QDir(folder).filePath("ten.cry"), Model10CryptoFile("other"));
    main.B_OpenClick();
    auto& list = *main.findChild<QTreeWidget*>("ListFileConfig");
    ASSERT_EQ(list.topLevelItemCount(), 1);
    CloseKeyDialogAfterAWrongKey();
    main.FileList().ListFileConfigDblClick();
    EXPECT_TRUE(runner_.actions.empty());
    EXPECT_TRUE(list.isVisible());
    main.B_CancelOpenListClick();
    ExpectAsBefore(main);
}

TEST_F(RefusedOpenTest, AFileOfRandomBytesIsRefusedInTheProgramsWords) {
    TFormMain& main = ShowModel14();
    NoteBefore(main);

    const QString path = PathOf("noise.ini");
    QFile::copy(ZORVEL_TEST_DATA "/files/not_a_configuration.bin", path);
    runner_.Then(ChooseFile(path));
    runner_.Answer(TFormErrorMessage::kFix);
    main.OpenFileDirectly();
    EXPECT_EQ(runner_.questions.back(), "Файл не является файлом конфигурации noise.ini");
    ExpectAsBefore(main);
}

TEST_F(RefusedOpenTest, AStartFileOfRandomBytesIsRefusedAndTheDefaultsAreShown) {
    QFile::copy(ZORVEL_TEST_DATA "/files/not_a_configuration.bin", PathOf("config.ini"));
    runner_.Answer(TFormErrorMessage::kFix);
    TFormMain& main = ShowValid();
    EXPECT_EQ(runner_.questions, std::vector<QString>{"Файл не является файлом конфигурации "
                                                      "config.ini"});
    EXPECT_EQ(model::CurrentModel(), model::kDefaultModel);
    EXPECT_EQ(main.findChild<QLabel*>("StaticTextStatus")->text(), "Конфигурация \"по-умолчанию\"");
    EXPECT_TRUE(main.windowTitle().endsWith("   =>   "));
    EXPECT_TRUE(files::SharedConfigText().Lines().empty());
}

}  // namespace
}  // namespace zorvel::window::testing

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/save_fixture.h"
#include "shell/form_dialog_set_key_config.h"
#include "window/findings_window.h"

namespace zorvel::window::testing {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

class CompareFileTest : public OpenTest {
  protected:
    QTreeWidget& Rows() { return *main_->Findings().findChild<QTreeWidget*>("LV_Findings"); }
    QString Summary() { return main_->Findings().findChild<QLabel*>("L_Findings_Summary")->text(); }
    QStringList RowOf(const QString& ref) {
        for (int i = 0; i < Rows().topLevelItemCount(); ++i) {
            const QTreeWidgetItem& item = *Rows().topLevelItem(i);
            if (item.text(0) == ref) {
                return {item.text(0), item.text(2), item.text(3)};
            }
        }
        return {};
    }
};

// An encrypted file is deciphered with the key the user types, and compared by its parameters.
TEST_F(CompareFileTest, AnEncryptedFileIsComparedByWhatItHolds) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Shown", "1"));
    TFormMain& main = Show();
    const std::string bufferBefore = files::SharedConfigText().Text();
    CryptoFileParts parts;
    parts.text = ConfigFileText(12, "Sealed", "1").toStdString();
    const QString path = PathOf("other.cry");
    WriteFile(path, QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor("right"))));

    runner_.Then([](QDialog& dialog) {
        QTest::keyClicks(&dynamic_cast<TFormDialogSetKeyConfig&>(dialog).EditKEYConfig(), "right");
        return int(QDialog::Accepted);
    });
    main.CompareWithFile(path);
    EXPECT_TRUE(runner_.actions.empty());
    EXPECT_EQ(RowOf("oa"), (QStringList{"oa", "Shown", "Sealed"}));
    EXPECT_TRUE(Summary().startsWith("Различий с файлом \"other.cry\": "))
        << Summary().toStdString();
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_EQ(Alias(), "Shown");
    EXPECT_EQ(files::SharedConfigText().Text(), bufferBefore);
}

TEST_F(CompareFileTest, GivingUpTheKeyOrAFileWithoutConfigurationComparesNothing) {
    TFormMain& main = Show();
    CryptoFileParts parts;
    parts.family = "Зорвел-F22";
    parts.text = ConfigFileText(22, "Sealed", "1").toStdString();
    const QString cry = PathOf("other.cry");
    WriteFile(cry, QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor("right"))));
    runner_.Answer(QDialog::Rejected);
    main.CompareWithFile(cry);
    EXPECT_EQ(model::CurrentModel(), model::kDefaultModel);

    const QString noise = PathOf("noise.ini");
    QFile::copy(ZORVEL_TEST_DATA "/files/not_a_configuration.bin", noise);
    runner_.Answer(TFormErrorMessage::kFix);
    main.CompareWithFile(noise);
    EXPECT_EQ(runner_.questions.back(), "Файл не является файлом конфигурации noise.ini");
    EXPECT_EQ(runner_.asked.size(), 2u);
    EXPECT_FALSE(main.Findings().isVisible());
}

// Findings describe the configuration they were made from: an open or a change of model makes them
// again, and those that cannot be made again are closed.
TEST_F(CompareFileTest, FindingsAreMadeAgainForAConfigurationThatReplacedTheirs) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Shown", "1"));
    TFormMain& main = Show();
    const QString other = PathOf("other.ini");
    WriteFile(other, ConfigFileText(12, "Other", "1"));
    main.CompareWithFile(other);
    EXPECT_EQ(RowOf("oa"), (QStringList{"oa", "Shown", "Other"}));

    runner_.Then(ChooseFile(other));
    main.OpenFileDirectly();
    EXPECT_TRUE(main.Findings().isVisible());
    EXPECT_EQ(RowOf("oa"), QStringList());
    EXPECT_EQ(Summary(), "Различий с файлом \"other.ini\" нет.");

    main.findChild<QAction*>("mnu_Device5")->trigger();
    EXPECT_TRUE(main.Findings().isVisible());
    EXPECT_TRUE(Summary().startsWith("Файл составлен для прибора")) << Summary().toStdString();

    QFile::remove(other);
    runner_.Answer(TFormErrorMessage::kFix);
    main.findChild<QAction*>("mnu_Device12")->trigger();
    EXPECT_EQ(runner_.questions.back(), "Ошибка открытия файла");
    EXPECT_FALSE(main.Findings().isVisible());
}

// A row that takes the user to a control moves the findings window off it.
TEST_F(CompareFileTest, TheFindingsWindowStepsAsideFromTheControlItGoesTo) {
    TFormMain& main = Show();
    main.Config().SetParamText(model::cmd::password, 0, 1, "12");
    main.Redraw_All();
    main.mnu_CheckAllClick();
    QWidget& password = *main.findChild<QWidget*>("E_Common_Password");
    main.Findings().move(main.pos());
    QCoreApplication::processEvents();
    bool found = false;
    for (int i = 0; i < Rows().topLevelItemCount(); ++i) {
        if (Rows().topLevelItem(i)->text(1).startsWith("Пароль")) {
            Rows().setCurrentItem(Rows().topLevelItem(i));
            QTest::keyClick(&Rows(), Qt::Key_Return);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    QCoreApplication::processEvents();
    ASSERT_TRUE(password.isVisible());
    const QRect control(password.mapToGlobal(QPoint(0, 0)), password.size());
    EXPECT_FALSE(main.Findings().frameGeometry().intersects(control));
    EXPECT_TRUE(main.Findings().isVisible());
}

}  // namespace
}  // namespace zorvel::window::testing

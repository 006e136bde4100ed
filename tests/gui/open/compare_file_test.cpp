/*
 * Drives the comparison of the open configuration with another file through the main window and
 * its findings window. The fixture reads the findings tree and summary label, and double-clicks
 * rows through the window handle as a user would. The tests feed plain and encrypted files,
 * refused keys and files that are not configurations. They then check the rows and summary shown,
 * that the model, alias and shared text stay put, and that findings are remade or closed when the
 * configuration is replaced. They also check that a double click on each row focuses the control
 * showing its parameter.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "editors/edit_grid.h"
#include "files/config_writer.h"
#include "files/crypto/crypto_file_builder.h"
#include "files/text_routines.h"
#include "gui/open/save_fixture.h"
#include "model/commands.h"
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
                // Columns 0, 2 and 3 hold the reference, the value shown and the file's value, as
                // the first test reads them ({"oa","Shown","Sealed"}). A reference with no row
                // gives an empty list.
                return {item.text(0), item.text(2), item.text(3)};
            }
        }
        return {};
    }
    // Double-clicks the row of the parameter, as the user does.
    void DoubleClickRow(const QString& ref) {
        for (int i = 0; i < Rows().topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = Rows().topLevelItem(i);
            if (item->text(0) == ref) {
                Rows().scrollToItem(item);
                // Through the window, as the system delivers a double click.
                QWidget& window = *Rows().window();
                // The item's centre is mapped from viewport to window coordinates, because the
                // click is sent to the window handle and reaches the tree by the system's routing.
                const QPoint at =
                    Rows().viewport()->mapTo(&window, Rows().visualItemRect(item).center());
                QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                return;
            }
        }
        // No row matched: the failure lists every reference and the summary so that the cause
        // shows in the log.
        QStringList all;
        for (int i = 0; i < Rows().topLevelItemCount(); ++i) {
            all << Rows().topLevelItem(i)->text(0);
        }
        ADD_FAILURE() << "no row " << ref.toStdString() << " among " << all.join(' ').toStdString()
                      << "; " << Summary().toStdString();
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
    // The file is sealed with the key "right", and the runner answers the key dialog by typing the
    // same key.
    WriteFile(path, QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor("right"))));

    runner_.Then([](QDialog& dialog) {
        QTest::keyClicks(&dynamic_cast<TFormDialogSetKeyConfig&>(dialog).EditKEYConfig(), "right");
        return int(QDialog::Accepted);
    });
    main.CompareWithFile(path);
    // No other dialog was run, so no error was shown.
    EXPECT_TRUE(runner_.actions.empty());
    EXPECT_EQ(RowOf("oa"), (QStringList{"oa", "Shown", "Sealed"}));
    EXPECT_TRUE(Summary().startsWith("Различий с файлом \"other.cry\": "))
        << Summary().toStdString();
    // Comparing neither switches the model nor loads the file: the model, the alias and the shared
    // config text are as before.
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
    // Refusing the key dialog ends the comparison. The file's model 22 is never taken on, so the
    // model stays the default.
    runner_.Answer(QDialog::Rejected);
    main.CompareWithFile(cry);
    EXPECT_EQ(model::CurrentModel(), model::kDefaultModel);

    const QString noise = PathOf("noise.ini");
    QFile::copy(ZORVEL_TEST_DATA "/files/not_a_configuration.bin", noise);
    runner_.Answer(TFormErrorMessage::kFix);
    main.CompareWithFile(noise);
    EXPECT_EQ(runner_.questions.back(), "Файл не является файлом конфигурации noise.ini");
    // Two dialogs in all, the key dialog and this error, and the findings window was never opened.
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
    // Opening the compared file itself makes the findings again, now against identical text, so
    // the oa row is gone.
    main.OpenFileDirectly();
    EXPECT_TRUE(main.Findings().isVisible());
    EXPECT_EQ(RowOf("oa"), QStringList());
    EXPECT_EQ(Summary(), "Различий с файлом \"other.ini\" нет.");

    // After the model changes, the same file is compared under a model it was not made for, and
    // the summary says so.
    main.findChild<QAction*>("mnu_Device5")->trigger();
    EXPECT_TRUE(main.Findings().isVisible());
    EXPECT_TRUE(Summary().startsWith("Файл составлен для прибора")) << Summary().toStdString();

    // With the file gone the findings cannot be remade: an open error is shown and the findings
    // window closes.
    QFile::remove(other);
    runner_.Answer(TFormErrorMessage::kFix);
    main.findChild<QAction*>("mnu_Device12")->trigger();
    EXPECT_EQ(runner_.questions.back(), "Ошибка открытия файла");
    EXPECT_FALSE(main.Findings().isVisible());
}

// A row that takes the user to a control moves the findings window off it.
TEST_F(CompareFileTest, TheFindingsWindowStepsAsideFromTheControlItGoesTo) {
    TFormMain& main = Show();
    // A two-digit password makes the full check report a fault on the password row.
    main.Config().SetParamText(model::cmd::password, 0, 1, "12");
    main.Redraw_All();
    main.mnu_CheckAllClick();
    QWidget& password = *main.findChild<QWidget*>("E_Common_Password");
    // Placing the findings window at the main window's corner puts it over the password field
    // before the row is taken.
    main.Findings().move(main.pos());
    QCoreApplication::processEvents();
    bool found = false;
    for (int i = 0; i < Rows().topLevelItemCount(); ++i) {
        if (Rows().topLevelItem(i)->text(1).startsWith("Пароль")) {
            Rows().setCurrentItem(Rows().topLevelItem(i));
            // Return on the row takes the user to its control, as a double click would.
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

// The instance of a key with that index, present as a file line makes it.
model::T_ComDevice& Instance(model::T_ComDevice_Config& config, std::uint8_t cmd, int index) {
    // Slots are searched by the instance's own Index, not by slot position. SetPresent makes the
    // instance be written as a line, and an index with no slot throws.
    for (int pos = 0; pos < config.SlotCount(cmd); ++pos) {
        if (config.Instance(cmd, pos).Index() == index) {
            config.Instance(cmd, pos).SetPresent(true);
            return config.Instance(cmd, pos);
        }
    }
    throw std::out_of_range("no instance");
}

// The text of a model-12 configuration made by change, as saving writes it.
QByteArray ConfigText(const std::function<void(model::T_ComDevice_Config&)>& change) {
    // The model is held at 12 while the config is built and written, so both follow that model's
    // parameters.
    const model::ScopedCurrentModel current(12);
    model::T_ComDevice_Config config(12);
    change(config);
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, 12);
    return QByteArray::fromStdString(files::JoinLines(lines));
}

// Every row of a comparison goes to the control or grid cell that shows its parameter, on
// whichever page that stands; what the user typed and the configuration stay as they were.
TEST_F(CompareFileTest, EveryRowGoesToTheControlThatShowsItsParameter) {
    namespace cmd = model::cmd;
    WriteFile(PathOf("config.ini"), ConfigText([](model::T_ComDevice_Config& c) {
                  c.SetParamText(cmd::oa, 0, 1, "Shown");
              }));
    TFormMain& main = Show();
    const QString other = PathOf("other.ini");
    WriteFile(other, ConfigText([](model::T_ComDevice_Config& c) {
                  c.SetParamText(cmd::oa, 0, 1, "Other");
                  c.SetParamText(cmd::password, 0, 1, "4321");
                  // su[2] gets partition 3 alone, dn instances 1 and 4 get a number and a phone,
                  // and lm[3] and lf are changed, so each gives its own row.
                  c.SetParamSet(cmd::su, 2, 1, model::PartitionSet().set(3));
                  Instance(c, cmd::dn, 1).SetNum(1, 2);
                  Instance(c, cmd::dn, 1).SetText(2, "+79001112233");
                  Instance(c, cmd::dn, 4).SetNum(1, 1);
                  Instance(c, cmd::dn, 4).SetText(2, "+79001234567");
                  Instance(c, cmd::lm, 3).SetNum(1, 1);
                  Instance(c, cmd::lf, 0).SetNum(1, 0);
              }));
    // The user has typed a password that is not taken into the configuration yet.
    auto& password = *main.findChild<QLineEdit*>("E_Common_Password");
    main.GotoItem(*main.findChild<QWidget*>("Tab_Common"), &password);
    password.selectAll();
    // Typed but not yet unloaded, "777" lets each jump show that navigation leaves pending typing
    // untouched.
    QTest::keyClicks(&password, "777");
    main.CompareWithFile(other);
    // UnLoad_All takes the typed password into the config, and before is the snapshot that every
    // jump must leave unchanged.
    main.UnLoad_All();
    const model::T_ComDevice_Config before = main.Config();

    struct Case {
        const char* ref;
        const char* control;
        int row;
        int column;
    };
    // Each case names a row's reference, the control that must get focus and, for grids, the cell;
    // -1 marks a control without cells. In SG_GSM, dn[1].1 lands in column 2 and dn[4].2 in column
    // 1.
    for (const Case& c :
         {Case{"!!", "E_Common_Password", -1, -1}, Case{"su[2].1", "SG_SMSK", 2, 2},
          Case{"dn[1].1", "SG_GSM", 1, 2}, Case{"dn[4].2", "SG_GSM", 4, 1},
          Case{"lm[3].1", "SG_Shleifs", 3, 1}, Case{"lf", "CB_Mode_LogEnable", -1, -1},
          Case{"oa", "E_SMS_Name", -1, -1}}) {
        SCOPED_TRACE(c.ref);
        DoubleClickRow(c.ref);
        QWidget* focused = main.focusWidget();
        ASSERT_NE(focused, nullptr);
        // The failure message names the tab on show, to tell a wrong page from a wrong control.
        EXPECT_EQ(focused->objectName(), c.control) << main.findChild<QTabWidget*>("PagesParam")
                                                           ->currentWidget()
                                                           ->objectName()
                                                           .toStdString();
        // Cells are checked only for grid cases with a row above 0, so plain controls pass on
        // their name alone.
        if (auto* grid = qobject_cast<editors::TEditSG*>(focused); grid && c.row > 0) {
            EXPECT_EQ(grid->Row(), c.row);
            EXPECT_EQ(grid->Col(), c.column);
        }
        EXPECT_EQ(password.text(), "777");
        EXPECT_TRUE(main.Findings().isVisible());
    }
    // A final unload after all the jumps must give the same config, with the typed password kept.
    main.UnLoad_All();
    EXPECT_TRUE(main.Config() == before);
    EXPECT_EQ(main.Config().ParamText(cmd::password, 0, 1), "777");
}

}  // namespace
}  // namespace zorvel::window::testing

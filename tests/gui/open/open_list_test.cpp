/*
 * Tests the main window's list mode, where opening shows the files of a per-model folder in a tree
 * instead of the parameter pages. OpenListTest turns list mode on through stored settings before
 * Show. Tests then enter the list with B_OpenClick and drive it through FileList() handlers, real
 * key and mouse clicks, and the scripted runner that answers the key and error dialogs. Rows not
 * yet read show placeholders that a timer fills in. The tests check sorting, the position counter
 * and its colour, read-only opening, encrypted files, layout, tab order and focus colours.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "files/crypto/crypto_file_builder.h"
#include "gui/open/open_fixture.h"
#include "shell/button_face.h"
#include "shell/form_dialog_set_key_config.h"
#include "window/open_list_dialog.h"

namespace zorvel::window::testing {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

class OpenListTest : public OpenTest {
  protected:
    OpenListTest() {
        list_folder_ = PathOf("device/");
        QDir().mkpath(list_folder_);
    }

    // List mode on for the current model, with the list folder.
    TFormMain& ShowInListMode() {
        // Written into store_ before Show, because Show calls settings_.Load; values stored
        // afterwards would not reach the window.
        store_.setValue("M12/ListModeOpenSave", 1);
        store_.setValue("M12/ListPathSave", list_folder_);
        TFormMain& main = Show();
        // Confirms the stored keys were loaded into model 12's settings.
        EXPECT_TRUE(settings_.Models[12].ListModeOpenSave);
        return main;
    }

    QTreeWidget& List() { return *main_->findChild<QTreeWidget*>("ListFileConfig"); }
    QLabel& Position() { return *main_->findChild<QLabel*>("LabelPozList"); }
    QTimer& Timer() { return *main_->findChild<QTimer*>("TimerTestListConfig"); }
    QPushButton& Button(const char* name) { return *main_->findChild<QPushButton*>(name); }

    // Texts of one column in display order. Column 3 holds the file name, 1 the alias and 2 the
    // identifier.
    QStringList Column(int column) {
        QStringList texts;
        for (int row = 0; row < List().topLevelItemCount(); ++row) {
            texts << List().topLevelItem(row)->text(column);
        }
        return texts;
    }

    // Rows whose file the timer has not read yet.
    int PendingCount() {
        int pending = 0;
        for (int row = 0; row < List().topLevelItemCount(); ++row) {
            pending += OpenFileListView::Pending(*List().topLevelItem(row)) ? 1 : 0;
        }
        return pending;
    }

    QString list_folder_;
};

TEST_F(OpenListTest, TwentyFiveFilesFillInByTimerAndTheCounterTurnsBlue) {
    // file01.ini to file25.ini, each with alias ObjN and identifier N in upper-case hex (file10
    // gets "A").
    for (int i = 1; i <= 25; ++i) {
        WriteFile(QDir(list_folder_).filePath(QString("file%1.ini").arg(i, 2, 10, QChar('0'))),
                  ConfigFileText(12, "Obj" + std::to_string(i),
                                 QString::number(i, 16).toUpper().toStdString()));
    }
    // ".gsm" files stay out of the list even though they hold a valid configuration.
    WriteFile(QDir(list_folder_).filePath("phone.gsm"), ConfigFileText(12, "Gsm", "1"));
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();

    EXPECT_TRUE(List().isVisible());
    EXPECT_FALSE(main.findChild<QTabWidget*>("PagesParam")->isVisible());
    EXPECT_FALSE(Button("B_Open").isVisible());
    EXPECT_FALSE(main.findChild<QMenu*>("mnu_File")->menuAction()->isVisible());
    EXPECT_TRUE(Button("B_OpenLIst").isEnabled());
    ASSERT_EQ(List().topLevelItemCount(), 25);  // ".gsm" files are not listed
    // Nine rows are read when the list opens and sixteen are left for the timer.
    EXPECT_EQ(PendingCount(), 16);
    // The counter shows the selected row's 1-based position out of the row count; it is red while
    // rows are pending.
    EXPECT_EQ(Position().text(), "1 из 25");
    EXPECT_EQ(Position().palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(Timer().isActive());
    for (int row = 0; row < 25; ++row) {
        const QTreeWidgetItem& item = *List().topLevelItem(row);
        if (OpenFileListView::Pending(item)) {
            EXPECT_EQ(item.text(1), "??????????");
            EXPECT_EQ(item.text(2), "\?\?\?\?-\?\?\?\?-\?\?\?\?");
        } else {
            EXPECT_TRUE(item.text(1).startsWith("Obj"));
        }
    }

    // A tick reads at least one file; a sort meanwhile leaves none of the rest unread.
    main.FileList().TimerTestListConfigTimer();
    // A single tick must read at least one file.
    EXPECT_LT(PendingCount(), 16);
    // Sorting by alias while rows are pending must not strand any row unread.
    main.FileList().ListFileConfigColumnClick(1);
    // Waits up to 40 × 50 ms = 2 s for the timer to stop on its own.
    for (int wait = 0; wait < 40 && Timer().isActive(); ++wait) {
        QTest::qWait(50);
    }
    EXPECT_FALSE(Timer().isActive());
    EXPECT_EQ(PendingCount(), 0);
    // The counter turns blue once every row is read.
    EXPECT_EQ(Position().palette().color(QPalette::WindowText), QColor(0, 102, 204));

    // Every entry shows its own alias and identifier, padded on the left.
    for (int row = 0; row < 25; ++row) {
        const QTreeWidgetItem& item = *List().topLevelItem(row);
        // The sort changed the row order, so N is recovered from the name: "file07.ini".mid(4, 2)
        // is "07", which gives 7.
        const int n = item.text(3).mid(4, 2).toInt();
        EXPECT_EQ(item.text(1), QString("Obj%1").arg(n));
        // The identifier is padded on the left: for n = 10, arg gives "0a", so the text is
        // "0000-0000-000A" after toUpper.
        EXPECT_EQ(item.text(2), QString("0000-0000-00%1").arg(n, 2, 16, QChar('0')).toUpper());
    }
}

TEST_F(OpenListTest, FilesAreListedByNameWithNumbersInTheirOrder) {
    for (const char* name : {"M12_0908.ini", "m12_0576.ini", "M12_10.ini", "M12_0603.ini",
                             "M12_9.ini", "b.cry", "A.cry", "a2.ini"}) {
        WriteFile(QDir(list_folder_).filePath(name), ConfigFileText(12, "Obj", "1"));
    }
    ShowInListMode().B_OpenClick();
    // Plain files come before .cry files. Within each group, names compare without case and digit
    // runs compare by value: 9 < 10 < 0576 < 0603 < 0908, a2 comes before M12, and A.cry before
    // b.cry.
    EXPECT_EQ(Column(3), (QStringList{"a2.ini", "M12_9.ini", "M12_10.ini", "m12_0576.ini",
                                      "M12_0603.ini", "M12_0908.ini", "A.cry", "b.cry"}));
}

TEST_F(OpenListTest, ColumnClicksSortDescendingThenAscendingWithOneSharedDirection) {
    for (const char* name : {"b.ini", "a.ini", "c.ini"}) {
        WriteFile(QDir(list_folder_).filePath(name), ConfigFileText(12, "Same", "1"));
    }
    // An encrypted file that cannot be parsed is still listed.
    WriteFile(QDir(list_folder_).filePath("k.cry"), "short");
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();
    // The sort direction is shared and static, and it survives from earlier tests, so the test
    // reads it instead of assuming it.
    const int start = OpenFileListView::SortDirection();
    const QString selected = List().currentItem()->text(3);

    main.FileList().ListFileConfigColumnClick(3);
    const QStringList firstOrder = Column(3);
    const QStringList descending{"k.cry", "c.ini", "b.ini", "a.ini"};
    const QStringList ascending{"a.ini", "b.ini", "c.ini", "k.cry"};
    EXPECT_EQ(firstOrder, start > 0 ? descending : ascending);

    // Sorting by kind puts plain files first; the shared direction decides which end comes first.
    main.FileList().ListFileConfigColumnClick(0);  // by kind: plain before encrypted, reversed
    EXPECT_EQ(Column(3).first(), start > 0 ? "c.ini" : "k.cry");
    main.FileList().ListFileConfigColumnClick(3);
    // Three clicks flip the one shared direction three times, whatever columns were clicked, so it
    // ends at -start.
    EXPECT_EQ(Column(3), start > 0 ? descending : ascending);
    EXPECT_EQ(OpenFileListView::SortDirection(), -start);
    // The selected entry stays selected and the counter follows it.
    EXPECT_EQ(List().selectedItems().value(0)->text(3), selected);
    // The counter follows the selected entry's new 1-based position.
    EXPECT_EQ(Position().text(), QString("%1 из 4").arg(Column(3).indexOf(selected) + 1));
}

TEST_F(OpenListTest, EnterOpensTheSelectedFileAndLeavesTheList) {
    WriteFile(QDir(list_folder_).filePath("one.ini"), ConfigFileText(12, "First", "1"));
    TFormMain& main = ShowInListMode();
    // The window must be active for the list to take focus and its focus colour.
    main.activateWindow();
    main.B_OpenClick();
    QCoreApplication::processEvents();
    // The list is coloured like every focused control.
    EXPECT_EQ(List().palette().color(QPalette::Base), QColor(255, 255, 0));
    // Return opens the selected file and leaves list mode, stopping the timer.
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Alias(), "First");
    EXPECT_FALSE(List().isVisible());
    EXPECT_TRUE(main.findChild<QTabWidget*>("PagesParam")->isVisible());
    EXPECT_FALSE(Button("B_CancelOpenList").isVisible());
    EXPECT_FALSE(Timer().isActive());
    EXPECT_TRUE(main.windowTitle().endsWith(QDir(list_folder_).filePath("one.ini")));
}

TEST_F(OpenListTest, EscapeLeavesTheListAndAnEmptyFolderGivesNothingToOpen) {
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();
    // An empty folder gives "0 из 0" and a disabled open button, and no dialog is shown.
    EXPECT_EQ(Position().text(), "0 из 0");
    EXPECT_FALSE(Button("B_OpenLIst").isEnabled());
    QTest::keyClick(&List(), Qt::Key_Escape);
    EXPECT_FALSE(List().isVisible());
    EXPECT_TRUE(Button("B_Open").isVisible());
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(OpenListTest, AFileBesideLockTxtOpensReadOnly) {
    WriteFile(QDir(list_folder_).filePath("config.ini"), ConfigFileText(12, "Armed", "1"));
    // An empty lock.txt beside the file is enough to make the opened file read-only, after one
    // error message.
    WriteFile(QDir(list_folder_).filePath("lock.txt"), "");
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();
    runner_.Answer(TFormErrorMessage::kAccept);
    main.FileList().ListFileConfigDblClick();
    EXPECT_EQ(runner_.questions,
              std::vector<QString>{
                  "Прибор находится во взятом состоянии, редактирование параметров невозможно"});
    EXPECT_TRUE(main.ReadOnly());
    EXPECT_TRUE(main.findChild<QLabel*>("StaticTextStatus")->text().endsWith("(только чтение)"));
    EXPECT_FALSE(Button("B_SaveToDevice").isVisible());

    // Leaving list mode again keeps the write button hidden while read-only.
    main.B_OpenClick();
    // Re-entering and cancelling list mode must not show the write button again while the file is
    // read-only.
    main.B_CancelOpenListClick();
    EXPECT_FALSE(Button("B_SaveToDevice").isVisible());
    EXPECT_TRUE(Button("B_Save").isVisible());
}

TEST_F(OpenListTest, EncryptedEntryShowsItsHeaderAndOpensAfterAWrongKey) {
    CryptoFileParts parts;
    parts.name = "CRYOBJECT1";
    parts.identifier = "00000000ABCD";
    // The header carries its own name and identifier, so the list shows them without a key;
    // 00000000ABCD appears as 0000-0000-ABCD.
    parts.text = ConfigFileText(12, "Inside", "ABCD").toStdString();
    WriteFile(QDir(list_folder_).filePath("dev.cry"),
              QByteArray::fromStdString(BuildCryptoFile(parts, OwnEncryptor("right"))));
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();
    const QTreeWidgetItem& item = *List().topLevelItem(0);
    EXPECT_EQ(item.text(1), "CRYOBJECT1");
    EXPECT_EQ(item.text(2), "0000-0000-ABCD");

    auto& keyDialog = main.Dialogs().KeyConfig();
    bool errorShownBeforeRetry = false;
    // The first key dialog gets a wrong key, which makes the dialog come back.
    runner_.Then([](QDialog& dialog) {
        dynamic_cast<TFormDialogSetKeyConfig&>(dialog).EditKEYConfig().setText("wrong");
        return int(QDialog::Accepted);
    });
    // The second time the error is visible and the cancel button reads "Закрыть"; the right key
    // opens the file.
    runner_.Then([&](QDialog& dialog) {
        auto& d = dynamic_cast<TFormDialogSetKeyConfig&>(dialog);
        errorShownBeforeRetry = !d.StaticTextErrorKey().isHidden();
        EXPECT_EQ(d.BtnCancel().text(), "Закрыть");
        d.EditKEYConfig().setText("right");
        return int(QDialog::Accepted);
    });
    main.FileList().ListFileConfigDblClick();
    EXPECT_TRUE(errorShownBeforeRetry);
    EXPECT_EQ(runner_.asked.size(), 2u);
    EXPECT_EQ(Alias(), "Inside");
    EXPECT_TRUE(
        main.findChild<QLabel*>("StaticTextStatus")->text().startsWith("Конфигурация прибора ("));
    EXPECT_FALSE(List().isVisible());

    // The key field remembers the key, so the same file opens again without a question.
    EXPECT_EQ(keyDialog.EditKEYConfig().text(), "right");
    main.B_OpenClick();
    main.FileList().ListFileConfigDblClick();
    EXPECT_EQ(runner_.asked.size(), 2u);
    EXPECT_FALSE(List().isVisible());
}

TEST_F(OpenListTest, GivingUpTheKeyKeepsTheList) {
    WriteFile(QDir(list_folder_).filePath("dev.cry"),
              QByteArray::fromStdString(BuildCryptoFile(CryptoFileParts{}, OwnEncryptor("k"))));
    TFormMain& main = ShowInListMode();
    main.B_OpenClick();
    // Rejecting the key dialog keeps the list, with its single entry, and the window open.
    runner_.Answer(QDialog::Rejected);
    main.FileList().ListFileConfigDblClick();
    EXPECT_TRUE(List().isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(List().topLevelItemCount(), 1);
}

// List mode entered by a click long after the start: its controls where they always were, with
// their faces and fonts, Tab going round them in their order, and the faces following the focus.
TEST_F(OpenListTest, ListModeEnteredByAClickShowsItsControlsInPlaceAndTabGoesRoundThem) {
    for (const char* name : {"a.ini", "b.ini"}) {
        WriteFile(QDir(list_folder_).filePath(name), ConfigFileText(12, "Obj", "1"));
    }
    TFormMain& main = ShowInListMode();
    QApplication::setActiveWindow(&main);
    // Real focus and Tab handling need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Escape on the pages, before list mode was ever entered, leaves the pages as they are.
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_TRUE(main.findChild<QTabWidget*>("PagesParam")->isVisible());

    QTest::mouseClick(&Button("B_Open"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(List().isVisible());
    EXPECT_TRUE(List().hasFocus());
    // Fixed places and sizes: the list, the counter and the three buttons keep the same geometry
    // whenever list mode is entered.
    EXPECT_EQ(List().geometry(), QRect(3, 3, 785, 442));
    ASSERT_EQ(List().columnCount(), 4);
    const int widths[] = {25, 140, 185, 780};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(List().columnWidth(column), widths[column]) << column;
    }
    EXPECT_TRUE(Position().isVisible());
    EXPECT_EQ(Position().geometry(), QRect(3, 457, 785, 32));
    EXPECT_EQ(Position().text(), "1 из 2");

    const struct {
        const char* name;
        QRect place;
        int fontPixels;
        QString caption;
    } kButtons[] = {{"B_CancelOpenList", QRect(14, 483, 180, 66), 15, "Отменить"},
                    {"B_OpenLIst", QRect(402, 483, 180, 66), 15, "Открыть файл"},
                    {"B_OpenDirectly", QRect(596, 483, 180, 66), 12, "Выбрать файл \"в ручную\""}};
    for (const auto& expected : kButtons) {
        SCOPED_TRACE(expected.name);
        const QPushButton& button = Button(expected.name);
        EXPECT_TRUE(button.isVisible());
        EXPECT_EQ(button.geometry(), expected.place);
        EXPECT_EQ(button.font().pixelSize(), expected.fontPixels);
        EXPECT_TRUE(button.font().bold());
        EXPECT_TRUE(button.font().italic());
        // The caption is kept only as the accessible name; the face is drawn as a 174 × 60 icon.
        EXPECT_TRUE(button.text().isEmpty());
        EXPECT_EQ(button.accessibleName(), expected.caption);
        EXPECT_FALSE(button.icon().isNull());
        EXPECT_EQ(button.iconSize(), QSize(174, 60));
    }

    // Tab goes round the list and its buttons, Shift+Tab back; a focused button's face is yellow.
    const QStringList round{"B_CancelOpenList", "B_OpenLIst", "B_OpenDirectly", "ListFileConfig"};
    QStringList forward;
    for (int step = 0; step < 4; ++step) {
        // Each key goes to whichever widget has focus now, so the recorded order is the real focus
        // chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        forward << focused->objectName();
        // qobject_cast gives null for the list, so only buttons are checked for a lit face.
        if (auto* button = qobject_cast<BitButton*>(focused)) {
            EXPECT_TRUE(button->FaceOn()) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(forward, round);
    QStringList backward;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(backward,
              (QStringList{"B_OpenDirectly", "B_OpenLIst", "B_CancelOpenList", "ListFileConfig"}));
    // After focus comes back to the list, the button faces are off again.
    EXPECT_FALSE(static_cast<BitButton&>(Button("B_CancelOpenList")).FaceOn());

    // Escape leaves the list, and the focus goes on to the first control of the pages.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(List().isVisible());
    EXPECT_TRUE(main.findChild<QTabWidget*>("PagesParam")->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Leaving the list puts focus on the pages' first control.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "E_Common_KEY");
}

TEST_F(OpenListTest, EscapeFromTheKeyDialogGivesTheListItsFocusColourBack) {
    WriteFile(QDir(list_folder_).filePath("dev.cry"),
              QByteArray::fromStdString(BuildCryptoFile(CryptoFileParts{}, OwnEncryptor("k"))));
    TFormMain& main = ShowInListMode();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Taken before list mode hides the menus; the client area must not move.
    const QRect client = main.centralWidget()->geometry();
    main.B_OpenClick();
    QCoreApplication::processEvents();
    ASSERT_EQ(List().palette().color(QPalette::Base), QColor(255, 255, 0));
    // The menus are hidden in list mode, yet the client area stays where it was.
    EXPECT_EQ(main.centralWidget()->geometry(), client);
    // The real modal loop, left with Escape as a user would.
    main.Dialogs().SetRunner(nullptr);
    bool asked = false;
    // A zero-delay timer fires inside the dialog's event loop, which the Return click below blocks
    // in. It records which dialog is modal and presses Escape on it.
    QTimer::singleShot(0, [&asked] {
        QWidget* dialog = QApplication::activeModalWidget();
        asked = dialog != nullptr && dialog->objectName() == "TFormDialogSetKeyConfig";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&List(), Qt::Key_Return);
    // Lets focus and palette changes after the dialog closes be processed before checking them.
    QTest::qWait(50);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(List().isVisible());
    EXPECT_TRUE(List().hasFocus());
    EXPECT_EQ(List().palette().color(QPalette::Base), QColor(255, 255, 0));
}

}  // namespace
}  // namespace zorvel::window::testing

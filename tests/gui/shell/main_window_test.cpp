/*
 * Drives the full main window TFormMain with a chosen device model, settings kept in an INI file
 * in a temporary folder, and a ScriptedRunner. The runner records each dialog the window asks to
 * show in asked and answers from the answers list. Start sets the current model, loads the
 * settings, builds and shows the window, then waits until it is active and settled. TearDown
 * destroys the window before the model scope and restores the working folder, which some tests
 * change. The tests cover the tab set per model, the debug menu, model changes, the status line
 * and the read-only lock, the debug text files, the message label and returning focus to pages.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "editors/editor_hooks.h"
#include "files/config_text_buffer.h"
#include "gui/settled_start.h"
#include "gui/shell/scripted_runner.h"
#include "model/commands.h"
#include "shell/button_face.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/form_error_message.h"
#include "shell/form_question.h"
#include "shell/reg_device.h"
#include "window/main_window.h"

namespace zorvel::window {
namespace {

// All fourteen tab captions in page order, hidden tabs included.
const QStringList kTabCaptions{"Общие",  "Режимы", "Индикация", "Шлейфы",    "Разделы",
                               "Реле",   "Ключи",  "SMS",       "SMS-К",     "GSM-дозвон",
                               "IP/UDP", "GPRS",   "Ethernet",  "Расширения"};

class MainWindowTest : public ::testing::Test {
  protected:
    // The model scope is opened first so that the settings and the window see the current model.
    // The runner is set before show so any start-up dialog goes through it, and activation is
    // awaited because several tests depend on focus.
    void Start(model::ModelNumber model, QStringList arguments = {}) {
        model_ = std::make_unique<model::ScopedCurrentModel>(model);
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<TFormMain>(settings_, std::move(arguments));
        main_->Dialogs().SetRunner(&runner_);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        ASSERT_TRUE(testing::SettleStart(*main_));
    }

    void TearDown() override {
        // The window was built inside the model scope, so it is destroyed before that scope ends.
        main_.reset();
        model_.reset();
        QDir::setCurrent(startFolder_);
    }

    TFormMain& Main() { return *main_; }
    void Close() {
        // Processing events after the reset lets deferred deletions and focus changes happen
        // before the test checks them.
        main_.reset();
        QApplication::processEvents();
    }
    // These lookups go by object name and dereference the result, so a renamed widget makes the
    // test fail at this point.
    QTabWidget& Pages() { return *main_->findChild<QTabWidget*>("PagesParam"); }
    QLabel& Status() { return *main_->findChild<QLabel*>("StaticTextStatus"); }
    BitButton& SaveToDevice() { return *main_->findChild<BitButton*>("B_SaveToDevice"); }
    QAction& Item(const QString& name) { return *main_->findChild<QAction*>(name); }

    // Only visible tabs are collected, so the list shows the page set of the current model.
    QStringList ShownTabs() {
        QStringList shown;
        for (int i = 0; i < Pages().count(); ++i) {
            if (Pages().isTabVisible(i)) {
                shown << Pages().tabText(i);
            }
        }
        return shown;
    }

    // Members start in declaration order: store_ needs dir_'s path, and settings_ holds store_.
    QTemporaryDir dir_;
    QSettings store_{dir_.filePath("settings.ini"), QSettings::IniFormat};
    T_RegDevice settings_{store_};
    testing::ScriptedRunner runner_;

  private:
    // Captured when the fixture is built, before any test changes the current folder.
    QString startFolder_ = QDir::currentPath();
    std::unique_ptr<model::ScopedCurrentModel> model_;
    std::unique_ptr<TFormMain> main_;
};

TEST_F(MainWindowTest, StartsOnTheDefaultsOfTheCurrentModel) {
    Start(12);
    // Model 12 shows every tab, a green "default configuration" status, Save-to-device visible
    // with Print and Config hidden, and no dialog asked.
    EXPECT_EQ(Main().centralWidget()->size(), QSize(792, 551));
    QStringList captions;
    QStringList sheets;
    for (int i = 0; i < Pages().count(); ++i) {
        captions << Pages().tabText(i);
        sheets << Pages().widget(i)->objectName();
    }
    EXPECT_EQ(captions, kTabCaptions);
    EXPECT_EQ(sheets, (QStringList{"Tab_Common", "Tab_Mode", "Tab_Indic", "Tab_Shleifs",
                                   "Tab_Parts", "Tab_Rele", "Tab_Keys", "Tab_SMS", "Tab_SMSK",
                                   "Tab_GSM", "Tab_PK4", "Tab_GPRS", "Tab_LAN", "Tab_EXT"}));
    EXPECT_EQ(Status().text(), "Конфигурация \"по-умолчанию\"");
    EXPECT_EQ(Status().palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(Main().windowTitle(), "Прибор Зорвел-M12   =>   ");
    EXPECT_EQ(Main().Config().Model(), 12);
    EXPECT_TRUE(SaveToDevice().isVisible());
    EXPECT_FALSE(Main().findChild<BitButton*>("B_Print")->isVisible());
    EXPECT_FALSE(Main().findChild<BitButton*>("B_Config")->isVisible());
    EXPECT_EQ(Main().findChild<BitButton*>("B_Open")->Caption(), "Открыть");
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(MainWindowTest, ClosesWhileAPageFieldHasTheFocus) {
    Start(12);
    auto* key = Main().findChild<QLineEdit*>("E_Common_KEY");
    ASSERT_NE(key, nullptr);
    key->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(key->hasFocus());
    // Destroying the window while a page field has the focus must leave no focus widget behind.
    Close();  // used to run the focus-out handler on destroyed pages
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(MainWindowTest, GivesTheGridEditorsTheInputFiltersAndHintSwitch) {
    Start(12);
    QLineEdit edit;
    // The window installs the editors' input-filter hook while it lives, so the Digit class drops
    // "a". HideHint mirrors the settings, and closing the window clears the hook.
    ASSERT_TRUE(editors::Hooks().bindInputFilter);
    editors::Hooks().bindInputFilter(edit, editors::EditCharClass::Digit);
    QTest::keyClicks(&edit, "1a2");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(editors::HideHint(), Main().Settings().HideHint);
    Close();
    EXPECT_FALSE(editors::Hooks().bindInputFilter);
}

TEST_F(MainWindowTest, TabsFollowThePageSetOfTheModel) {
    Start(22);
    // Model 22 shows only six of the fourteen tabs.
    EXPECT_EQ(ShownTabs(),
              (QStringList{"Общие", "Индикация", "Шлейфы", "Разделы", "Реле", "Ключи"}));
}

TEST_F(MainWindowTest, EveryShownTabOfEveryModelFitsInTheRow) {
    Start(1);
    QTabBar& tabs = *Pages().tabBar();
    // Each model item is triggered in turn. The last visible tab's right edge must stay within
    // both the tab widget and its bar, so no model pushes a tab out of the row.
    for (QAction* item : Main().findChild<QMenu*>("mnu_Device")->actions()) {
        item->trigger();
        int last = Pages().count() - 1;
        // Hidden tabs at the end are skipped; this expects at least one tab to be visible.
        while (!Pages().isTabVisible(last)) {
            --last;
        }
        QApplication::processEvents();
        EXPECT_LE(tabs.tabRect(last).right(), Pages().width()) << item->text().toStdString();
        EXPECT_LE(tabs.tabRect(last).right(), tabs.width()) << item->text().toStdString();
    }
}

TEST_F(MainWindowTest, DebugMenuOnlyWithDebugAsFirstArgument) {
    // Only "-DEBUG" given as the first argument shows the debug menu; "-debug" in second place
    // does not.
    for (const auto& [arguments, shown] :
         {std::pair{QStringList{"-DEBUG"}, true}, std::pair{QStringList{}, false},
          std::pair{QStringList{"x.ini", "-debug"}, false}}) {
        Start(12, arguments);
        EXPECT_EQ(Main().findChild<QMenu*>("mnu_Debug")->menuAction()->isVisible(), shown);
        EXPECT_EQ(Main().DebugMode(), shown);
        // Called by hand to drop the window and model scope before the next Start. Running it
        // again at the end only resets empty pointers.
        TearDown();
    }
}

TEST_F(MainWindowTest, ModelMenuListsTheModelsWithTheCurrentChecked) {
    Start(5);
    const QList<QAction*> items = Main().findChild<QMenu*>("mnu_Device")->actions();
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items.front()->text(), "Зорвел-M01");
    EXPECT_EQ(items.back()->text(), "Зорвел-M24");
    for (QAction* item : items) {
        // Each item stores its model number as data, and only the item for the current model, 5,
        // is checked.
        EXPECT_EQ(item->isChecked(), item->data().toInt() == 5) << item->text().toStdString();
    }
}

TEST_F(MainWindowTest, ModelChangeResetsEverythingAndIsStoredAtOnce) {
    Start(12);
    // A key text and a parameter are changed so the configuration has changes to lose; the runner
    // answers the save question with kDontSave.
    Main().Dialogs().KeyConfig().EditKEYConfig().setText("secret");
    Main().Config().SetParamText(model::cmd::oa, 1, 1, "OBJECT");
    runner_.answers = {TFormQuestion::kDontSave};
    Item("mnu_Device22").trigger();
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, "Сохранить изменения конфигурации?");
    EXPECT_EQ(model::CurrentModel(), 22);
    // The new model is written to the store at once under "Device", without waiting for the window
    // to close.
    EXPECT_EQ(store_.value("Device").toInt(), 22);
    EXPECT_EQ(Main().Config().Model(), 22);
    EXPECT_EQ(Main().Config().ParamText(model::cmd::oa, 1, 1), "");
    EXPECT_TRUE(Main().Dialogs().KeyConfig().EditKEYConfig().text().isEmpty());
    EXPECT_EQ(ShownTabs(),
              (QStringList{"Общие", "Индикация", "Шлейфы", "Разделы", "Реле", "Ключи"}));
    EXPECT_EQ(Main().windowTitle(), "Прибор Зорвел-M22   =>   ");
    EXPECT_TRUE(Item("mnu_Device22").isChecked());
    EXPECT_FALSE(Item("mnu_Device12").isChecked());
    EXPECT_TRUE(Pages().isVisible());
}

TEST_F(MainWindowTest, TheSameModelChangesNothing) {
    Start(12);
    Main().Config().SetParamText(model::cmd::oa, 1, 1, "OBJECT");
    Main().Dialogs().KeyConfig().EditKEYConfig().setText("secret");
    // Choosing the model already current asks nothing, resets nothing and writes no "Device" key.
    Item("mnu_Device12").trigger();
    EXPECT_EQ(Main().Config().ParamText(model::cmd::oa, 1, 1), "OBJECT");
    EXPECT_EQ(Main().Dialogs().KeyConfig().EditKEYConfig().text(), "secret");
    EXPECT_FALSE(store_.contains("Device"));
    EXPECT_TRUE(Item("mnu_Device12").isChecked());
}

TEST_F(MainWindowTest, StatusTextsNameVersionAndDate) {
    Start(12);
    const QDate date(2026, 3, 1);
    const QString shortDate = QLocale::system().toString(date, QLocale::ShortFormat);
    // The origin passed in picks the wording, and the date is formatted in the system locale's
    // short format.
    Main().FormatStaticTextStatus(dir_.filePath("a.ini"), ConfigOrigin::SavedFile, date, "v3");
    EXPECT_EQ(Status().text(), "Конфигурация сохраненная (v3) от " + shortDate + " года ");
    Main().FormatStaticTextStatus(dir_.filePath("a.cry"), ConfigOrigin::DeviceFile, date, "v4");
    EXPECT_EQ(Status().text(), "Конфигурация прибора (v4) от " + shortDate + " года ");
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(MainWindowTest, LockFileMakesTheConfigurationReadOnlyUntilTheModelChanges) {
    Start(12);
    // An empty lock.txt in the configuration's folder is enough to trigger the lock.
    QFile lock(dir_.filePath("lock.txt"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    // The runner answers the error dialog with 1.
    runner_.answers = {1};
    Main().FormatStaticTextStatus(dir_.filePath("config.ini"), ConfigOrigin::SavedFile,
                                  QDate(2026, 1, 2), "v1");
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].dialog, "TFormErrorMessage");
    EXPECT_EQ(runner_.asked[0].text,
              "Прибор находится во взятом состоянии, редактирование параметров невозможно");
    TFormErrorMessage& error = Main().Dialogs().ErrorMessage();
    EXPECT_TRUE(error.findChild<BitButton*>("B_Cancel")->isHidden());  // "Продолжить" only
    EXPECT_FALSE(error.findChild<BitButton*>("B_Continue")->isHidden());
    EXPECT_TRUE(Status().text().endsWith(" года (только чтение)"));
    EXPECT_EQ(Status().palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(Main().ReadOnly());
    // Under the lock, the button is hidden and disabled, but the menu item stays visible.
    EXPECT_FALSE(SaveToDevice().isVisible());
    EXPECT_FALSE(SaveToDevice().isEnabled());
    EXPECT_TRUE(Item("mnu_SaveToDevice").isVisible());

    // Changing the model ends the read-only state without a second dialog.
    Item("mnu_Device14").trigger();
    EXPECT_FALSE(Main().ReadOnly());
    EXPECT_TRUE(SaveToDevice().isVisible());
    EXPECT_TRUE(SaveToDevice().isEnabled());
    EXPECT_EQ(Status().palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(runner_.asked.size(), 1u);
}

TEST_F(MainWindowTest, KeyListIsWrittenIntoTheCurrentFolder) {
    Start(12, {"-debug"});
    // The key list goes into the current folder, so the folder is switched to the temporary one;
    // TearDown switches it back.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    Item("mniN2").trigger();
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              "Сформирован текстовый файл описания ключей прибора:\"Зорвел-M12.txt\"");
    QFile written(dir_.filePath("Зорвел-M12.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray head = written.readLine();
    EXPECT_TRUE(head.startsWith("\xD2\xE0\xE1\xEB\xE8\xF6\xE0"));  // "Таблица" in CP1251
    // Lines end in CR LF.
    EXPECT_TRUE(head.endsWith("\r\n"));
}

TEST_F(MainWindowTest, KeyListThatCannotBeCreatedIsReportedAsAnError) {
    Start(12, {"-debug"});
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    // A folder with the file's name makes creating the file fail, which must be reported through
    // the error dialog.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Зорвел-M12.txt"));  // a folder where the file should go
    Item("mniN2").trigger();
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].dialog, "TFormErrorMessage");
    EXPECT_EQ(runner_.asked[0].text, "Ошибка записи в файл - файл не может быть создан");
}

TEST_F(MainWindowTest, TextCommandShowsTheConfigurationTextBuffer) {
    // The scoped buffer is created before Start so the window works with this buffer.
    const files::ScopedConfigText buffer;
    Start(12, {"-debug"});
    files::SharedConfigText().SetText("Zorvel=Config\r\noa=OBJ\r\n");
    Item("mniN1").trigger();
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].dialog, "TFormDebug");
    // The memo shows the buffer with CR LF turned into LF.
    EXPECT_EQ(Main().findChild<QPlainTextEdit*>("memo_Debug")->toPlainText(),
              "Zorvel=Config\noa=OBJ\n");
}

TEST_F(MainWindowTest, MessageLabelCoversTheCellAndHidesAfterTwoSeconds) {
    Start(12);
    auto* label = Main().findChild<QLabel*>("ST_MessText");
    auto* timer = Main().findChild<QTimer*>("T_HideToolTip");
    EXPECT_FALSE(label->isVisible());
    QFont font("Arial");
    font.setPointSize(10);
    Main().ShowMessText(QRect(100, 200, 80, 20), font, "Ключ уже есть");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->geometry(), QRect(100, 200, 80, 20));
    // The label takes the given font one point smaller, 10 becoming 9, and the cell's exact
    // rectangle.
    EXPECT_EQ(label->font().pointSize(), 9);
    EXPECT_EQ(label->text(), "Ключ уже есть");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    // Invoking timeout directly hides the label without waiting the 2000 ms.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(label->isVisible());
}

TEST_F(MainWindowTest, GotoItemBringsThePageAndFocusesTheControl) {
    Start(12);
    QWidget& relays = Main().PageOf(pages::PageId::Rele).Sheet();
    auto* edit = new QLineEdit(&relays);
    // GotoItem makes the given sheet the current page and gives the control the focus.
    Main().GotoItem(relays, edit);
    EXPECT_EQ(Pages().currentWidget(), &relays);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(MainWindowTest, ShowingAPageGivesTheFocusBackToItsLastControl) {
    Start(12);
    pages::Page& loops = Main().PageOf(pages::PageId::Shleifs);
    auto* first = new QLineEdit(&loops.Sheet());
    auto* second = new QLineEdit(&loops.Sheet());
    second->move(0, 40);
    // TrackFocus registers the controls whose focus the page remembers.
    loops.TrackFocus(*first);
    loops.TrackFocus(*second);
    Main().GotoItem(loops.Sheet(), second);
    EXPECT_EQ(loops.LastFocused(), second);
    // The control that has the focus gets a yellow background, which is removed when the window
    // moves to another page.
    EXPECT_EQ(second->palette().color(QPalette::Base), QColor(255, 255, 0));
    Main().GotoItem(Main().PageOf(pages::PageId::Common).Sheet(), nullptr);
    EXPECT_NE(second->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Returning with no control named gives the focus back to the page's last focused control.
    Main().GotoItem(loops.Sheet(), nullptr);
    EXPECT_TRUE(second->hasFocus());
    // Once disabled, the remembered control is dropped instead of being focused when its page is
    // shown again.
    second->setEnabled(false);
    Main().GotoItem(Main().PageOf(pages::PageId::Common).Sheet(), nullptr);
    Main().GotoItem(loops.Sheet(), nullptr);
    EXPECT_EQ(loops.LastFocused(), nullptr);  // a disabled control is forgotten
}

}  // namespace
}  // namespace zorvel::window

/*
 * Tests the main window's tab row after changes of model, made through the mnu_DeviceN menu
 * actions, a start file, the file list or the open-file dialog. ExpectRow walks the bar pixel by
 * pixel along its middle and checks several things: the captions met must match the expected list,
 * no gap may lie between tabs, every shown tab must end within the tab widget and a click on it
 * must make it current. Two more tests check that Ctrl+Tab in either direction visits exactly the
 * shown pages in order, and that opening a file leaves the front page's controls in view.
 */
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/open/open_fixture.h"
#include "window/open_list_dialog.h"

namespace zorvel::window::testing {
namespace {

// Expected captions of the shown tabs per model, in row order. Model 14 adds "Разделы" and drops
// "GSM-дозвон" against model 12, while model 18 has neither "Реле" nor "Ethernet".
const QStringList kModel12Tabs{"Общие", "Режимы",   "Индикация", "Шлейфы",     "Реле",
                               "Ключи", "SMS",      "SMS-К",     "GSM-дозвон", "IP/UDP",
                               "GPRS",  "Ethernet", "Расширения"};
const QStringList kModel14Tabs{"Общие", "Режимы",   "Индикация", "Шлейфы", "Разделы",
                               "Реле",  "Ключи",    "SMS",       "SMS-К",  "IP/UDP",
                               "GPRS",  "Ethernet", "Расширения"};
const QStringList kModel18Tabs{"Общие", "Режимы",     "Индикация", "Шлейфы", "Ключи",     "SMS",
                               "SMS-К", "GSM-дозвон", "IP/UDP",    "GPRS",   "Расширения"};

// The tab row after changes of model: the tabs a user finds along the row must be exactly the
// model's tabs, in order, side by side with no gap, and every one of them must take a click.
class TabRowTest : public OpenTest {
  protected:
    // The tab widget holding the parameter pages, found by object name.
    QTabWidget& Pages() { return *main_->findChild<QTabWidget*>("PagesParam"); }

    // Triggers the menu action named after the model number, mnu_Device14 for model 14, then
    // processes pending events so that work the switch queued is done before anything is checked.
    void ChooseModel(int m) {
        main_->findChild<QAction*>(QString("mnu_Device%1").arg(m))->trigger();
        QCoreApplication::processEvents();
    }

    // The tabs the model shows, by the tab widget's own account.
    QStringList ModelTabs() {
        // Keeps the captions of the pages the widget reports as visible, in index order; tests
        // compare the bar's pixels against this list.
        QStringList shown;
        for (int i = 0; i < Pages().count(); ++i) {
            if (Pages().isTabVisible(i)) {
                shown << Pages().tabText(i);
            }
        }
        return shown;
    }

    // The tabs met walking the row from left to right, and the points where no tab was found
    // between the first tab and the last.
    QStringList SeenTabs(QStringList& gaps) {
        // One scan line at half the bar's height is enough, as tabs span the full bar height.
        QTabBar& bar = *Pages().tabBar();
        const int y = bar.height() / 2;
        QStringList seen;
        int last = -1;
        int gapStart = -1;
        for (int x = 0; x < bar.width(); ++x) {
            const int index = bar.tabAt(QPoint(x, y));
            if (index < 0) {
                // Keeps the first x of a run of pixels with no tab under them.
                gapStart = gapStart < 0 ? x : gapStart;
                continue;
            }
            // A run starting at x = 0 lies before the first tab and is not counted, and a run
            // after the last tab never meets a following tab. For tabs over 0..49 and 53..99 the
            // only gap is "50..52".
            if (gapStart > 0) {
                gaps << QString("%1..%2").arg(gapStart).arg(x - 1);
            }
            gapStart = -1;
            // A caption is added once per run of pixels over the same tab, so each tab met counts
            // once however wide it is.
            if (index != last) {
                seen << bar.tabText(index);
                last = index;
            }
        }
        return seen;
    }

    void ExpectRow(const QStringList& expected) {
        QStringList gaps;
        EXPECT_EQ(SeenTabs(gaps), expected);
        EXPECT_EQ(gaps, QStringList{});
        QTabBar& bar = *Pages().tabBar();
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i)) {
                continue;
            }
            const QRect rect = bar.tabRect(i);
            // A tab reaching past the tab widget's right edge would be drawn partly or wholly out
            // of sight.
            EXPECT_LE(rect.right(), Pages().width()) << bar.tabText(i).toStdString();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
            // The bar's tab indexes are compared with the widget's page indexes, so the two must
            // stay in step.
            EXPECT_EQ(Pages().currentIndex(), i) << bar.tabText(i).toStdString();
        }
    }
};

// Each chain starts at its first model before the window is shown, then switches through the rest
// by menu. After each switch the row must agree with the widget's own visible list, and at the end
// it must match the fixed list. For {1, 14, 12} the window starts as model 1 and ends showing
// kModel12Tabs.
TEST_F(TabRowTest, MenuChainsShowExactlyTheModelsTabs) {
    const struct Chain {
        std::vector<int> models;
        QStringList last;
    } chains[] = {{{12, 14}, kModel14Tabs},
                  {{1, 14, 12}, kModel12Tabs},
                  {{1, 14, 12, 18}, kModel18Tabs},
                  {{13, 14}, kModel14Tabs},
                  {{21, 14}, kModel14Tabs}};
    for (const Chain& chain : chains) {
        model::SetCurrentModel(static_cast<model::ModelNumber>(chain.models.front()));
        Show();
        for (std::size_t i = 1; i < chain.models.size(); ++i) {
            ChooseModel(chain.models[i]);
            SCOPED_TRACE("after model " + std::to_string(chain.models[i]));
            ExpectRow(ModelTabs());
        }
        ExpectRow(chain.last);
        // Destroys the window so the next chain's Show builds a new one for its own starting
        // model.
        main_.reset();
    }
}

TEST_F(TabRowTest, AFileOpenedFromTheListThenAnotherModel) {
    const QString folder = PathOf("device/");
    QDir().mkpath(folder);
    WriteFile(folder + "twelve.ini", ConfigFileText(12, "Twelve", "1"));
    // These settings under M12 point the open list at the folder holding twelve.ini, so the list's
    // double click opens it.
    store_.setValue("M12/ListModeOpenSave", 1);
    store_.setValue("M12/ListPathSave", folder);
    TFormMain& main = Show();
    main.B_OpenClick();
    main.FileList().ListFileConfigDblClick();
    ASSERT_EQ(Alias(), "Twelve");
    ExpectRow(kModel12Tabs);
    ChooseModel(14);
    ExpectRow(kModel14Tabs);
}

TEST_F(TabRowTest, AStartFileOfAnotherModelThenTheMenu) {
    WriteFile(PathOf("start.ini"), ConfigFileText(14, "Fourteen", "1"));
    Show({PathOf("start.ini")});
    // The start file's model becomes the current one before the row is checked.
    ASSERT_EQ(model::CurrentModel(), 14);
    ExpectRow(kModel14Tabs);
    ChooseModel(12);
    ExpectRow(kModel12Tabs);
    ChooseModel(18);
    ExpectRow(kModel18Tabs);
}

TEST_F(TabRowTest, FilesOfOtherModelsOpenedThroughTheDialog) {
    model::SetCurrentModel(14);
    TFormMain& main = Show();
    // Starting from model 14, each file opened changes the model: 18, then 12, then back to 14.
    for (const auto& [m, tabs] :
         {std::pair{18, kModel18Tabs}, std::pair{12, kModel12Tabs}, std::pair{14, kModel14Tabs}}) {
        const QString path = PathOf(QString("m%1.ini").arg(m));
        WriteFile(path, ConfigFileText(static_cast<model::ModelNumber>(m), "File", "1"));
        // Queues the answer for the open-file dialog that OpenFileDirectly raises: it selects the
        // file and accepts.
        runner_.Then([path](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        });
        main.OpenFileDirectly();
        QCoreApplication::processEvents();
        ASSERT_EQ(model::CurrentModel(), m);
        ExpectRow(tabs);
    }
}

TEST_F(TabRowTest, CtrlTabStepsThroughTheShownTabsOfEveryModel) {
    TFormMain& main = Show();
    // The window must be active for the key clicks to reach its focus widget and shortcuts.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Switches through every model from 1 to 24 by menu and checks the stepping for each.
    for (int m = 1; m <= 24; ++m) {
        ChooseModel(m);
        SCOPED_TRACE("model " + std::to_string(m));
        const QStringList shown = ModelTabs();
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            int step;
        } keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                    {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1}};
        // From the button bar, and from within the pages (where Qt's own step would run).
        for (const auto& [key, fromPages] :
             {std::pair{keys[0], false}, std::pair{keys[1], false}, std::pair{keys[2], false},
              std::pair{keys[0], true}, std::pair{keys[1], true}, std::pair{keys[2], true}}) {
            // Every run starts from page 0, taken as the first shown tab, and presses the key once
            // per shown tab, so a full run returns to the start.
            Pages().setCurrentIndex(0);
            QStringList met;
            for (int i = 0; i < shown.size(); ++i) {
                QWidget* focused = QApplication::focusWidget();
                // The key goes to the focus widget, or to the tab bar when nothing has focus or
                // the case is from within the pages.
                QTest::keyClick(fromPages || focused == nullptr ? Pages().tabBar() : focused,
                                static_cast<Qt::Key>(key.key), key.modifiers);
                met << Pages().tabText(Pages().currentIndex());
                // A step landing on a hidden page would make its widget invisible.
                EXPECT_TRUE(Pages().currentWidget()->isVisible()) << met.last().toStdString();
            }
            QStringList expected;
            for (int i = 1; i <= shown.size(); ++i) {
                // Page after i steps, wrapped around the shown tabs. With 13 tabs and step -1, the
                // first press gives shown[12] and the thirteenth gives shown[0].
                expected << shown[(key.step * i + shown.size()) % shown.size()];
            }
            EXPECT_EQ(met, expected);
        }
    }
}

// Opening builds the pages again; the tab in front must show its controls afterwards as before.
TEST_F(TabRowTest, AFileOpenedWithAnyTabInFrontLeavesThatTabsControlsInView) {
    model::SetCurrentModel(12);
    TFormMain& main = Show();
    const QString path = PathOf("twelve.ini");
    WriteFile(path, ConfigFileText(12, "Twelve", "1"));
    // Counts the visible widgets anywhere below the page; findChildren searches all descendants.
    const auto inView = [](QWidget& sheet) {
        int count = 0;
        for (QWidget* control : sheet.findChildren<QWidget*>()) {
            count += control->isVisible() ? 1 : 0;
        }
        return count;
    };
    QTabBar& bar = *Pages().tabBar();
    for (int i = 0; i < bar.count(); ++i) {
        if (!bar.isTabVisible(i)) {
            continue;
        }
        // Brings tab i to the front by clicking the middle of its rect.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(i).center());
        QWidget& sheet = *Pages().currentWidget();
        const int before = inView(sheet);
        runner_.Then([path](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        });
        main.OpenFileDirectly();
        QCoreApplication::processEvents();
        EXPECT_EQ(Pages().currentWidget(), &sheet);
        // A page that shows no controls at all would pass the equality below trivially, hence this
        // check.
        EXPECT_GT(before, 0) << bar.tabText(i).toStdString();
        EXPECT_EQ(inView(sheet), before) << bar.tabText(i).toStdString();
    }
}

}  // namespace
}  // namespace zorvel::window::testing

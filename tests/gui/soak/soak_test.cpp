// One long, seeded walk through the whole program, as a user would spend an afternoon with it:
// every model in a random order, each with a file of its own, an edit on every page, every grid
// popup opened and closed, the form printed to PDF, the settings, compare and findings windows
// opened, and the configuration saved. Every save must read back as the pages showed it. Meant to
// run under the sanitizers, where a freed control that is still used shows at once.
//
// The seed is printed; ZORVEL_SOAK_SEED=N repeats a run.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <random>
#include <vector>

#include "editors/check_box_editor.h"
#include "editors/edit_grid.h"
#include "editors/list_editors.h"
#include "editors/popup_editor.h"
#include "files/model_detection.h"
#include "gui/open/save_fixture.h"
#include "gui/pages/grid_actions.h"
#include "gui/random_config.h"
#include "gui/soak/shown_values.h"
#include "rules/check_order.h"
#include "rules/page_stores.h"
#include "shell/form_ok_message.h"
#include "window/findings_window.h"
#include "window/print/form_print.h"
#include "window/settings/dialog_config.h"

namespace zorvel::window::testing {
namespace {

using pages::testing::OpenCell;

unsigned SoakSeed() {
    bool given = false;
    const unsigned seed = qEnvironmentVariable("ZORVEL_SOAK_SEED").toUInt(&given);
    return given ? seed : std::random_device{}();
}

// A fault of the overall check that the error dialog offers no way past, so the save stops.
bool HasBlockingFault(model::T_ComDevice_Config& config) {
    for (const rules::PageRules& page : rules::CheckAllOrder()) {
        if (!page.runs(config.Model())) {
            continue;
        }
        for (const rules::Rule rule : page.rules) {
            for (const rules::Fault& fault : rule(config)) {
                if (fault.answers == rules::Answers::FixOnly) {
                    return true;
                }
            }
        }
    }
    return false;
}

// A configuration text of the model with a few random values that the check lets be saved: the
// model's defaults with a password and a file key, and random values drawn until the check, run
// as after opening, has no fault that stops a save.
std::string SavableText(model::ModelNumber m, std::mt19937& rng) {
    const model::ScopedCurrentModel current(m);
    // A device type that another model's files carry would open as that model.
    for (int attempt = 0;; ++attempt) {
        model::T_ComDevice_Config config(m);
        if (config.HasParam(model::cmd::password)) {
            config.SetParamText(model::cmd::password, 0, 1, "52816");
        }
        if (config.HasParam(model::cmd::ks)) {
            config.SetParamText(model::cmd::ks, 1, 1, "0123456789ABCDEF");
        }
        if (attempt < 50) {
            const int changes = std::uniform_int_distribution<int>(1, 8)(rng);
            zorvel::testing::ChangeAFewValues(config, changes, rng,
                                              [](std::uint8_t) { return true; });
        }
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, m);
        const std::string text = files::JoinLines(lines);
        model::T_ComDevice_Config opened(m);
        files::LoadDetachedFromText(text, opened);
        rules::OpenedAndUnloaded(opened);
        if (attempt >= 50 ||
            (files::DetectModelFromText(text, m) == m && !HasBlockingFault(opened))) {
            return text;
        }
    }
}

class SoakTest : public SaveTest {
  protected:
    SoakTest() {
        // Opening shows what it stored, the check its faults: both are let pass, a save that
        // stops on a fault is caught by its missing file.
        runner_.letPass = [](QDialog& dialog, const QString&) {
            return dynamic_cast<TFormErrorMessage*>(&dialog) != nullptr;
        };
    }

    QTabWidget& Tabs() { return *main_->findChild<QTabWidget*>("PagesParam"); }

    std::vector<QWidget*> ShownSheets() {
        std::vector<QWidget*> sheets;
        for (int i = 0; i < Tabs().count(); ++i) {
            if (Tabs().isTabVisible(i)) {
                sheets.push_back(Tabs().widget(i));
            }
        }
        return sheets;
    }

    // Brings the sheet forward by clicking its tab, as the user does.
    void GoTo(QWidget& sheet) {
        QTabBar& bar = *Tabs().tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(Tabs().indexOf(&sheet)).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(Tabs().currentWidget(), &sheet);
    }

    static std::vector<editors::TEditSG*> GridsOn(QWidget& sheet) {
        std::vector<editors::TEditSG*> grids;
        for (auto* grid : sheet.findChildren<editors::TEditSG*>()) {
            if (grid->isVisibleTo(&sheet)) {
                grids.push_back(grid);
            }
        }
        return grids;
    }

    // A cell whose Enter toggles a mark instead of opening a popup.
    static bool TogglesInPlace(const editors::PopupEditor& popup) {
        return dynamic_cast<editors::TEditCheckBox*>(popup.Editor()) != nullptr;
    }

    // The first cell of every column that has a popup: opened, then closed with Escape.
    void OpenAndCloseEveryPopup(QWidget& sheet) {
        for (editors::TEditSG* grid : GridsOn(sheet)) {
            for (int col = 1; col < grid->ColCount(); ++col) {
                for (int row = 1; row < grid->RowCount(); ++row) {
                    editors::PopupEditor* cell = grid->CellEditor(col, row);
                    if (cell == nullptr || TogglesInPlace(*cell)) {
                        continue;
                    }
                    const QString before = grid->Cell(col, row);
                    editors::PopupEditor* popup = OpenCell(*grid, col, row);
                    ASSERT_NE(popup, nullptr) << grid->objectName().toStdString() << " " << col;
                    QTest::keyClick(popup->Editor(), Qt::Key_Escape);
                    QCoreApplication::processEvents();
                    EXPECT_FALSE(popup->isVisible());
                    EXPECT_EQ(grid->Cell(col, row), before) << grid->objectName().toStdString();
                    break;
                }
            }
        }
    }

    // Picks another item of a random list cell; false when the sheet has none.
    bool PickInAList(QWidget& sheet, std::mt19937& rng, QString& done) {
        struct Cell {
            editors::TEditSG* grid;
            int col;
            int row;
        };
        std::vector<Cell> cells;
        for (editors::TEditSG* grid : GridsOn(sheet)) {
            for (int row = 1; row < grid->RowCount(); ++row) {
                for (int col = 1; col < grid->ColCount(); ++col) {
                    editors::PopupEditor* popup = grid->CellEditor(col, row);
                    if (popup != nullptr && grid->isEnabled() &&
                        dynamic_cast<editors::TEditLB*>(popup->Editor()) != nullptr) {
                        cells.push_back({grid, col, row});
                    }
                }
            }
        }
        if (cells.empty()) {
            return false;
        }
        const Cell cell =
            cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
        // Opens the cell's list and confirms the item chosen from its enabled ones; gives the
        // item that was current, or -1 when the cell did not open.
        const auto pick = [cell](const std::function<int(editors::TEditLB&)>& choose) {
            editors::PopupEditor* popup = OpenCell(*cell.grid, cell.col, cell.row);
            if (popup == nullptr) {
                return -1;
            }
            auto& list = *static_cast<editors::TEditLB*>(popup->Editor());
            const int was = list.currentRow();
            list.setCurrentRow(choose(list));
            QTest::keyClick(&list, Qt::Key_Return);
            if (popup->isVisible()) {
                QTest::keyClick(&list, Qt::Key_Escape);
            }
            QCoreApplication::processEvents();
            return was;
        };
        int item = -1;
        const int was = pick([&rng, &item](editors::TEditLB& list) {
            std::vector<int> enabled;
            for (int i = 0; i < list.count(); ++i) {
                if (list.IsItemEnabled(i)) {
                    enabled.push_back(i);
                }
            }
            item = enabled.empty() ? list.currentRow()
                                   : enabled[std::uniform_int_distribution<std::size_t>(
                                         0, enabled.size() - 1)(rng)];
            return item;
        });
        if (was < 0) {
            return false;
        }
        done = QString("%1 (%2,%3) item %4")
                   .arg(cell.grid->objectName())
                   .arg(cell.col)
                   .arg(cell.row)
                   .arg(item);
        return true;
    }

    // Clicks a random check box of the sheet; false when it has none.
    static bool ClickACheckBox(QWidget& sheet, std::mt19937& rng, QString& done) {
        std::vector<QCheckBox*> boxes;
        for (auto* box : sheet.findChildren<QCheckBox*>()) {
            // The servers' "=" tick follows their values at every opening: taken off over equal
            // servers, it reads back on, with nothing of the configuration changed.
            const bool equalServers = box->objectName() == "CB_GPRS_Equal" && box->isChecked();
            if (box->isVisibleTo(&sheet) && box->isEnabled() && !equalServers &&
                dynamic_cast<editors::GridEditorControl*>(box) == nullptr) {
                boxes.push_back(box);
            }
        }
        if (boxes.empty()) {
            return false;
        }
        QCheckBox* box =
            boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(rng)];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCoreApplication::processEvents();
        done = box->objectName();
        return true;
    }

    // One edit on the sheet, taken back with the program's undo when it leaves a fault that stops
    // the save: picking the item shown before may not give back a value the list does not offer.
    void EditSomething(QWidget& sheet, std::mt19937& rng, QStringList& edits) {
        QString done;
        const bool listFirst = std::bernoulli_distribution(0.8)(rng);
        const bool edited = listFirst
                                ? PickInAList(sheet, rng, done) || ClickACheckBox(sheet, rng, done)
                                : ClickACheckBox(sheet, rng, done) || PickInAList(sheet, rng, done);
        if (!edited) {
            return;
        }
        main_->UnLoad_All();
        if (HasBlockingFault(main_->Config())) {
            QTest::keyClick(main_.get(), Qt::Key_Z, Qt::ControlModifier);
            QCoreApplication::processEvents();
            main_->UnLoad_All();
            EXPECT_FALSE(HasBlockingFault(main_->Config())) << "undo left the fault";
            done += " (taken back)";
        }
        edits << sheet.objectName() + ": " + done;
    }

    // Prints the form into a PDF file through the print step and takes its confirmation.
    void PrintToPdf(const QString& path) {
        runner_.Then([](QDialog&) { return static_cast<int>(print::PrintTarget::Pdf); });
        runner_.Then(ChooseFile(path));
        bool confirmed = false;
        runner_.Then([&confirmed](QDialog& dialog) {
            confirmed = dynamic_cast<TFormOkMessage*>(&dialog) != nullptr;
            return 1;
        });
        main_->findChild<QAction*>("mnu_Print")->trigger();
        EXPECT_TRUE(ReadFile(path).startsWith("%PDF"));
        EXPECT_TRUE(confirmed);
    }

    // The settings window opened and left without a change.
    void OpenSettings() {
        bool shown = false;
        runner_.Then([&shown](QDialog& dialog) {
            shown = dynamic_cast<TDialogConfig*>(&dialog) != nullptr;
            return TDialogConfig::kRefuse;
        });
        main_->findChild<QAction*>("mnu_Config")->trigger();
        EXPECT_TRUE(shown);
    }

    void CompareAndCheck(const QString& path) {
        runner_.Then(ChooseFile(path));
        main_->findChild<QAction*>("mnu_Compare")->trigger();
        EXPECT_TRUE(main_->Findings().isVisible());
        main_->Findings().close();
        main_->findChild<QAction*>("mnu_CheckAll")->trigger();
        EXPECT_TRUE(main_->Findings().isVisible());
        main_->Findings().close();
        QCoreApplication::processEvents();
    }

    // What every shown tab shows once it has been brought forward: a page lays some of its
    // controls out when first shown.
    QStringList ShownOnEveryTab() {
        for (QWidget* sheet : ShownSheets()) {
            GoTo(*sheet);
        }
        return ShownValues(Tabs());
    }

    void Open(const QString& path) {
        runner_.Then(ChooseFile(path));
        main_->OpenFileDirectly();
        QCoreApplication::processEvents();
    }
};

TEST_F(SoakTest, EveryModelInARandomOrderSavesWhatItsPagesShow) {
    const unsigned seed = SoakSeed();
    std::cout << "soak seed " << seed << " (repeat with ZORVEL_SOAK_SEED=" << seed << ")\n";
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::vector<model::ModelNumber> models;
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        models.push_back(m);
    }
    std::shuffle(models.begin(), models.end(), rng);

    TFormMain& main = Show();
    for (const model::ModelNumber m : models) {
        SCOPED_TRACE("model " + std::to_string(m));
        auto* item = main.findChild<QAction*>(QString("mnu_Device%1").arg(m));
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_EQ(model::CurrentModel(), m);
        ASSERT_TRUE(item->isChecked());

        const QString name = QString("M%1").arg(m);
        WriteFile(PathOf(name + ".ini"), QByteArray::fromStdString(SavableText(m, rng)));
        Open(PathOf(name + ".ini"));
        ASSERT_EQ(model::CurrentModel(), m);
        ASSERT_TRUE(main.windowTitle().endsWith(PathOf(name + ".ini")));

        QStringList edits;
        for (QWidget* sheet : ShownSheets()) {
            GoTo(*sheet);
            EditSomething(*sheet, rng, edits);
            OpenAndCloseEveryPopup(*sheet);
        }
        SCOPED_TRACE(edits.join("; ").toStdString());

        PrintToPdf(PathOf(name + ".pdf"));
        OpenSettings();
        CompareAndCheck(PathOf(name + ".ini"));

        const QString saved = PathOf(name + "_saved.ini");
        Save(main, saved);
        ASSERT_TRUE(QFileInfo::exists(saved))
            << "the save stopped at: "
            << (runner_.passed.empty() ? "" : runner_.passed.back().toStdString());
        EXPECT_EQ(ReadFile(saved), ExpectedText(main));
        EXPECT_FALSE(main.windowTitle().startsWith("* ")) << "a saved configuration stays marked";
        const QStringList shown = ShownOnEveryTab();

        // Opened again, the file shows what the pages showed, and an unedited save writes it
        // again as it is.
        Open(saved);
        ASSERT_EQ(model::CurrentModel(), m);
        EXPECT_EQ(ChangedLines(shown, ShownOnEveryTab()), QStringList{});
        Save(main, PathOf(name + "_again.ini"));
        EXPECT_EQ(ReadFile(PathOf(name + "_again.ini")), ReadFile(saved));
        EXPECT_TRUE(runner_.actions.empty());
        runner_.actions.clear();
    }
}

}  // namespace
}  // namespace zorvel::window::testing

/*
 * Finds which control of a page shows a given parameter by trying changes. The page is unloaded
 * into the configuration and the configuration is kept as a snapshot. Then one instance's
 * parameter is set to a few candidate values, and the page is redrawn after each. The values of
 * all visible controls are compared with those shown before any change. ShownValues reads controls
 * into comparable strings, OtherValues builds the candidate changes, FirstChange picks the first
 * differing control, and LocateParam runs them in that order and then restores the snapshot and
 * redraws.
 */
#include "window/param_locator.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "editors/edit_grid.h"
#include "model/parameter_schema.h"
#include "model/partition_set.h"
#include "pages/page.h"
#include "rules/page_stores.h"

namespace zorvel::window {
namespace {

using model::T_ComDevice;
using model::ValueType;

// What one control (or grid cell) shows.
struct Shown {
    // A grid or table for a cell value, otherwise the control itself; row and column stay -1 for
    // anything but a TEditSG cell.
    QWidget* control;
    int row;
    int column;
    QString value;
};

// The sheet a control stands on, or nullptr.
QWidget* SheetOf(const QTabWidget& tabs, QWidget* w) {
    // Walks up the parent chain, and the first ancestor that is a page of tabs is the sheet, so a
    // control nested in containers still maps to its sheet.
    for (; w != nullptr; w = w->parentWidget()) {
        if (tabs.indexOf(w) >= 0) {
            return w;
        }
    }
    return nullptr;
}

// Every value the controls of the visible tabs show, those of the sheet first.
std::vector<Shown> ShownValues(const QTabWidget& tabs, const QWidget& first) {
    std::vector<Shown> own;
    std::vector<Shown> others;
    for (QWidget* w : tabs.findChildren<QWidget*>()) {
        QWidget* sheet = SheetOf(tabs, w);
        // Skips the sheets themselves, widgets outside the tabs, hidden tabs and controls hidden
        // within their sheet, so only values a user could see are compared.
        if (sheet == nullptr || w == sheet || !tabs.isTabVisible(tabs.indexOf(sheet)) ||
            !w->isVisibleTo(sheet)) {
            continue;
        }
        // Two lists let the given sheet's controls come first, so FirstChange prefers a control on
        // that sheet when several change.
        std::vector<Shown>& into = sheet == &first ? own : others;
        if (auto* grid = qobject_cast<editors::TEditSG*>(w)) {
            // Row 0 and column 0 are skipped, and Cell takes the column first. For example,
            // RowCount 3 and ColCount 4 give rows 1 to 2 times columns 1 to 3, which is 6 entries.
            for (int r = 1; r < grid->RowCount(); ++r) {
                for (int c = 1; c < grid->ColCount(); ++c) {
                    into.push_back({grid, r, c, grid->Cell(c, r)});
                }
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // Only the first cell of a plain table is compared, and an absent item counts as empty
            // text.
            const QTableWidgetItem* item = table->item(0, 0);
            into.push_back({table, -1, -1, item != nullptr ? item->text() : QString()});
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            into.push_back({edit, -1, -1, edit->text()});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Index and text are joined, so a change in either one registers; for example, index 2
            // with text "B" gives "2B".
            into.push_back(
                {combo, -1, -1, QString::number(combo->currentIndex()) + combo->currentText()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && button->isCheckable()) {
            // Only checkable buttons carry a value, so push buttons are not compared.
            into.push_back({button, -1, -1, button->isChecked() ? "1" : "0"});
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            into.push_back({slider, -1, -1, QString::number(slider->value())});
        }
    }
    own.insert(own.end(), others.begin(), others.end());
    return own;
}

// The first control whose value differs from before (a control new since then included).
ParamPlace FirstChange(const std::vector<Shown>& before, const std::vector<Shown>& after) {
    // Keyed by control and cell, so that cells of one grid are told apart.
    std::map<std::tuple<QWidget*, int, int>, QString> old;
    for (const Shown& s : before) {
        old[{s.control, s.row, s.column}] = s.value;
    }
    for (const Shown& s : after) {
        const auto found = old.find({s.control, s.row, s.column});
        // A key missing from before counts as a change, which covers controls a redraw newly
        // shows. Controls that vanish are never reported, because only the after list is walked.
        if (found == old.end() || found->second != s.value) {
            return {s.control, s.row, s.column};
        }
    }
    return {};
}

// Matches on the instance's Index value, not its slot position, and returns nullptr when no slot
// of cmd holds that index.
T_ComDevice* InstanceOf(model::T_ComDevice_Config& config, std::uint8_t cmd, int index) {
    for (int pos = 0; pos < config.SlotCount(cmd); ++pos) {
        if (config.Instance(cmd, pos).Index() == index) {
            return &config.Instance(cmd, pos);
        }
    }
    return nullptr;
}

using Change = std::function<void(T_ComDevice&)>;

// A few other values of the parameter, each of which a control that shows it shows differently
// from the value it has.
std::vector<Change> OtherValues(const T_ComDevice& device, int param, ValueType type) {
    const auto p = static_cast<std::uint8_t>(param);
    std::vector<Change> changes;
    switch (type) {
        case ValueType::Dig: {
            const int value = device.GetNum(p);
            const int min = model::ParamLimit(device.Cmd(), param, model::kLimitMin);
            const int max = model::ParamLimit(device.Cmd(), param, model::kLimitMax);
            std::vector<int> tried;
            // Candidates in order are one up, one down, the minimum and the maximum, keeping those
            // in range, unequal to the value and not yet tried. For example, value 5 in 0..5
            // yields 4 and 0.
            for (const int other : {value + 1, value - 1, min, max}) {
                if (other != value && other >= min && other <= max &&
                    std::ranges::find(tried, other) == tried.end()) {
                    tried.push_back(other);
                    changes.push_back([p, other](T_ComDevice& d) { d.SetNum(p, other); });
                }
            }
            break;
        }
        case ValueType::Str:
        case ValueType::StrPlus: {
            std::string first = device.GetText(p);
            if (!first.empty()) {
                // Switches the first character between '1' and '2' (any other becomes '1'), so the
                // text changes while its length stays the same.
                first[0] = first[0] == '1' ? '2' : '1';
            }
            for (const std::string& other : {first, std::string("1"), std::string("A")}) {
                // Empty candidates and those equal to the current text are dropped, so "1" is
                // skipped when the text already is "1".
                if (!other.empty() && other != device.GetText(p)) {
                    changes.push_back([p, other](T_ComDevice& d) { d.SetText(p, other); });
                }
            }
            break;
        }
        case ValueType::DigList:
            // Each change flips one of members 1 to 3 of the set. The set is read from the device
            // the change is given, so the flip applies to whatever the instance holds at that
            // time.
            for (const int member : {1, 2, 3}) {
                changes.push_back([p, member](T_ComDevice& d) {
                    model::PartitionSet set = model::SetFromList(d, p);
                    set.flip(static_cast<std::size_t>(member));
                    model::StoreSetInList(d, p, set, 0, 255);
                });
            }
            break;
        case ValueType::None:
            break;
    }
    return changes;
}

// The page drawn for the configuration without a message: what its Redraw step would store is
// stored first.
void RedrawQuietly(pages::Page& page, model::T_ComDevice_Config& config) {
    rules::RedrawStores(page.Id(), config);
    page.Redraw();
}

}  // namespace

ParamPlace LocateParam(pages::Page& page, QTabWidget& tabs, model::T_ComDevice_Config& config,
                       const rules::ParamRef& ref) {
    const int row = model::FindParam(ref.cmd, config.Model());
    // Only parameters 1 and 2 of a row exist. A command unknown for the model, or any other
    // parameter number, gives an empty place.
    if (row < 0 || ref.param < 1 || ref.param > 2) {
        return {};
    }
    const model::TParamImage& image = model::ParamRow(row);
    const ValueType type = ref.param == 1 ? image.Type1 : image.Type2;
    // UnLoad takes the page's controls into the configuration before the snapshot, so the snapshot
    // holds what the user entered.
    page.UnLoad();
    const model::T_ComDevice_Config kept = config;
    // Points into config and is only read for OtherValues, before config is reassigned.
    const T_ComDevice* device = InstanceOf(config, ref.cmd, ref.index);
    if (device == nullptr) {
        return {};
    }
    const std::vector<Change> changes = OtherValues(*device, ref.param, type);
    // The baseline is drawn from the unchanged configuration, so later differences come from the
    // change alone.
    RedrawQuietly(page, config);
    const std::vector<Shown> before = ShownValues(tabs, page.Sheet());
    ParamPlace place;
    for (const Change& change : changes) {
        // Each trial starts from the snapshot, so changes never add up. The instance is looked up
        // again in the restored configuration, where it was found before.
        config = kept;
        change(*InstanceOf(config, ref.cmd, ref.index));
        RedrawQuietly(page, config);
        place = FirstChange(before, ShownValues(tabs, page.Sheet()));
        // The first change that any visible control shows ends the search; if none shows, the
        // place stays empty.
        if (place.control != nullptr) {
            break;
        }
    }
    // Restores the snapshot and redraws, so both the configuration and the page end as they were
    // right after UnLoad.
    config = kept;
    RedrawQuietly(page, config);
    return place;
}

}  // namespace zorvel::window

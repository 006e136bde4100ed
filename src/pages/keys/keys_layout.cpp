/*
 * Derives the keys grid's column layout and the model-specific key facts from the current model
 * number. It also computes column offsets and partition item texts for the page's controls.
 */
#include "pages/keys/keys_layout.h"

#include <algorithm>

#include "editors/edit_grid.h"
#include "model/commands.h"
#include "model/current_model.h"
#include "model/model_counts.h"
#include "pages/page_order.h"

namespace zorvel::pages {
namespace {

constexpr model::ModelNumber kFobMarkModel = 9;
constexpr int kRadioKeys = 10;

}  // namespace

KeyColumns KeyColumnsOfModel() {
    KeyColumns columns;
    columns.fob = IsFobMarkModel() ? 4 : 0;
    columns.parts =
        ModelHas(model::cmd::uz) ? rules::KeyPartitionsColumn(model::CurrentModel()) : 0;
    // count is one past the highest column in use. For example, if the code column is below 4, a
    // fob column of 4 with no partitions column gives count 5.
    columns.count = std::max({kCodeColumn, columns.fob, columns.parts}) + 1;
    return columns;
}

bool IsFobMarkModel() {
    return model::CurrentModel() == kFobMarkModel;
}

bool HasFobList() {
    return IsFobMarkModel() || model::CurrentModel() == 17;
}

bool IsRadioKey(int k) {
    const model::ModelNumber m = model::CurrentModel();
    return (m == 17 || m == 20) && k <= kRadioKeys;
}

// Starts at the frame width and adds each earlier column's width plus one grid line.
int ColumnLeft(const editors::TEditSG& grid, int col) {
    int left = grid.frameWidth();
    for (int c = 0; c < col; ++c) {
        left += grid.ColWidth(c) + editors::TEditSG::GridLineWidth();
    }
    return left;
}

QStringList PartitionItems() {
    QStringList items;
    // The partitions are numbered from 1, so item i is partition i+1.
    for (int p = 1; p <= model::PartitionCount(); ++p) {
        items << QString("Раздел %1").arg(p);
    }
    return items;
}

}  // namespace zorvel::pages

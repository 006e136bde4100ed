#pragma once

#include <QStringList>

#include "rules/keys_rules.h"

namespace zorvel::editors {
class TEditSG;
}

// The columns of the keys grid and the model facts that shape them, for the current model.
namespace zorvel::pages {

inline constexpr int kNameColumn = 1;
inline constexpr int kModeColumn = 2;
inline constexpr int kCodeColumn = rules::kKeyCodeColumn;
inline constexpr int kClearButtonHeight = 25;

struct KeyColumns {
    int count = 4;
    int fob = 0;    // the radio fob mark column, 0 when none
    int parts = 0;  // the partitions column, 0 when none
};
KeyColumns KeyColumnsOfModel();

// Model 9 marks radio fobs per key and picks them from the registered radio sensors.
bool IsFobMarkModel();
// Models 9 and 17 have a fob list in the code column.
bool HasFobList();
// On models 17 and 20 keys 1..10 are radio fobs.
bool IsRadioKey(int k);

// The left edge of a grid column in the grid's coordinates, known before the grid is laid out.
int ColumnLeft(const editors::TEditSG& grid, int col);

// "Раздел 1", "Раздел 2" ... up to the partition count.
QStringList PartitionItems();

}  // namespace zorvel::pages

#pragma once

#include <string>
#include <vector>

#include "model/com_device_config.h"
#include "window/print/form_options.h"
#include "window/print/print_engine.h"
#include "window/print/print_table.h"
#include "window/shell_kit.h"

// The keys of the form (block 18): one or more tables over as many pages as they need, runs of
// equal keys compressed to their first key, one row of "..." and their last key.
namespace zorvel::window::print {

// What the runs compare of a key.
struct KeyEntry {
    std::string name;
    int marker = 0;
    std::string code;
    std::string partitions;  // empty on models without key partitions

    friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

// Keys 1..KeyCount() of the configuration.
std::vector<KeyEntry> ReadKeys(const model::T_ComDevice_Config& config);

// The table of keys first..first+count-1 (1-based), runs compressed within these bounds; the
// title "Ключи:" only when titled.
RTable KeysTable(const model::T_ComDevice_Config& config, const std::vector<KeyEntry>& keys,
                 int first, int count, bool titled, const PrintOptions& options);

// Prints every key from y on, each table as long as the page allows and at least one key long,
// and continues on new pages. The last table leaves keep below it on its page (for what follows
// the keys): when it cannot, its last key goes on to the next page. Gives the top and the height
// of the last table.
struct LastTable {
    int y = 0;
    int height = 0;
};
LastTable PrintKeys(PrintEngine& engine, int x, int y, const model::T_ComDevice_Config& config,
                    const PrintOptions& options, int keep = 0);

}  // namespace zorvel::window::print

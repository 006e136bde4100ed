#include "window/print/key_tables.h"

#include <algorithm>

#include "files/text_routines.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "window/print/form_rows.h"
#include "window/print/form_text.h"

namespace zorvel::window::print {
namespace {

using model::OptionTable;

constexpr std::uint8_t kTypeWidth = 18;
constexpr std::uint8_t kWideCodeWidth = 45;
constexpr std::uint8_t kPartitionsWidth = 32;

// Whether key i (0-based, within first..last) is inside a run: equal to both neighbours.
bool Inner(const std::vector<KeyEntry>& keys, int i, int first, int last) {
    return i > first && i < last && keys[i] == keys[i - 1] && keys[i] == keys[i + 1];
}

// The rows the keys first..last (0-based) print: each key that is not inner, and one "..." row
// for the first inner key of each run.
template <typename Visit>
void VisitRows(const std::vector<KeyEntry>& keys, int first, int last, Visit visit) {
    bool inRun = false;
    for (int i = first; i <= last; ++i) {
        const bool inner = Inner(keys, i, first, last);
        if (!inner) {
            visit(i);
        } else if (!inRun) {
            visit(-1);
        }
        inRun = inner;
    }
}

int TableRows(const std::vector<KeyEntry>& keys, int first, int count, bool titled) {
    int rows = titled ? 2 : 1;
    VisitRows(keys, first - 1, first + count - 2, [&rows](int) { ++rows; });
    return rows;
}

// The most keys from first on whose table fits at y; 0 when not even one does.
int FittingCount(const PrintEngine& engine, const std::vector<KeyEntry>& keys, int first, int y,
                 bool titled) {
    const int available = static_cast<int>(keys.size()) - first + 1;
    int count = 0;
    // A table only grows with its keys, so the first one that does not fit ends the search.
    while (count < available &&
           engine.Fits(y, TableRows(keys, first, count + 1, titled) * engine.RowHeight())) {
        ++count;
    }
    return count;
}

}  // namespace

std::vector<KeyEntry> ReadKeys(const model::T_ComDevice_Config& config) {
    std::vector<KeyEntry> keys;
    const bool partitions = config.HasParam(model::cmd::uz);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        keys.push_back(
            {config.KeyName(k), config.KeyMarker(k), config.KeyCode(k),
             partitions ? model::PartitionRangesText(config.KeyPartitions(k)) : std::string()});
    }
    return keys;
}

RTable KeysTable(const model::T_ComDevice_Config& config, const std::vector<KeyEntry>& keys,
                 int first, int count, bool titled, const PrintOptions& options) {
    RTable table;
    if (titled) {
        table = TitledTable(78, Cp("Ключи:"));
    }
    const bool partitions = config.HasParam(model::cmd::uz);
    // The type column holds the longest type name ("Постановка/Снятие"); the last column gives
    // up the room.
    if (partitions) {
        AddHeader(table, {{4, "№"},
                          {11, "Псевдоним"},
                          {kTypeWidth, "Тип"},
                          {13, "Код ключа"},
                          {kPartitionsWidth, "Разделы"}});
    } else {
        AddHeader(
            table,
            {{4, "№"}, {11, "Псевдоним"}, {kTypeWidth, "Тип"}, {kWideCodeWidth, "Код ключа"}});
    }
    const std::uint8_t codeWidth = partitions ? 13 : kWideCodeWidth;
    VisitRows(keys, first - 1, first + count - 2, [&](int i) {
        if (i < 0) {
            AddNumberedRow(table, 4, "...", {{11, "..."}, {kTypeWidth, "..."}, {codeWidth, "..."}});
            if (partitions) {
                AddCell(table, kPartitionsWidth, "...", false, kBold);
            }
            return;
        }
        const KeyEntry& key = keys[i];
        const std::string type = model::OptionName(
            OptionTable::KeyType, model::OptionRecordOfCode(OptionTable::KeyType, key.marker));
        AddNumberedRow(table, 4, files::PadNumber(i + 1, 3, '0'),
                       {{11, key.name},
                        {kTypeWidth, type},
                        {codeWidth, Secret(key.code, options.withSecrets)}});
        if (partitions) {
            AddCell(table, kPartitionsWidth, key.partitions, false, kBold);
        }
    });
    return table;
}

LastTable PrintKeys(PrintEngine& engine, int x, int y, const model::T_ComDevice_Config& config,
                    const PrintOptions& options, int keep) {
    const std::vector<KeyEntry> keys = ReadKeys(config);
    const int total = static_cast<int>(keys.size());
    LastTable last{y, 0};
    for (int k = 1; k <= total;) {
        const bool titled = k == 1;
        int count = FittingCount(engine, keys, k, y, titled);
        if (count == 0 && y != 0) {
            y = engine.NewPage();
            count = FittingCount(engine, keys, k, y, titled);
        }
        // A page too short for a single key still prints one per table, so the keys end.
        count = std::max(count, 1);
        const bool lastTable = k + count > total;
        const int height = TableRows(keys, k, count, titled) * engine.RowHeight();
        if (lastTable && !engine.Fits(y, height + keep) && engine.Fits(0, height + keep)) {
            if (count > 1) {
                --count;
            } else if (y != 0) {
                y = engine.NewPage();
            }
        }
        const RTable table = KeysTable(config, keys, k, count, titled, options);
        last = {y, engine.DrawTable(x, y, table, true).height};
        k += count;
        if (k <= total) {
            y = engine.NewPage();
        }
    }
    return last;
}

}  // namespace zorvel::window::print

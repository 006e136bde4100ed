/*
 * Checks the loops page. One row is built per shown loop, and four checks run on every row: the
 * entry delay, a duplicate control loop, a control loop that clashes with a key, and the radio
 * sensor's type. Two single-value checks follow, on the exit delay and the radio channel
 * supervision time. Each row fault is pinned to its grid row and to the column where the bad value
 * sits, so "Исправить" lands on that cell. Row numbers are 1-based positions in the shown list,
 * not loop numbers.
 */
#include "rules/shleifs_rules.h"

#include <string>
#include <vector>

#include "model/commands.h"
#include "model/loop_keys.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "model/parameter_schema.h"
#include "rules/loop_rows.h"
#include "rules/range_rule.h"
#include "text/cp1251.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

// Grid columns of the loops faults. Only models with a delay column offer the delay types, and
// only the radio model has the radio column, so these columns stand where the faults occur.
constexpr int kTypeColumn = 1;
constexpr int kDelayColumn = 2;
constexpr int kRadioColumn = 5;

// A key of this marker is a patrol key: it does not arm or disarm its partitions.
constexpr int kPatrolKeyMarker = 2;

// In network mode "РК1" the radio channel supervision time is at least 60 (600 seconds).
constexpr int kRk1NetworkMode = 1;
constexpr int kRk1MinSupervision = 60;

// The option and radio type texts are CP1251, while the messages here are UTF-8 literals, so every
// table text passes through this before it is joined into a message.
std::string Utf8(const std::string& cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

// What the check knows of one grid row.
struct LoopRow {
    // The 1-based grid position; SecondControlLoop also uses it as the vector index of the next
    // row.
    int row;
    int loop;
    int type;
    int partition;
};

// Row r holds the r-th shown loop, so rows follow the grid and not the loop numbers: with shown
// loops {3, 5}, loop 5 is row 2.
std::vector<LoopRow> LoopRows(const T_ComDevice_Config& config) {
    const std::vector<int> loops = ShownLoops(config);
    std::vector<LoopRow> rows;
    rows.reserve(loops.size());
    for (int r = 1; r <= static_cast<int>(loops.size()); ++r) {
        const int loop = loops[r - 1];
        rows.push_back({r, loop, ShownLoopType(config, loop), config.LoopPartition(loop)});
    }
    return rows;
}

// Takes the fault by value and returns the copy with its focus set to the cell.
Fault AtCell(Fault fault, int row, int column) {
    fault.focusRow = row;
    fault.focusColumn = column;
    return fault;
}

std::optional<Fault> EntryDelay(const T_ComDevice_Config& config, const LoopRow& row) {
    // For example, a schema range of 0..255 accepts 1..255, and the message then reads "1..255".
    const SchemaRange range = RangeOf(cmd::lm, 2);
    const int delay = config.LoopDelay(row.loop);
    // 0 means no delay, which a delay type does not allow.
    if (!HasEntryDelay(row.type) || (delay >= range.min + 1 && delay <= range.max)) {
        return std::nullopt;
    }
    // The fix points at field 2 of the loop's mode command, indexed by the loop number and not by
    // the row.
    return AtCell(
        FixOrDefaultFault("Недопустимая величина времени задержки сработки по шлейфу.",
                          "Задержка сработки по шлейфу может быть задана в диапазоне " +
                              to_string(range.min + 1) + ".." + to_string(range.max) + " секунд",
                          {model::LoopModeCommand(row.loop), row.loop, 2}, kLoopsGrid),
        row.row, kDelayColumn);
}

std::optional<Fault> SecondControlLoop(const T_ComDevice_Config& config,
                                       const std::vector<LoopRow>& rows, const LoopRow& row) {
    if (row.type != kPartitionControlLoop) {
        return std::nullopt;
    }
    const bool partitions = HasLoopPartitions(config);
    // The scan starts at index row.row, which is the row after this one, so each clash is reported
    // once, at the earlier row. With control loops in rows 1, 2 and 3, rows 1 and 2 get a fault
    // and row 3 gets none. Without partitions any two control loops clash; with partitions only
    // those bound to the same partition clash.
    for (std::size_t later = row.row; later < rows.size(); ++later) {
        if (rows[later].type == kPartitionControlLoop &&
            (!partitions || rows[later].partition == row.partition)) {
            return AtCell(
                partitions ? FixOnlyFault("Для раздела задано больше одного управляющего шлейфа.",
                                          "Измените тип шлейфа или номер закрепленного раздела",
                                          kLoopsGrid)
                           : FixOnlyFault("Задано больше одного управляющего шлейфа.",
                                          "Измените тип шлейфа", kLoopsGrid),
                row.row, kTypeColumn);
        }
    }
    return std::nullopt;
}

// A key that arms and disarms the loop's partition; the key's code is not looked at.
std::optional<Fault> ControlLoopAndKey(const T_ComDevice_Config& config, const LoopRow& row) {
    if (row.type != kPartitionControlLoop) {
        return std::nullopt;
    }
    // A key clashes only when the loop has a partition above 0, the key's marker is below the
    // patrol marker, and the key's partition set holds the loop's partition. The first such key
    // gives the row's only fault.
    for (int k = 1; k <= model::KeyCount(); ++k) {
        if (row.partition > 0 && config.KeyMarker(k) < kPatrolKeyMarker &&
            config.KeyPartitions(k).test(row.partition)) {
            return AtCell(
                FixOnlyFault("Для управления разделом задан ключ и управляющий шлейф.",
                             "Одновременное управление разделом при помощи шлейфа и ключа "
                             "недопустимо",
                             kLoopsGrid),
                row.row, kTypeColumn);
        }
    }
    return std::nullopt;
}

// The radio types a loop of the type accepts, by their short names.
std::string AcceptedRadioTypes(int loopType) {
    // Each text is cut at its first '|' to keep the short name. Without a '|', find returns npos
    // and substr keeps the whole text. Names are joined by ", ", and "\r" breaks lines in the
    // message.
    std::string names;
    for (int i = 1; i <= model::kRadioTypeCount; ++i) {
        const int code = model::RadioTypeCodeAt(i);
        if (!model::RadioCompatible(loopType, code)) {
            continue;
        }
        const std::string& text = model::RadioTypeText(code);
        names += (names.empty() ? "" : ", ") + Utf8(text.substr(0, text.find('|')));
    }
    return names.empty() ? "НЕТ ДОПУСТИМЫХ РАДИО-ДАТЧИКОВ"
                         : "допустимы следующие типы радио-датчиков:\r" + names;
}

std::optional<Fault> RadioSensorType(const T_ComDevice_Config& config, const LoopRow& row) {
    // A model without the `ys` parameter passes. Otherwise the sensor type is field 1 of `ys` for
    // the loop's number.
    if (!config.HasParam(cmd::ys) ||
        config.RadioSensorFitsLoop(row.type, config.ParamNum(cmd::ys, row.loop, 1))) {
        return std::nullopt;
    }
    // The type code is mapped to its option record and then to that record's name.
    const std::string typeName =
        Utf8(model::OptionName(model::OptionTable::LoopType,
                               model::OptionRecordOfCode(model::OptionTable::LoopType, row.type)));
    return AtCell(FixOnlyFault("Для данного типа шлейфа недопустим радио-датчик указанного типа",
                               "Назначьте шлейфу другой радио-датчик или измените тип шлейфа.\r\r"
                               "Примечание:\rдля шлейфа \"" +
                                   typeName + "\"\r" + AcceptedRadioTypes(row.type),
                               kLoopsGrid),
                  row.row, kRadioColumn);
}

// Loop by loop: the delay, the control loop's uniqueness, the control loop against the keys, the
// radio sensor's type.
Faults LoopFaults(const T_ComDevice_Config& config) {
    // The rows are built once so SecondControlLoop can look at the rows after the current one. For
    // each row all four checks are evaluated, and their faults keep the order delay, duplicate,
    // key, radio.
    const std::vector<LoopRow> rows = LoopRows(config);
    Faults faults;
    for (const LoopRow& row : rows) {
        for (auto fault : {EntryDelay(config, row), SecondControlLoop(config, rows, row),
                           ControlLoopAndKey(config, row), RadioSensorType(config, row)}) {
            if (fault) {
                faults.push_back(std::move(*fault));
            }
        }
    }
    return faults;
}

std::optional<Fault> ExitDelay(const T_ComDevice_Config& config) {
    // Unlike the entry delay, both bounds come from the configuration and not the schema, and both
    // are inclusive.
    const int min = config.ExitDelayLimit(model::kLimitMin);
    const int max = config.ExitDelayLimit(model::kLimitMax);
    const int delay = config.ExitDelay();
    if (delay >= min && delay <= max) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимая величина времени на выход.",
                             "Время на выход может быть задано в диапазоне " + to_string(min) +
                                 ".." + to_string(max) + " секунд",
                             {cmd::xo, 0, 1}, "E_Shleif_ExitDelay");
}

std::optional<Fault> SupervisionTime(const T_ComDevice_Config& config) {
    const SchemaRange schema = RangeOf(cmd::yt, 1);
    // The floor rises to 60 only in network mode РК1, and only when the schema minimum is above 0.
    // For example, mode 1 with a schema range of 6..255 accepts 60..255, and the message shows
    // "600..2550 секунд".
    const int lower = config.ParamNum(cmd::yb, 0, 1) == kRk1NetworkMode && schema.min > 0
                          ? kRk1MinSupervision
                          : schema.min;
    const int time = config.ParamNum(cmd::yt, 0, 1);
    if (time >= lower && time <= schema.max) {
        return std::nullopt;
    }
    // The stored value counts tens of seconds, so the message multiplies both bounds by 10.
    return FixOrDefaultFault("Недопустимая величина времени контроля радио-канала ",
                             "Для выбранного режима работы радиосети время контроля\r"
                             "может быть задано в диапазоне " +
                                 to_string(lower * 10) + ".." + to_string(schema.max * 10) +
                                 " секунд",
                             {cmd::yt, 0, 1}, "E_Radio_Timer");
}

// LoopFaults returns a list of faults; ExitDelay and SupervisionTime each return at most one fault
// and go through OneFault.
constexpr Rule kShleifsRules[] = {LoopFaults, OneFault<ExitDelay>, OneFault<SupervisionTime>};

}  // namespace

// kShleifsRules is a namespace-scope array, so the table returned here stays valid for the whole
// run.
RuleTable ShleifsRules() {
    return kShleifsRules;
}

}  // namespace zorvel::rules

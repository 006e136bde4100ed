/*
 * Builds the print parts for loops, relays, SMS recipients and GSM dialing from the configuration.
 * LoopsBlock, RelaysBlock and DialingBlock return a FormBlock: a table plus text lines made of
 * LinePart pieces placed at columns. The SMS functions return a bare table. Device codes go
 * through OptionRecordOfCode to an option record, then to that record's display name. The column
 * sets change with the parameters the configuration holds, but each variant adds up to its title
 * width.
 */
#include <string>

#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/gsm_options.h"
#include "model/options/option_tables.h"
#include "rules/loop_rows.h"
#include "window/print/form_blocks.h"
#include "window/print/form_rows.h"
#include "window/print/form_text.h"

// Blocks 7 to 10: loops, relays, SMS recipients and GSM dialing.
namespace zorvel::window::print {
namespace {

namespace cmd = model::cmd;
using model::OptionTable;
using std::to_string;

// Relay type records whose relay has no time.
constexpr model::OptionRecord kSmsRelay = 1;
constexpr model::OptionRecord kLockRelay = 11;

// Maps a device code to its record in the table, then returns that record's name.
std::string OptionNameOfCode(OptionTable table, int code) {
    return model::OptionName(table, model::OptionRecordOfCode(table, code));
}

// A normal-style part at a column; the UTF-8 text is converted here.
LinePart Label(int column, std::string_view text) {
    return {column, Cp(text), kNormal};
}

// A bold part; the text must already be CP1251, as configuration values are.
LinePart Value(int column, std::string text) {
    return {column, std::move(text), kBold};
}

}  // namespace

FormBlock LoopsBlock(const T_ComDevice_Config& config) {
    FormBlock block{TitledTable(78, Cp("Шлейфы:")), {}};
    RTable& table = block.table;
    // Either `yz` or `zn` adds the partition column; `ys` adds the radio column.
    const bool partitions = config.HasParam(cmd::yz) || config.HasParam(cmd::zn);
    const bool radio = config.HasParam(cmd::ys);
    AddCell(table, 3, Cp("№"), true, kBold);
    // Widths are 3 + 47 + 8 + 20 = 78 with partitions and 3 + 55 + 20 = 78 without.
    if (partitions) {
        AddCell(table, 47, Cp("Режим"), false, kBold);
        AddCell(table, 8, Cp("Раздел"), false, kBold);
    } else {
        AddCell(table, 55, Cp("Режим"), false, kBold);
    }
    // The radio column follows the radio sensors, and the alias (at most 10 characters) gives
    // up its room, so the table keeps the width of the others.
    const std::uint8_t aliasWidth = radio ? 14 : 20;
    constexpr std::uint8_t kRadioWidth = 6;
    AddCell(table, aliasWidth, Cp("Псевдоним"), false, kBold);
    if (radio) {
        AddCell(table, kRadioWidth, Cp("Радио"), false, kBold);
    }
    for (int n = 1; n <= model::BaseLoopCount(); ++n) {
        const int type = config.LoopMode(n);
        std::string mode = OptionNameOfCode(OptionTable::LoopType, type);
        // Loop types with an entry delay append it; e.g. a delay of 30 adds "(30сек.)" after the
        // mode name.
        if (rules::HasEntryDelay(type)) {
            mode += '(';
            mode += to_string(config.LoopDelay(n)) + Cp("сек.)");
        }
        AddCell(table, 3, to_string(n), true);
        AddCell(table, partitions ? 47 : 55, mode, false, kBold);
        if (partitions) {
            const int partition = config.LoopPartition(n);
            // The cell is blank for a patrol loop or for partition 0.
            AddCell(table, 8,
                    type == rules::kPatrolLoop || partition == 0 ? "" : to_string(partition), false,
                    kBold);
        }
        AddCell(table, aliasWidth, config.LoopName(n), false, kBold);
        if (radio) {
            const int sensor = config.ParamNum(cmd::ys, n, 1);
            // Sensor 0 prints "---".
            AddCell(table, kRadioWidth, sensor == 0 ? "---" : to_string(sensor), false, kBold);
        }
    }
    TextLine repeats;
    // The line is pushed even when `lc` is absent, so the block always has it, empty or not.
    if (config.HasParam(cmd::lc)) {
        const int count = config.ParamNum(cmd::lc, 0, 1);
        repeats = {Label(0, "Число повторов тревог:"),
                   Value(22, count == 0 ? Cp("Все тревоги") : to_string(count))};
    }
    block.lines.push_back(repeats);
    // The four radio lines appear only when `yl` is present; the labels are padded to one length
    // so the values line up at column 43.
    if (config.HasParam(cmd::yl)) {
        const int fault = config.ParamNum(cmd::sx, 0, 1);
        block.lines.push_back({Label(0, "Частотная литера радиоканала            :"),
                               Value(43, to_string(config.ParamNum(cmd::yl, 0, 1)))});
        block.lines.push_back({Label(0, "Время контроля радиодатчиков (сек)      :"),
                               Value(43, to_string(config.ParamNum(cmd::yt, 0, 1)))});
        block.lines.push_back(
            {Label(0, "Задержка неиспр. при сбое радиодатчика  :"),
             Value(43, fault <= 0 ? Cp("НЕТ ЗАДЕРЖКИ") : to_string(10 * fault) + Cp(" минут"))});
        block.lines.push_back(
            {Label(0, "Режим SMS при неисправности радиодатчика:"),
             Value(43, Choice(config.ParamNum(cmd::sy, 0, 1), {"Тревожное", "Информационное"}))});
    }
    return block;
}

FormBlock RelaysBlock(const T_ComDevice_Config& config) {
    FormBlock block{TitledTable(78, Cp("Реле:")), {}};
    RTable& table = block.table;
    const bool partitions = config.HasParam(cmd::rz);
    // Widths are 2 + 21 + 10 + 45 = 78 with `rz` and 2 + 21 + 55 = 78 without.
    if (partitions) {
        AddHeader(table, {{2, "№"}, {21, "Режим"}, {10, "Время"}, {45, "Разделы"}});
    } else {
        AddHeader(table, {{2, "№"}, {21, "Режим"}, {55, "Время"}});
    }
    for (int r = 1; r <= model::RelayCount(); ++r) {
        const int type = config.RelayType(r);
        const model::OptionRecord record = model::OptionRecordOfCode(OptionTable::RelayType, type);
        // SMS and lock relays print a blank time; every other type prints RelayDelay in seconds.
        const std::string time = record == kSmsRelay || record == kLockRelay
                                     ? std::string()
                                     : to_string(config.RelayDelay(r)) + Cp(" сек.");
        AddCell(table, 2, to_string(r), true);
        AddCell(table, 21, model::OptionName(OptionTable::RelayType, record), false, kBold);
        if (partitions) {
            AddCell(table, 10, time, false, kBold);
            AddCell(table, 45, model::PartitionRangesText(config.RelayPartitions(r)), false, kBold);
        } else {
            AddCell(table, 55, time, false, kBold);
        }
    }
    // Reads slot 0, part 1 of the key as a flag and prints "Вкл" or "Выкл". Two flags share one
    // line, at columns 0 and 35.
    auto onOff = [&config](std::uint8_t key) {
        return Cp(config.ParamFlag(key, 0, 1) ? "Вкл" : "Выкл");
    };
    // The values sit at columns 23 and 62, right after their labels.
    block.lines.push_back({Label(0, "Реле при нарушении КТС:"), Value(23, onOff(cmd::br)),
                           Label(35, "Реле при нарушении тампера:"), Value(62, onOff(cmd::tb))});
    if (config.HasParam(cmd::sr)) {
        block.lines.push_back(
            {Label(0, "Сирена при отсутствии связи с радиодатчиком: "),
             Value(45, Choice(config.ParamNum(cmd::sr, 0, 1),
                              {"Включать всегда", "Включать при взятом разделе шлейфа",
                               "Не включать"}))});
    }
    return block;
}

RTable SmsKeysTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(33, Cp("Передача SMS-сообщений по ключам:"));
    AddHeader(table, {{2, "№"}, {17, "Телефон"}, {14, "Ключи"}});
    // Nine recipients from `su` slots 1 to 9, with the phone in part 2. The width is 2 + 17 + 14 =
    // 33.
    for (int n = 1; n <= 9; ++n) {
        const std::string phone = config.ParamText(cmd::su, n, 2);
        // A slot with no phone still prints its number, so all nine rows appear.
        if (phone.empty()) {
            AddNumberedRow(table, 2, to_string(n), {});
        } else {
            AddNumberedRow(table, 2, to_string(n),
                           {{17, phone}, {14, model::NumberListText(config.SmsKeys(n))}});
        }
    }
    return table;
}

RTable SmsTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(43, Cp("Передача SMS-сообщений:"));
    AddHeader(table, {{2, "№"}, {17, "Телефон"}, {24, "Набор сообщений"}});
    // Same shape as the keys table but read from `sn`, with width 2 + 17 + 24 = 43.
    for (int n = 1; n <= 9; ++n) {
        const std::string phone = config.ParamText(cmd::sn, n, 2);
        const model::OptionRecord mode =
            model::OptionRecordOfCode(OptionTable::SmsMode, config.ParamNum(cmd::sn, n, 1));
        // A mode whose record is 0 blanks the row, the same as an empty phone.
        if (phone.empty() || mode == 0) {
            AddNumberedRow(table, 2, to_string(n), {});
        } else {
            AddNumberedRow(table, 2, to_string(n),
                           {{17, phone}, {24, model::OptionName(OptionTable::SmsMode, mode)}});
        }
    }
    return table;
}

FormBlock DialingBlock(const T_ComDevice_Config& config) {
    FormBlock block{TitledTable(78, Cp("Передача сообщений по дозвону:")), {}};
    RTable& table = block.table;
    AddHeader(table, {{2, "№"}, {17, "Телефон"}, {59, "Набор сообщений"}});
    constexpr int kUnusedPhone = 1;
    // Phone types are decoded against the data mode, so the mode is read once, before the loop.
    const int mode = model::GsmDataModeOfValue(config.ParamNum(cmd::ds, 0, 1));
    for (int n = 1; n <= 9; ++n) {
        const std::string phone = config.ParamText(cmd::dn, n, 2);
        const int type = model::GsmPhoneTypeOfValue(mode, config.ParamNum(cmd::dn, n, 1));
        // An unused type blanks the row, the same as an empty phone.
        if (phone.empty() || type == kUnusedPhone) {
            AddNumberedRow(table, 2, to_string(n), {});
        } else {
            AddNumberedRow(table, 2, to_string(n),
                           {{17, phone}, {59, model::GsmPhoneTypeName(mode, type)}});
        }
    }
    // The mode's name alone: its hint is empty, so name and "|" would end in a stray "|".
    const std::string& modeText = model::GsmDataModeText(mode);
    // When there is no "|", find returns npos and substr keeps the whole text.
    block.lines.push_back({Label(0, "Способ передачи тревожных сообщ.:"),
                           Value(34, modeText.substr(0, modeText.find('|')))});
    block.lines.push_back({Label(0, "Протокол для соединения по CSD  :"),
                           Value(34, model::CsdProtocolName(config.ParamNum(cmd::dp, 0, 1)))});
    return block;
}

}  // namespace zorvel::window::print

/*
 * Builds the print tables for the link settings: IP keys, session timings, GPRS per SIM card,
 * local network servers, Ethernet, Wi-Fi, RS-485, radio and software update. Each function reads
 * the configuration through ParamText, ParamNum, ParamFlag and related getters, and returns one
 * RTable whose title width equals the sum of its row widths. Switched-off settings still print
 * their values, after a "[ВЫКЛЮЧЕНО]" marker.
 */
#include <string>

#include "files/text_routines.h"
#include "model/commands.h"
#include "window/print/form_blocks.h"
#include "window/print/form_rows.h"
#include "window/print/form_text.h"

// Blocks 11 to 17: IP/UDP and sessions, GPRS, local network and Ethernet, Wi-Fi, RS-485, radio
// channel and software update.
namespace zorvel::window::print {
namespace {

namespace cmd = model::cmd;
using std::to_string;

// Stored addresses keep "," where the user sees ".".
std::string Dotted(const std::string& text) {
    return files::ReplaceChar(text, ',', '.');
}

// Empty when on, so callers can always prefix it; when off, the value still prints after the
// marker.
std::string Off(bool off) {
    return off ? Cp("[ВЫКЛЮЧЕНО]") : std::string();
}

// The same FormatGroups call as FormIdentifier's, so the MAC prints in four-digit hexadecimal
// groups joined by "-"; unlike the identifier, an empty value is not filled with zeros.
std::string MacAddress(const T_ComDevice_Config& config, std::uint8_t key) {
    std::string address = config.ParamText(key, 0, 1);
    files::FormatGroups(address, files::kHexDigits, '-', '0', 4, -12, true);
    return address;
}

}  // namespace

// Width 38 is label 14 plus value 24. Key slots 1 to 4 follow the identifier, and only the first
// key row has a label.
RTable IpTable(const T_ComDevice_Config& config, const PrintOptions& options) {
    RTable table = TitledTable(38, Cp("Параметры IP/UDP-связи:"));
    AddLabelRow(table, 14, "Идентификатор", 24, FormIdentifier(config));
    for (int i = 1; i <= 4; ++i) {
        std::string key = config.ParamText(cmd::gk, i, 1);
        // Filling an empty key with sixteen "0" keeps the grouped shape; the key is then never
        // empty, so Secret masks it as "********" unless secrets are printed.
        if (key.empty()) {
            key = std::string(16, '0');
        }
        files::FormatGroups(key, files::kHexDigits, '-', '0', 2, -16, true);
        AddLabelRow(table, 14, i == 1 ? "Ключ шифрации " : "", 24,
                    Secret(key, options.withSecrets));
    }
    return table;
}

// Label 30 plus value 9 equals the title's 39. Parts 1 and 2 of `gd` and part 1 of `gt` print in
// seconds; part 2 of `gt` prints as a bare count.
RTable SessionTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(39, Cp("Параметры сеансов связи:"));
    auto row = [&table](std::string_view label, const std::string& value) {
        AddLabelRow(table, 30, label, 9, value);
    };
    row("Период сообщ. \"деж.реж.\"тип 1", to_string(config.ParamNum(cmd::gd, 0, 1)) + Cp(" сек."));
    row("Период сообщ. \"деж.реж.\"тип 2", to_string(config.ParamNum(cmd::gd, 0, 2)) + Cp(" сек."));
    row("Время ожидания ответа", to_string(config.ParamNum(cmd::gt, 0, 1)) + Cp(" сек."));
    row("Макс.число неотв. на сообщ.", to_string(config.ParamNum(cmd::gt, 0, 2)));
    return table;
}

// Width 12 + 33 + 33 = 78: the label, then SIM 1 and SIM 2, read from slots 1 and 2. A MasterSim()
// of 1 marks card 1 as leading; any other value marks card 2.
RTable GprsTable(const T_ComDevice_Config& config, const PrintOptions& options) {
    RTable table = TitledTable(78, Cp("Параметры GPRS-подключения:"));
    // When part 1 of `sm` is 0, the off marker goes before every value of both cards.
    const std::string off = Off(config.ParamNum(cmd::sm, 0, 1) == 0);
    const bool firstLeads = config.MasterSim() == 1;
    AddCell(table, 12, Cp("Параметр"), true, kBold);
    AddCell(table, 33, Cp(firstLeads ? "SIM-карта №1:(ВЕДУЩАЯ)" : "SIM-карта №1:"), false, kBold);
    AddCell(table, 33, Cp(firstLeads ? "SIM-карта №2:" : "SIM-карта №2:(ВЕДУЩАЯ)"), false, kBold);
    auto row = [&table](const std::string& label, const std::string& first,
                        const std::string& second) {
        AddCell(table, 12, label, true);
        AddCell(table, 33, Dotted(first), false, kBold);
        AddCell(table, 33, Dotted(second), false, kBold);
    };
    row(Cp("APN-сервер"), off + config.ParamText(cmd::ga, 1, 1),
        off + config.ParamText(cmd::ga, 2, 1));
    row(Cp("Логин"), off + config.ParamText(cmd::gl, 1, 1), off + config.ParamText(cmd::gl, 2, 1));
    row(Cp("Пароль"), off + Secret(config.ParamText(cmd::gp, 1, 1), options.withSecrets),
        off + Secret(config.ParamText(cmd::gp, 2, 1), options.withSecrets));
    // Three servers per card, each printed as the host, ":" and the port.
    for (int k = 1; k <= 3; ++k) {
        auto server = [&](int g) {
            return off + config.GprsServer(g, k) + ":" + to_string(config.GprsPort(g, k));
        };
        row(Cp("Сервер ") + to_string(k), server(1), server(2));
    }
    return table;
}

// Part 1 of `ie` picks the network: 1 gives Ethernet, 2 gives Wi-Fi, and anything else gives off.
// The mark prefixes the title and each server line.
RTable LanTable(const T_ComDevice_Config& config) {
    const int use = config.ParamNum(cmd::ie, 0, 1);
    const std::string mark = Cp(use == 1 ? "[Ethernet]" : use == 2 ? "[Wi-Fi]" : "[ВЫКЛЮЧЕНО]");
    RTable table = TitledTable(78, Cp("Параметры подключения к локальной сети:") + mark);
    AddHeader(table, {{12, "Параметр"}, {66, "Значение"}});
    for (int k = 1; k <= 3; ++k) {
        AddLabelRow(
            table, 12, "Сервер ", 66,
            mark + Dotted(config.ThirdServer(k)) + ":" + to_string(config.ThirdServerPort(k)));
        // AddLabelRow has just started this row, so its first cell is the "Сервер " label;
        // appending k gives "Сервер 1" to "Сервер 3".
        table.back().front().Text += to_string(k);
    }
    return table;
}

RTable EthernetTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(78, Cp("Параметры Ethernet-подключения к локальной сети:[МАС:") +
                                       MacAddress(config, cmd::ma) + "]");
    AddHeader(table, {{12, "Параметр"}, {66, "Значение"}});
    // The addresses print as off unless `ie` is 1.
    const std::string off = Off(config.ParamNum(cmd::ie, 0, 1) != 1);
    // Slots print in the order 1, 3, 2, 4, so the mask (slot 3) comes before the gateway (slot 2).
    constexpr std::pair<std::string_view, int> kRows[] = {
        {"IP-адрес", 1}, {"Маска сети", 3}, {"Шлюз", 2}, {"DNS-сервер", 4}};
    for (const auto& [label, i] : kRows) {
        AddLabelRow(table, 12, label, 66, off + Dotted(config.ParamText(cmd::ip, i, 1)));
    }
    return table;
}

RTable WifiTable(const T_ComDevice_Config& config, const PrintOptions& options) {
    RTable table = TitledTable(78, Cp("Параметры Wi-Fi-подключения к локальной сети:[MAC:") +
                                       MacAddress(config, cmd::mb) + "]");
    AddHeader(table, {{12, "Параметр"}, {66, "Значение"}});
    // The values print as off unless `ie` is 2.
    const std::string off = Off(config.ParamNum(cmd::ie, 0, 1) != 2);
    AddLabelRow(table, 12, "Имя сети", 66, off + config.ParamText(cmd::ws, 0, 1));
    AddLabelRow(table, 12, "Пароль сети", 66,
                off + Dotted(Secret(config.ParamText(cmd::wk, 0, 1), options.withSecrets)));
    return table;
}

RTable Rs485Table(const T_ComDevice_Config& config) {
    RTable table = TitledTable(78, Cp("Параметры использованния каналов RS485:"));
    AddHeader(table, {{12, "Канал"}, {66, "Режим"}});
    for (int n = 1; n <= config.SlotCount(cmd::mr); ++n) {
        AddLabelRow(
            table, 12, "Канал №", 66,
            Choice(config.ParamNum(cmd::mr, n, 1), {"ВЫКЛЮЧЕН", "Кворла-485", "Гранат"}, "???"));
        table.back().front().Text += to_string(n);
    }
    return table;
}

RTable RadioTable(const T_ComDevice_Config& config) {
    RTable table =
        TitledTable(78, Cp("Параметры использования радиоканала:") +
                            Cp(config.ParamFlag(cmd::rf, 0, 1) ? "[ВКЛЮЧЕН]" : "[ВЫКЛЮЧЕН]"));
    AddHeader(table, {{32, "Параметр"}, {46, "Значение"}});
    AddLabelRow(table, 32, "Режим передачи сообщений", 46,
                Cp(config.ParamNum(cmd::rd, 0, 1) != 0 ? "дублирование" : "резервирование"));
    return table;
}

RTable UpdateTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(78, Cp("Параметры обновления ПО:"));
    AddHeader(table, {{22, "Параметр:"}, {56, "Значение:"}});
    // Both texts end in a Latin "O".
    AddLabelRow(table, 22, "Проверка обновления", 56,
                Cp(config.ParamFlag(cmd::ha, 0, 1) ? "[ВКЛЮЧЕНO]" : "[ВЫКЛЮЧЕНO]"));
    // The domain prints as stored, without Dotted.
    AddLabelRow(table, 22, "Домен обновления ПО", 56, config.ParamText(cmd::hs, 0, 1));
    return table;
}

}  // namespace zorvel::window::print

/*
 * Builds the content of the first printed-form blocks as tables and text lines from configuration
 * values. Each function stands alone and reads parameters through accessors taking a key, an
 * instance index and a parameter number. Rows go through shared helpers, with widths counted in
 * characters. Many rows appear only when the model has that parameter (HasParam). Values print as
 * numbers, choice texts or quoted texts. Key and password texts pass through Secret along with the
 * options' withSecrets flag.
 */
#include <algorithm>
#include <string>

#include "files/text_routines.h"
#include "model/commands.h"
#include "model/device_models.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "window/print/form_blocks.h"
#include "window/print/form_rows.h"
#include "window/print/form_text.h"

// Blocks 1 to 6: header, file key, device and SIM, signalling and common parameters, SNMP and
// the exit delays of the partitions.
namespace zorvel::window::print {
namespace {

namespace cmd = model::cmd;
using std::to_string;

// Parameter p of instance i of key, as decimal text. The defaults read the first parameter of
// instance 0.
std::string Num(const T_ComDevice_Config& config, std::uint8_t key, int i = 0, int p = 1) {
    return to_string(config.ParamNum(key, i, p));
}

std::string Seconds(int v) {
    return to_string(v) + Cp(" сек.");
}

std::string Enabled(bool on) {
    return Cp(on ? "ВКЛЮЧЕНО" : "выключено");
}

}  // namespace

std::string HeaderLine(const T_ComDevice_Config& config) {
    // A model without gi prints no header line at all, and the caller gets an empty string.
    if (!config.HasParam(cmd::gi)) {
        return {};
    }
    const std::string identifier = FormIdentifier(config);
    std::string line = Cp("Конфигурация устройства:(") + Quoted(identifier) + ")";
    // Without pe, the alias and the identifier follow in a second bracket pair. For example,
    // identifier X and alias A end the line with a bracket holding quoted A, then "/X".
    if (!config.HasParam(cmd::pe)) {
        line += '(';
        line += Quoted(config.ParamText(cmd::oa, 0, 1));
        line += "/" + identifier + ")";
    }
    return line;
}

FormBlock FileKeyBlock(const T_ComDevice_Config& config, const PrintOptions& options) {
    // The key is read from instance 1, while most values here read instance 0.
    const std::string key = Secret(config.ParamText(cmd::ks, 1, 1), options.withSecrets);
    // No table, only one line: the label at column 0 and the bold quoted key at column 23.
    return {{}, {{{0, Cp("Ключ шифрования файла :"), kNormal}, {23, Quoted(key), kBold}}}};
}

RTable DeviceTable(const T_ComDevice_Config& config, const PrintOptions& options) {
    RTable table =
        TitledTable(15, Cp("Тип устройства:") + model::DeviceModel(config.Model()).MenuText);
    if (config.HasParam(cmd::oa)) {
        AddLabelRow(table, 15, "Псевдоним", 23, Quoted(config.ParamText(cmd::oa, 0, 1)));
    }
    AddLabelRow(table, 15, "Пароль доступа", 23,
                Quoted(Secret(config.ParamText(cmd::password, 0, 1), options.withSecrets)));
    return table;
}

RTable SimTable(const T_ComDevice_Config& config) {
    RTable table;
    AddHeader(table, {{2, "№"}, {17, "Номер"}, {2, "М"}, {18, "Контроль баланса "}});
    for (int n = 1; n <= 2; ++n) {
        std::string sim = "-";
        // The SIM column shows something only when the first parameter of cm is 2. It then shows
        // "M" on the row numbered by MasterSim, otherwise cm's second parameter; in every other
        // case it shows "-".
        if (config.ParamNum(cmd::cm, 0, 1) == 2) {
            sim = config.MasterSim() == n ? "M" : Num(config, cmd::cm, 0, 2);
        }
        std::string balance = Cp("Нет контроля");
        // When cb of that SIM is nonzero, the row shows cb's text and its hours in brackets, else
        // a no-control text. The '/' and ct's value follow in either case.
        if (config.ParamNum(cmd::cb, n, 1) != 0) {
            balance = config.ParamText(cmd::cb, n, 2) + "(" + Num(config, cmd::cb, n) + Cp(" ч)");
        }
        balance += '/';
        balance += Num(config, cmd::ct, n) + Cp("ед");
        AddNumberedRow(table, 2, to_string(n),
                       {{17, config.ParamText(cmd::ph, n, 1)}, {2, sim}, {18, balance}});
    }
    return table;
}

RTable SignalTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(38, Cp("Сигнализация и индикация:"));
    // Label width 28 plus value width 10 fills the table's 38; CommonTable (21 + 18 = 39) and
    // SnmpTable (28 + 50 = 78) keep the same rule.
    auto row = [&table](std::string_view label, const std::string& value) {
        AddLabelRow(table, 28, label, 10, value);
    };
    row("Время работы выносн инд.", Seconds(config.ParamNum(cmd::el, 0, 1)));
    if (config.HasParam(cmd::ez)) {
        row("Раздел выносного индикатора", Num(config, cmd::ez));
    }
    row("Уровень встроенного зуммера", Num(config, cmd::bv));
    row("Сообщение \"ВХОД\"", Cp(config.ParamFlag(cmd::em, 0, 1) ? "ВКЛЮЧЕН" : "выключен"));
    if (config.HasParam(cmd::om)) {
        const int hours = config.ParamNum(cmd::om, 0, 1);
        // Zero hours prints a no-control text instead of a count.
        row("\"Дежурный режим\"", hours != 0 ? to_string(hours) + Cp(" ч.") : Cp("Нет контр."));
    }
    if (config.HasParam(cmd::pr)) {
        row("Тип сигнала \"на резерве\"",
            Choice(config.ParamNum(cmd::pr, 0, 1), {"низкий ", "высокий"}));
    }
    if (config.HasParam(cmd::al)) {
        row("Акселерометр (уровень)", Num(config, cmd::al));
    }
    row("Режим работы индикации",
        Choice(config.ParamNum(cmd::im, 0, 1), {"ВКЛЮЧЕНА", "30 сек."}, "???"));
    // Siren binding and siren fault behaviour are printed only inside a model with st, each also
    // needing its own parameter.
    if (config.HasParam(cmd::st)) {
        row("Время работы сирены", Seconds(config.ParamNum(cmd::st, 0, 1)));
        if (config.HasParam(cmd::sz)) {
            row("Привязка сирены к разделам",
                model::PartitionRangesText(config.ParamSet(cmd::sz, 0, 1)));
        }
        if (config.HasParam(cmd::ry)) {
            row("Сирена при неиспр.р.датч.",
                Choice(config.ParamNum(cmd::ry, 0, 1), {"Всегда", "При вз.РЗД", "Не включать"}));
        }
    }
    if (config.HasParam(cmd::eb)) {
        row("Внешний зуммер", Cp(config.ParamNum(cmd::eb, 0, 1) != 0 ? "ВКЛЮЧЕН" : "выключен"));
    }
    return table;
}

RTable CommonTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(39, Cp("Общие параметры:"));
    auto row = [&table](std::string_view label, const std::string& value) {
        AddLabelRow(table, 21, label, 18, value);
    };
    if (config.HasParam(cmd::sg)) {
        row("Кодировка SMS", Cp(config.ParamNum(cmd::sk, 0, 1) != 0 ? "кириллица" : "транслит"));
        row("Режим передачи SMS",
            Cp(config.ParamNum(cmd::sg, 0, 1) != 0 ? "дублирование" : "резервирование"));
        // The SMS control label is always added, but its value cell follows only when the model
        // has rc.
        AddCell(table, 21, Cp("Управление по SMS"), true);
        if (config.HasParam(cmd::rc)) {
            const int control = config.ParamNum(cmd::rc, 0, 1);
            // The choice list depends on the default limit of rc's first parameter: 2 or more
            // gives three choices, less gives two.
            AddCell(table, 18,
                    model::ParamLimit(cmd::rc, 1, model::kLimitDef) >= 2
                        ? Choice(control, {"запрещено", "только пост./сн.", "полное управление"})
                        : Choice(control, {"запрещено", "разрешено"}),
                    false, kBold);
        }
    }
    // Where every partition has its own exit delay, block 6 prints them instead.
    if (config.ExitDelayLimit(model::kLimitMax) > 0) {
        row("Задержка на выход", Seconds(config.ExitDelay()));
    }
    if (config.HasParam(cmd::gi)) {
        row("Запрет взятия без IP", Enabled(config.ParamFlag(cmd::ci, 0, 1)));
    }
    row("Ведение LOG-файла", Enabled(config.ParamFlag(cmd::lf, 0, 1)));
    if (config.HasParam(cmd::es)) {
        row("Двойное снятие", Enabled(config.ParamFlag(cmd::es, 0, 1)));
    }
    if (config.HasParam(cmd::mc)) {
        row("Ведущий канал",
            Choice(config.ParamNum(cmd::mc, 0, 1), {"Ethernet", "GPRS", "РАДИОКАНАЛ"}));
    }
    return table;
}

RTable ModesTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(38, Cp("Режимы работы:"));
    // Each of the three rows reads the first parameter of instance 0; widths 26 + 12 fill the
    // table's 38.
    AddLabelRow(table, 26, "Тип контр.прибора", 12,
                Choice(config.ParamNum(cmd::pe, 0, 1), {"не выбран", "18кГц", "ContactID"}));
    AddLabelRow(table, 26, "Протокол прибора 18кГц", 12,
                Choice(config.ParamNum(cmd::pm, 0, 1), {"Зорвел", "Фаркон"}));
    AddLabelRow(table, 26, "Тип сигнала \"на резерве\"", 12,
                Choice(config.ParamNum(cmd::pr, 0, 1), {"норм.разомк", "норм.замкн."}));
    return table;
}

RTable ModesSideTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(39, {});
    // The widths 23 + 16 fill 39, the width of the untitled table.
    AddLabelRow(table, 23, "Ведение LOG-файла", 16, Enabled(config.ParamFlag(cmd::lf, 0, 1)));
    AddLabelRow(table, 23, "Тип ведущего IP-канала", 16,
                Choice(config.ParamNum(cmd::mc, 0, 1), {"Ethernet", "GPRS", "Радиоканал"}));
    AddLabelRow(table, 23, "Управление по SMS", 16,
                Choice(config.ParamNum(cmd::rc, 0, 1), {"запрещено", "разрешено"}));
    return table;
}

RTable SnmpTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(78, Cp("Параметры работы SNMP-системы:"));
    auto row = [&table](std::string_view label, const std::string& value) {
        AddLabelRow(table, 28, label, 50, value);
    };
    row("Имя сообщества", config.ParamText(cmd::sc, 0, 1));
    row("Прослушиваемый порт", Num(config, cmd::sp));
    std::string address = config.ParamText(cmd::sa, 0, 1);
    // The address text is regrouped in place by FormatGroups before sa's second parameter is
    // joined after ':'.
    files::FormatGroups(address, files::kDecimalDigits, '.', '0', 3, -12, true);
    row("Адрес и порт менеджера", address + ":" + Num(config, cmd::sa, 0, 2));
    // The period in minutes from sd is printed only when se is set.
    row("Периодические сообщения", config.ParamFlag(cmd::se, 0, 1)
                                       ? Num(config, cmd::sd) + Cp(" мин.")
                                       : Cp("нет периодических сообщений"));
    return table;
}

RTable ExitDelayTable(const T_ComDevice_Config& config) {
    RTable table = TitledTable(78, Cp("Задержки на выход разделов (секунды)"));
    const int partitions = model::PartitionCount();
    // Up to 8 partitions go across each row, with rows = partitions / pairs. For example, 16
    // partitions give 8 pairs and 2 rows, and 4 give 4 pairs and 1 row.
    const int pairs = std::min(8, partitions);
    // With no partitions only the title is printed, which also keeps the division below from
    // dividing by zero.
    if (pairs == 0) {
        return table;
    }
    const int rows = partitions / pairs;
    // The outer pairs are 6 wide and the inner ones 7. With 8 pairs that gives 8×3 + 2×6 + 6×7 =
    // 78, the table's width.
    auto delayWidth = [pairs](int j) -> std::uint8_t { return j == 1 || j == pairs ? 6 : 7; };
    for (int j = 1; j <= pairs; ++j) {
        AddCell(table, 3, Cp("№"), j == 1, kBold);
        AddCell(table, delayWidth(j), Cp("Выход"), false, kBold);
    }
    for (int e = 1; e <= rows; ++e) {
        for (int j = 1; j <= pairs; ++j) {
            // Numbers run down the columns: pair j of row e shows partition rows·(j−1)+e. For
            // example, with 2 rows, pair 3 of row 1 is partition 5.
            const int p = rows * (j - 1) + e;
            AddCell(table, 3, to_string(p), j == 1, kBold);
            AddCell(table, delayWidth(j), to_string(config.PartitionExitDelay(p)), false, kBold);
        }
    }
    return table;
}

}  // namespace zorvel::window::print

/*
 * Writes a CP1251 reference of the current model's configuration keys, with each line ended by CR
 * LF. It holds a title with the model's menu text and family, a legend, a code list for each
 * option section whose key the model has, a table row for each of the model's keys, and closing
 * notes. The fixed texts are kept in UTF-8 and converted once, on first use, into a function-local
 * FixedTexts. ReferenceText collects the lines, and KeyReferenceText runs the writers in that
 * order. KeyReferenceFileName names the file after the model's menu text.
 */
#include "files/key_reference.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "files/text_routines.h"
#include "model/commands.h"
#include "model/device_models.h"
#include "model/options/gsm_options.h"
#include "model/options/option_tables.h"
#include "model/parameter_schema.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

using model::OptionTable;

// The width of both the dash rules and the equals rules.
constexpr int kRuleWidth = 110;
// In the line lists below this line stands for a rule of kRuleWidth dashes.
constexpr std::string_view kDashRule = "-";

constexpr std::string_view kTitle = "Таблица ключей устройства:";

constexpr std::string_view kLegendLines[] = {
    kDashRule,
    "   ---  - параметра нет",
    "Индекс:",
    "   min==max    -   индекса нет",
    "   max<0       -   ключ _НЕ_ВЫВОДИТСЯ_ в ini-файл",
    kDashRule,
    "Типы параметров:",
    "   ---  - параметра нет",
    "   DIG  - числовой",
    "   DIG+ - список чиел, разделенных запятыми",
    "   STR  - строка, без прбелов",
    "   STR+ - строка с пробелами",
    kDashRule,
    "",
    kDashRule,
};

constexpr std::string_view kSectionEndLines[] = {kDashRule, "", kDashRule};

// A list of codes, written when the model has the key.
struct OptionSection {
    // The section is written only when FindParam finds this command for the current model.
    std::uint8_t command;
    std::string_view heading;
    std::string_view columns;
    std::optional<OptionTable> table;  // none: the GSM phone types of every data mode
    // When false, the next part follows the codes directly, with no closing rules.
    bool endRules;
};

constexpr OptionSection kOptionSections[] = {
    {model::cmd::lm, "Описание типов шлейфов:", "Код,Описание", OptionTable::LoopType, true},
    {model::cmd::rm, "Описание типов реле:", "Код,Описание", OptionTable::RelayType, true},
    {model::cmd::dn, "Описание типов GSM-телефонов:", "Код+ Режим   ,Описание", std::nullopt, true},
    {model::cmd::sn, "Описание типов SMS-телефонов:", "Код,Описание", OptionTable::SmsMode, false},
};

constexpr std::string_view kTableHead =
    "КЛ|  индекс |        параметр 1     |       параметр 2      | Текст";
// Arguments of kColumnFormat; "ЮЧ" under "КЛ" completes the word.
constexpr std::string_view kColumnNames[] = {"ЮЧ",  " min",  " max", "тип_1", "min", "def",
                                             "max", "тип_2", "min",  "def",   "max", " примечания"};

constexpr std::string_view kClosingLines[] = {
    "Несистемные ограничения:",
    "1.Ключ шифрования конфигурации (\"ks.1\") должден быть задан всегда",
    "2.Если задан период опроса баланса (\"cb.1\", то должен быть задан телефон для "
    "опроса(\"cb.2\")",
    "3.Величина задержки шлейфа (\"lm.2\") задается только для шлейфов с режимом с задержкой "
    "(\"lm.1\"=1,16), для остальных - 0",
    "4.Для раздела со шлейфом режима \"управление\" (\"lm.1\"=15) недопустимо задание ключей в "
    "который может входить раздел (\"us\")",
};

// Code 7 named X gives "  7,"X"", with the code right-aligned in three places.
constexpr const char* kOptionFormat = "%3d,\"%s\"";
// The phone type's `dn`.1 and the data mode's `ds`.1, the comma under the heading's comma.
constexpr const char* kGsmTypeFormat = "%3d+ %-8d,\"%s\"";
constexpr const char* kColumnFormat = "%2s|%4s|%4s|%5s|%5s|%5s|%5s|%5s|%5s|%5s|%5s|%-22s";
// Uses kColumnFormat's widths with commas in place of bars, so the rows line up under the column
// names.
constexpr const char* kKeyRowFormat = "%2s,%4d,%4d,%5s,%5d,%5d,%5d,%5s,%5d,%5d,%5d%-22s";

// Indexed by the value type code.
constexpr const char* kTypeNames[] = {" --- ", " DIG ", " STR ", " STR+", " DIG+"};
constexpr const char* kUnknownTypeName = " ??? ";

template <typename... Args>
std::string Format(const char* format, Args... args) {
    // Two passes: the first measures the output and the second writes it. The size + 1 gives
    // snprintf room for its terminating null in the place std::string keeps after its characters.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<std::size_t>(length), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

std::string Cp1251Line(std::string_view utf8) {
    // Only a line that is exactly kDashRule becomes the rule; every other line is converted as it
    // stands.
    return utf8 == kDashRule ? RepeatText("-", kRuleWidth) : text::Utf8ToCp1251(utf8);
}

template <std::size_t N>
std::vector<std::string> Cp1251Lines(const std::string_view (&utf8)[N]) {
    std::vector<std::string> lines;
    for (const auto line : utf8) {
        lines.push_back(Cp1251Line(line));
    }
    return lines;
}

// The fixed texts, converted to the device code page once.
struct FixedTexts {
    std::string title = text::Utf8ToCp1251(kTitle);
    std::vector<std::string> legend = Cp1251Lines(kLegendLines);
    std::vector<std::string> sectionEnd = Cp1251Lines(kSectionEndLines);
    // Two entries per section in kOptionSections order, so section i reads entries 2i and 2i + 1.
    std::vector<std::string> sectionHeadings;  // heading and columns of each option section
    std::string tableHead = text::Utf8ToCp1251(kTableHead);
    std::string columns;
    std::vector<std::string> closing = Cp1251Lines(kClosingLines);

    FixedTexts() {
        for (const auto& section : kOptionSections) {
            sectionHeadings.push_back(text::Utf8ToCp1251(section.heading));
            sectionHeadings.push_back(text::Utf8ToCp1251(section.columns));
        }
        std::vector<std::string> names;
        for (const auto name : kColumnNames) {
            names.push_back(text::Utf8ToCp1251(name));
        }
        // The twelve names fill kColumnFormat's twelve fields. They are converted first so that
        // the field widths count CP1251 bytes, one per letter.
        columns = Format(kColumnFormat, names[0].c_str(), names[1].c_str(), names[2].c_str(),
                         names[3].c_str(), names[4].c_str(), names[5].c_str(), names[6].c_str(),
                         names[7].c_str(), names[8].c_str(), names[9].c_str(), names[10].c_str(),
                         names[11].c_str());
    }
};

const FixedTexts& Texts() {
    // Built on the first call only; later calls return the same texts.
    static const FixedTexts texts;
    return texts;
}

const char* TypeName(model::ValueType type) {
    const auto code = static_cast<std::size_t>(type);
    return code < std::size(kTypeNames) ? kTypeNames[code] : kUnknownTypeName;
}

bool CurrentModelHas(std::uint8_t command) {
    // FindParam gives a negative row for a command the model lacks.
    return model::FindParam(command, model::kCurrentOrNoModel) >= 0;
}

class ReferenceText {
  public:
    void Line(std::string_view cp1251) {
        text_ += cp1251;
        text_ += "\r\n";
    }
    void Lines(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            Line(line);
        }
    }
    // Moves the text out, so the collected lines are taken once, at the end.
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

void WriteHead(ReferenceText& out) {
    const auto& device = model::DeviceModel(model::CurrentModel());
    // The family goes inside (CRY:="...") after the menu text.
    out.Line(Texts().title + device.MenuText + "(CRY:=\"" + device.Family + "\")");
    out.Lines(Texts().legend);
}

void WriteOptions(ReferenceText& out, OptionTable table) {
    const int count = model::OptionCount(table);
    // Options are numbered from 1, and OptionRecordAt maps each position to the record whose code
    // and name are printed.
    for (int n = 1; n <= count; ++n) {
        const auto record = model::OptionRecordAt(table, n);
        out.Line(Format(kOptionFormat, model::OptionCode(table, record),
                        model::OptionName(table, record).c_str()));
    }
}

// For each data mode in list order, the phone types it offers with their names in that mode.
void WriteGsmPhoneTypes(ReferenceText& out) {
    for (int m = 1; m <= model::GsmDataModeCount(); ++m) {
        const int mode = model::GsmDataModeAt(m);
        for (int n = 1; n <= model::GsmPhoneTypeCount(mode); ++n) {
            const int code = model::GsmPhoneTypeAt(mode, n);
            // Each line gives the phone type's value, the data mode's value and the name the type
            // has in that mode, so a type offered in two modes appears twice.
            out.Line(Format(kGsmTypeFormat, model::GsmPhoneTypeValue(mode, code),
                            model::GsmDataModeValue(mode),
                            model::GsmPhoneTypeName(mode, code).c_str()));
        }
    }
}

void WriteOptionSections(ReferenceText& out) {
    for (std::size_t i = 0; i < std::size(kOptionSections); ++i) {
        const auto& section = kOptionSections[i];
        // A section whose command the current model lacks is left out whole, heading included.
        if (!CurrentModelHas(section.command)) {
            continue;
        }
        out.Line(Texts().sectionHeadings[2 * i]);
        out.Line(Texts().sectionHeadings[2 * i + 1]);
        if (section.table) {
            WriteOptions(out, *section.table);
        } else {
            WriteGsmPhoneTypes(out);
        }
        if (section.endRules) {
            out.Lines(Texts().sectionEnd);
        }
    }
}

void WriteKeyTable(ReferenceText& out) {
    const std::string equalsRule = RepeatText("=", kRuleWidth);
    out.Line(equalsRule);
    out.Line(Texts().tableHead);
    out.Line(Texts().columns);
    out.Line(RepeatText("-", kRuleWidth));
    // Every command code is tried in order. A command the model lacks, or one with an empty key
    // text, gets no row.
    for (int command = 0; command < model::kCommandCount; ++command) {
        const int row =
            model::FindParam(static_cast<std::uint8_t>(command), model::kCurrentOrNoModel);
        if (row < 0 || model::ParamRow(row).Key.empty()) {
            continue;
        }
        const auto& p = model::ParamRow(row);
        // The type names carry their own padding, so the %5s fields take them as they are.
        out.Line(Format(kKeyRowFormat, p.Key.c_str(), p.IndexMin, p.IndexMax, TypeName(p.Type1),
                        p.Min1, p.Def1, p.Max1, TypeName(p.Type2), p.Min2, p.Def2, p.Max2,
                        p.Comment.c_str()));
    }
    out.Line(equalsRule);
}

}  // namespace

// The order is fixed: head and legend, option sections, key table, then closing notes.
std::string KeyReferenceText() {
    ReferenceText out;
    WriteHead(out);
    WriteOptionSections(out);
    WriteKeyTable(out);
    out.Lines(Texts().closing);
    return out.Take();
}

std::string KeyReferenceFileName() {
    std::string name;
    for (const char c : model::DeviceModel(model::CurrentModel()).MenuText) {
        // A '/' in the menu text would split the name into folders, so it is dropped: "A/B" gives
        // "AB.txt".
        if (c != '/') {
            name += c;
        }
    }
    return name + ".txt";
}

}  // namespace zorvel::files

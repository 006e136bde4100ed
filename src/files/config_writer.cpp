#include "files/config_writer.h"

#include <charconv>
#include <iterator>

#include "model/commands.h"
#include "model/parameter_schema.h"

namespace zorvel::files {
namespace {

using model::T_ComDevice;
using model::T_ComDevice_Config;
using model::TParamImage;
using model::ValueType;
namespace cmd = model::cmd;

constexpr std::size_t kLineWidth = 45;
// `ks` lines end in blanks instead of being padded.
constexpr std::size_t kKeyLineBlanks = 16;
// `ua` lines: the code starts after the marker and name, padded to this many characters.
constexpr std::size_t kKeyNameWidth = 15;

// Appends the number in decimal without a temporary string.
void AppendNumber(std::string& line, int n) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    line.append(digits, end);
}

// Appends the non-zero items of list l joined by ",".
void AppendList(std::string& line, const T_ComDevice& instance, std::uint8_t l) {
    bool first = true;
    for (const int item : instance.Items(l)) {
        if (item == 0)
            continue;
        if (!first)
            line += ',';
        first = false;
        AppendNumber(line, item);
    }
}

std::string Padded(std::string line) {
    PadLine(line);
    return line;
}

// The `cb` line: the period is written only with a balance request text.
std::string BalanceLine(const TParamImage& row, const T_ComDevice& instance, int pos) {
    const std::string& request = instance.GetText(2);
    return Padded(row.Key + std::to_string(pos + row.IndexMin) + "-" +
                  (request.empty() ? std::string("0") : std::to_string(instance.GetNum(1))) + "." +
                  request);
}

// The `ua` line: marker and name padded to a fixed column, then the code in file order. Made in
// one string: a file holds hundreds of them.
std::string KeyLine(const TParamImage& row, const T_ComDevice& instance, int pos) {
    std::string line;
    line.reserve(kLineWidth);
    line += row.Key;
    if (pos + 1 < 10)
        line += '0';
    AppendNumber(line, pos + 1);
    line += '-';
    line += instance.GetText(1);
    if (line.size() < kKeyNameWidth)
        line.append(kKeyNameWidth - line.size(), ' ');
    line += '.';
    const std::string& code = instance.GetText(2);
    line.append(code.rbegin(), code.rend());
    PadLine(line);
    return line;
}

}  // namespace

void PadLine(std::string& line) {
    if (line.size() < kLineWidth)
        line.append(kLineWidth - line.size(), ' ');
}

std::string FormatLine(const T_ComDevice_Config& config, std::uint8_t c, int pos,
                       model::ModelNumber model) {
    const int r = model::FindParam(c, model);
    if (r < 0)
        return {};
    const TParamImage& row = model::ParamRow(r);
    const T_ComDevice& instance = config.Instance(c, pos);
    if (row.Key.empty() || instance.Index() < 0)
        return {};

    std::string line;
    // Room for the padding, so that the line is allocated once.
    line.reserve(kLineWidth);
    line += row.Key;
    if (row.Type1 == ValueType::None && row.Type2 == ValueType::None)
        return line;
    if (model::HasIndex(row))
        AppendNumber(line, instance.Index());
    line += '-';
    switch (row.Type1) {
        case ValueType::Dig:
            // A phone number type means nothing without the number.
            if (row.Type2 != ValueType::Str || !instance.GetText(2).empty()) {
                AppendNumber(line, instance.GetNum(1));
            }
            break;
        case ValueType::Str:
        case ValueType::StrPlus:
            line += instance.GetText(1);
            break;
        case ValueType::DigList:
            AppendList(line, instance, 1);
            break;
        case ValueType::None:
            break;
    }
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict on "." + text.
    if (row.Type2 != ValueType::None) {
        line += '.';
    }
    switch (row.Type2) {
        case ValueType::Dig:
            AppendNumber(line, instance.GetNum(2));
            break;
        case ValueType::Str:
        case ValueType::StrPlus:
            line += instance.GetText(2);
            break;
        case ValueType::DigList:
            AppendList(line, instance, 2);
            break;
        case ValueType::None:
            break;
    }
    return line;
}

namespace {

// One padded line per instance of the key.
void WritePadded(const T_ComDevice_Config& config, std::uint8_t command, int count,
                 model::ModelNumber model, std::vector<std::string>& lines) {
    for (int pos = 0; pos < count; ++pos) {
        std::string line = FormatLine(config, command, pos, model);
        if (!line.empty())
            lines.push_back(Padded(std::move(line)));
    }
}

}  // namespace

void WriteConfigText(const T_ComDevice_Config& config, std::vector<std::string>& lines,
                     model::ModelNumber model) {
    // At most a line an instance: the lines are made once, never moved to a larger vector.
    std::size_t instances = 0;
    for (int c = 0; c < T_ComDevice_Config::kSlotCount; ++c)
        instances += static_cast<std::size_t>(config.SlotCount(static_cast<std::uint8_t>(c)));
    lines.reserve(lines.size() + instances);
    for (int c = 0; c < T_ComDevice_Config::kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        const int r = model::FindParam(command, model);
        if (r < 0 || model::ParamRow(r).Key.empty())
            continue;
        const TParamImage& row = model::ParamRow(r);
        const int count = config.SlotCount(command);
        switch (command) {
            case cmd::vc:
                if (count > 0 && config.Instance(command, 0).GetNum(1) > 0) {
                    lines.push_back(Padded(FormatLine(config, command, 0, model)));
                }
                break;
            case cmd::ks:
                // The new key before the current one.
                for (int pos = count - 1; pos >= 0; --pos) {
                    lines.push_back(FormatLine(config, command, pos, model) +
                                    std::string(kKeyLineBlanks, ' '));
                }
                break;
            case cmd::cb:
                for (int pos = 0; pos < count; ++pos) {
                    lines.push_back(BalanceLine(row, config.Instance(command, pos), pos));
                }
                break;
            case cmd::ua:
                for (int pos = 0; pos < count; ++pos) {
                    lines.push_back(KeyLine(row, config.Instance(command, pos), pos));
                }
                break;
            case cmd::so:
                // A configuration without event sets keeps the recipients' sending modes: written
                // event sets would turn them into empty sets when the file is opened again.
                if (config.HasSmsEventSets()) {
                    WritePadded(config, command, count, model, lines);
                }
                break;
            case cmd::ws:
            case cmd::wk:
                if (count > 0) {
                    std::string line = FormatLine(config, command, 0, model);
                    if (!line.empty())
                        lines.push_back(std::move(line));
                }
                break;
            default:
                WritePadded(config, command, count, model, lines);
                break;
        }
    }
}

}  // namespace zorvel::files

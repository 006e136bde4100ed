/*
 * Names backup copies after the second they were made, adding a sequence suffix when that second
 * already has a copy, and parses such names back while refusing anything not of that exact shape.
 * BackupsToRemove relies on that parse and on BackupName's ordering to pick the oldest copies.
 * SummarizeConfigText loads a copy's text into a config object of its own to read its model, alias
 * and identifier. FirstDifference finds where a read-back file departs from the text written and
 * gives the line there on both sides.
 */
#include "files/device_backup.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::files {
namespace {

constexpr std::string_view kExtension = ".ini";
// "YYYY-MM-DD_hh-mm-ss": the digit fields and the separator before each.
constexpr struct {
    std::size_t width;
    // '\0' means no separator, as for the year field.
    char before;
} kStampFields[] = {{4, '\0'}, {2, '-'}, {2, '-'}, {2, '_'}, {2, '-'}, {2, '-'}};

// The digits of text at pos, width of them exactly.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + pos;
    // from_chars alone would accept a leading minus sign, so every byte is also checked to be a
    // digit; "-1" in a two-digit field is refused. width is at most 5 here, so the value fits an
    // int.
    const auto [end, error] = std::from_chars(first, first + width, value);
    if (error != std::errc() || end != first + width ||
        !std::all_of(first, end, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return value;
}

bool Plausible(const BackupStamp& s) {
    // The year is not checked, and second 60 is let through as a leap second. hour, minute and
    // second cannot be negative, since Digits takes digits only.
    return s.month >= 1 && s.month <= 12 && s.day >= 1 && s.day <= 31 && s.hour <= 23 &&
           s.minute <= 59 && s.second <= 60;
}

// The line holding the byte at offset, without its line end.
std::string_view LineAt(std::string_view text, std::size_t offset) {
    // offset may equal the size when one text is a prefix of the other, and then the last line is
    // returned. A byte that is itself a line feed belongs to the line it ends.
    const std::size_t newline = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    const std::size_t first = newline == std::string_view::npos ? 0 : newline + 1;
    std::size_t end = std::min(text.find('\n', first), text.size());
    if (end > first && text[end - 1] == '\r') {
        --end;
    }
    return text.substr(first, end - first);
}

}  // namespace

std::string BackupFileName(const BackupName& name) {
    const BackupStamp& s = name.stamp;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second);
    std::string result = text;
    // Sequence 1 gets no suffix, so the first copy of a second carries the plain stamp name.
    if (name.sequence > 1) {
        result += '_' + std::to_string(name.sequence);
    }
    return result + std::string(kExtension);
}

std::string NewBackupFileName(const BackupStamp& stamp, const std::vector<std::string>& existing) {
    // Tries sequence 1, 2 and so on until a name is free. With "2024-05-17_14-03-22.ini" already
    // present, the result is "2024-05-17_14-03-22_2.ini".
    for (BackupName name{stamp, 1};; ++name.sequence) {
        std::string candidate = BackupFileName(name);
        if (std::find(existing.begin(), existing.end(), candidate) == existing.end()) {
            return candidate;
        }
    }
}

std::optional<BackupName> ParseBackupFileName(std::string_view name) {
    if (!name.ends_with(kExtension)) {
        return std::nullopt;
    }
    name.remove_suffix(kExtension.size());
    int fields[std::size(kStampFields)];
    std::size_t pos = 0;
    // Each field must follow its separator immediately and hold exactly its width of digits, so
    // "2024-5-17_..." fails at the month.
    for (std::size_t f = 0; f < std::size(kStampFields); ++f) {
        if (kStampFields[f].before != '\0') {
            if (pos >= name.size() || name[pos] != kStampFields[f].before) {
                return std::nullopt;
            }
            ++pos;
        }
        const std::optional<int> value = Digits(name, pos, kStampFields[f].width);
        if (!value) {
            return std::nullopt;
        }
        fields[f] = *value;
        pos += kStampFields[f].width;
    }
    BackupName result{{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}, 1};
    if (!Plausible(result.stamp)) {
        return std::nullopt;
    }
    if (pos == name.size()) {
        return result;
    }
    // A further copy of the same second: "_2" and up, without leading zeros.
    const std::string_view sequence = name.substr(pos);
    // The suffix is "_" followed by one to five digits with no leading zero. "_1" is refused
    // because sequence 1 is written without a suffix, which gives each copy exactly one name.
    if (sequence.size() < 2 || sequence.size() > 6 || sequence[0] != '_' || sequence[1] == '0') {
        return std::nullopt;
    }
    const std::optional<int> number = Digits(sequence, 1, sequence.size() - 1);
    if (!number || *number < 2) {
        return std::nullopt;
    }
    result.sequence = *number;
    return result;
}

std::string BackupDateText(const BackupStamp& s) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", s.day, s.month, s.year,
                  s.hour, s.minute, s.second);
    return text;
}

std::vector<std::string> BackupsToRemove(const std::vector<std::string>& names, std::size_t keep) {
    std::vector<std::pair<BackupName, std::string>> copies;
    for (const std::string& name : names) {
        if (const std::optional<BackupName> parsed = ParseBackupFileName(name)) {
            copies.emplace_back(*parsed, name);
        }
    }
    // Pairs sort by stamp, then by sequence, then by file name, so the oldest copies come first.
    std::sort(copies.begin(), copies.end());
    std::vector<std::string> remove;
    // Written as i + keep < size so that no unsigned subtraction can wrap. With 5 copies and keep
    // 3, the first two go; keep 0 removes all of them, and keep 5 or more removes none.
    for (std::size_t i = 0; i + keep < copies.size(); ++i) {
        remove.push_back(copies[i].second);
    }
    return remove;
}

BackupSummary SummarizeConfigText(std::string_view text) {
    // Byte 0 reads as a line feed, as in a file opened from disk.
    std::string lines(text);
    // Matches ReadFileBlocks, which also turns byte 0 into a line feed.
    std::replace(lines.begin(), lines.end(), '\0', '\n');
    // The text loads into this local config, so the model is read from config afterwards and not
    // from the current model.
    model::T_ComDevice_Config config(model::CurrentModel());
    LoadDetachedFromText(lines, config);
    BackupSummary summary;
    summary.model = config.Model();
    summary.alias = config.ParamText(model::cmd::oa, 0, 1);
    if (config.HasParam(model::cmd::gi)) {
        const std::string stored = config.ParamText(model::cmd::gi, 0, 1);
        // An identifier parameter with an empty value gives the same empty identifier as having
        // none.
        if (!stored.empty()) {
            summary.identifier = stored;
            FormatGroups(summary.identifier, kHexDigits, '-', '0', 4, -12, true);
        }
    }
    return summary;
}

std::string BackupFolderName(const std::string& identifier, std::string_view noIdentifier) {
    return identifier.empty() ? std::string(noIdentifier) : identifier;
}

std::optional<ReadBackDifference> FirstDifference(std::string_view written, std::string_view read) {
    const auto [w, r] = std::mismatch(written.begin(), written.end(), read.begin(), read.end());
    if (w == written.end() && r == read.end()) {
        return std::nullopt;
    }
    ReadBackDifference d;
    d.offset = static_cast<std::size_t>(w - written.begin());
    d.line = 1 + static_cast<int>(std::count(written.begin(), w, '\n'));
    d.written = LineAt(written, d.offset);
    d.read = LineAt(read, d.offset);
    d.writtenSize = written.size();
    d.readSize = read.size();
    return d;
}

}  // namespace zorvel::files

#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/current_model.h"

// Copies of a device's "config.ini" kept before it is replaced: how they are named, which of them
// go when there are too many, what a copy says about its device, and where a file read back from
// the device differs from the one written.
namespace zorvel::files {

// When a copy was made, local time.
struct BackupStamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const BackupStamp&) const = default;
};

// A copy's file name: its stamp, and a sequence above 1 for a further copy in the same second.
struct BackupName {
    BackupStamp stamp;
    int sequence = 1;
    auto operator<=>(const BackupName&) const = default;
};

// "2024-05-17_14-03-22.ini", or "2024-05-17_14-03-22_2.ini" for sequence 2.
std::string BackupFileName(const BackupName& name);
// The name a copy made at stamp gets beside the names already in its folder.
std::string NewBackupFileName(const BackupStamp& stamp, const std::vector<std::string>& existing);
// Nothing for a name that is not a copy's.
std::optional<BackupName> ParseBackupFileName(std::string_view name);
// "17.05.2024 14:03:22".
std::string BackupDateText(const BackupStamp& stamp);

// The copies to remove so that the newest keep stay, oldest first. Files that are not copies are
// never chosen.
std::vector<std::string> BackupsToRemove(const std::vector<std::string>& names, std::size_t keep);

// What a copy says about its device. Texts are CP1251.
struct BackupSummary {
    model::ModelNumber model = model::kCurrentOrNoModel;
    std::string alias;
    // As the file list shows it ("0123-4567-89AB"); empty when the file has none.
    std::string identifier;
};
// Reads the text as opening it would, with the current model and the shared text buffer left as
// they were.
BackupSummary SummarizeConfigText(std::string_view text);

// The folder of a device's copies: its identifier, or noIdentifier for a device without one.
std::string BackupFolderName(const std::string& identifier, std::string_view noIdentifier);

// The first place where a file read back differs from the text written.
struct ReadBackDifference {
    std::size_t offset = 0;  // of the first differing byte
    int line = 1;            // 1-based line of that byte
    std::string written;     // that line as written, without its line end
    std::string read;        // that line as read back
    std::size_t writtenSize = 0;
    std::size_t readSize = 0;
};
std::optional<ReadBackDifference> FirstDifference(std::string_view written, std::string_view read);

}  // namespace zorvel::files

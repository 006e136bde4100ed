/*
 * Tests how copies of device configurations are named, parsed, numbered and pruned, and what a
 * summary of a config text holds. A name is built from a BackupStamp and a sequence number, and
 * ParseBackupFileName must read it back exactly. NewBackupFileName picks the next free sequence
 * among a folder's names, and BackupsToRemove picks the oldest copies beyond a keep count.
 * SummarizeConfigText must leave the current model and the shared config text as they were.
 * FirstDifference locates the first byte where read-back text differs from what was written.
 */
#include "files/device_backup.h"

#include <gtest/gtest.h>

#include "files/config_text.h"
#include "files/config_text_buffer.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

// Fields are in the order year, month, day, hour, minute, second, as BackupDateText's output below
// shows.
constexpr BackupStamp kStamp{2024, 5, 7, 9, 3, 2};

TEST(BackupNames, ReadBackAsWrittenAndFurtherCopiesOfASecondCountOn) {
    // Sequence 1 gets no suffix; any later copy within the same second gets "_N".
    EXPECT_EQ(BackupFileName({kStamp, 1}), "2024-05-07_09-03-02.ini");
    EXPECT_EQ(BackupFileName({kStamp, 12}), "2024-05-07_09-03-02_12.ini");
    for (const int sequence : {1, 2, 12}) {
        const std::optional<BackupName> parsed =
            ParseBackupFileName(BackupFileName({kStamp, sequence}));
        ASSERT_TRUE(parsed) << sequence;
        EXPECT_EQ(*parsed, (BackupName{kStamp, sequence}));
    }
    EXPECT_EQ(NewBackupFileName(kStamp, {}), "2024-05-07_09-03-02.ini");
    // Sequences 1 and 2 are taken, so the next is 3. Names that are not copies are ignored.
    EXPECT_EQ(NewBackupFileName(
                  kStamp, {"2024-05-07_09-03-02.ini", "2024-05-07_09-03-02_2.ini", "other.ini"}),
              "2024-05-07_09-03-02_3.ini");
    EXPECT_EQ(BackupDateText(kStamp), "07.05.2024 09:03:02");
}

TEST(BackupNames, FilesThatAreNotCopiesAreNotTakenForOnes) {
    // Rejected are a wrong or missing extension, a blank instead of "_", month 13, hour 24, an
    // unpadded field, an explicit "_1" (sequence 1 is written without a suffix), a leading zero,
    // an empty or non-digit suffix, trailing characters, a sign, and an empty name.
    for (const char* name :
         {"config.ini", "2024-05-07_09-03-02.txt", "2024-05-07_09-03-02", "2024-05-07 09-03-02.ini",
          "2024-13-07_09-03-02.ini", "2024-05-07_24-03-02.ini", "2024-5-07_09-03-02.ini",
          "2024-05-07_09-03-02_1.ini", "2024-05-07_09-03-02_02.ini", "2024-05-07_09-03-02_.ini",
          "2024-05-07_09-03-02_x.ini", "2024-05-07_09-03-02x.ini", "+024-05-07_09-03-02.ini", ""}) {
        EXPECT_FALSE(ParseBackupFileName(name)) << name;
    }
}

TEST(BackupsToRemove, TheOldestGoBeyondTheKeepCountAndOtherFilesStay) {
    const std::vector<std::string> names{
        "2024-05-07_09-03-02_10.ini", "notes.txt",  "2023-12-31_23-59-59.ini",
        "2024-05-07_09-03-02_2.ini",  "config.ini", "2024-05-07_09-03-02.ini",
        "2025-01-01_00-00-00.ini"};
    // Copies are ordered by stamp and then by sequence, compared as numbers, so "_10" is newer
    // than "_2". Keeping 2 keeps "_10" and the newest stamp and returns the other three, oldest
    // first. With five copies, keeping 5 removes none and keeping 0 returns all five.
    EXPECT_EQ(BackupsToRemove(names, 2),
              (std::vector<std::string>{"2023-12-31_23-59-59.ini", "2024-05-07_09-03-02.ini",
                                        "2024-05-07_09-03-02_2.ini"}));
    EXPECT_EQ(BackupsToRemove(names, 5), std::vector<std::string>{});
    EXPECT_EQ(BackupsToRemove(names, 0).size(), 5u);
}

TEST(SummarizeConfigText, NamesModelAliasAndIdentifierAndLeavesTheProgramAsItWas) {
    const model::ScopedCurrentModel current(12);
    const ScopedConfigText buffer;
    // The model and shared text are set beforehand so the checks below can show that summarizing
    // restores them. The shared text reads back with CR LF added.
    SharedConfigText().SetText("kept");

    const BackupSummary summary = SummarizeConfigText(ConfigTextWith(16, "Склад", "12AB"));
    EXPECT_EQ(summary.model, 16);
    EXPECT_EQ(summary.alias, text::Utf8ToCp1251("Склад"));
    // The identifier "12AB" is left-padded with zeros to 12 characters and grouped in fours.
    EXPECT_EQ(summary.identifier, "0000-0000-12AB");
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_EQ(SharedConfigText().Text(), "kept\r\n");

    EXPECT_EQ(SummarizeConfigText(ConfigTextWith(12, "", "")).identifier, "");
    EXPECT_EQ(SummarizeConfigText(ConfigTextWith(22, "Name", "12AB")).identifier, "");  // no `gi`
    // Byte 0 ends a line, as when such a file is opened.
    std::string zeroEnded = ConfigTextWith(16, "Zero", "FF");
    std::replace(zeroEnded.begin(), zeroEnded.end(), '\n', '\0');
    EXPECT_EQ(SummarizeConfigText(zeroEnded).alias, "Zero");

    // The identifier names the folder, and the fallback is used only when the identifier is empty.
    EXPECT_EQ(BackupFolderName(summary.identifier, "none"), "0000-0000-12AB");
    EXPECT_EQ(BackupFolderName("", "none"), "none");
}

TEST(FirstDifference, NamesTheFirstDifferingByteAndItsLines) {
    // Equal texts, including two empty ones, give no difference.
    EXPECT_FALSE(FirstDifference("ab\r\ncd\r\n", "ab\r\ncd\r\n"));
    EXPECT_FALSE(FirstDifference("", ""));

    struct Case {
        const char* written;
        const char* read;
        std::size_t offset;
        int line;
        const char* writtenLine;
        const char* readLine;
    };
    for (const Case& c : {
             // Offsets count from zero and lines from one, and lines are compared without their
             // line ends. When one text is a prefix of the other, the offset is the shorter text's
             // size and that side's line is empty. When only a line end differs, both lines read
             // "ab" at offset 2.
             Case{"ab\r\ncd\r\nef\r\n", "ab\r\ncX\r\nef\r\n", 5, 2, "cd", "cX"},
             Case{"ab\r\ncd\r\n", "Xb\r\ncd\r\n", 0, 1, "ab", "Xb"},
             Case{"ab\r\ncd\r\n", "ab\r\n", 4, 2, "cd", ""},        // cut short
             Case{"ab\r\n", "ab\r\ncd\r\n", 4, 2, "", "cd"},        // longer
             Case{"ab\r\ncd\r\n", "ab\ncd\r\n", 2, 1, "ab", "ab"},  // a line end changed
             Case{"ab\r\ncd\r\n", "ab\r\nc", 5, 2, "cd", "c"},
         }) {
        SCOPED_TRACE(c.read);
        const std::optional<ReadBackDifference> d = FirstDifference(c.written, c.read);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->offset, c.offset);
        EXPECT_EQ(d->line, c.line);
        EXPECT_EQ(d->written, c.writtenLine);
        EXPECT_EQ(d->read, c.readLine);
        EXPECT_EQ(d->writtenSize, std::string_view(c.written).size());
        EXPECT_EQ(d->readSize, std::string_view(c.read).size());
    }
}

}  // namespace
}  // namespace zorvel::files

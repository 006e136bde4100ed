#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/model_counts.h"
#include "window/print/form_fixture.h"
#include "window/print/key_tables.h"

namespace zorvel::window::print::testing {
namespace {

// The number cells of the key rows the form printed ("..." for a run), page by page.
struct KeyRows {
    std::vector<std::string> numbers;
    std::vector<int> pages;
    int tables = 0;  // header rows seen
    int titles = 0;
};

KeyRows PrintedKeyRows(const RecordingCanvas& canvas) {
    KeyRows rows;
    bool inKeys = false;
    for (const auto& text : canvas.texts) {
        if (text.text == "Ключи:") {
            ++rows.titles;
            inKeys = true;
        } else if (text.text.rfind("Дата печати:", 0) == 0) {
            inKeys = false;
        } else if (inKeys && text.text == "№") {
            ++rows.tables;
        } else if (inKeys && text.x == (RecordingCanvas::kCharacter + 2) / 4 &&
                   (text.text == "..." || std::isdigit(static_cast<unsigned char>(text.text[0])))) {
            rows.numbers.push_back(text.text);
            rows.pages.push_back(text.page);
        }
    }
    return rows;
}

std::string Number(int k) {
    std::string text = std::to_string(k);
    return std::string(3 - text.size(), '0') + text;
}

TEST_F(FormTest, RunsOfEqualKeysPrintTheirEndsAndOneRowOfDots) {
    Use(5);
    // Keys 1-3 alike, 4-5 alike, 6-9 alike, the rest empty.
    for (int k = 1; k <= 9; ++k) {
        config_.SetKeyName(k, k <= 3 ? "A" : k <= 5 ? "B" : "C");
    }
    const KeyRows rows = PrintedKeyRows(Print());
    const std::vector<std::string> expected = {"001", "...", "003", "004", "005", "006",
                                               "...", "009", "010", "...", "250"};
    EXPECT_EQ(rows.numbers, expected);
    EXPECT_EQ(rows.titles, 1);
}

TEST_F(FormTest, RunsCompareCodesAndPartitionsToo) {
    Use(5);
    config_.SetKeyCode(2, "111111111111");
    model::PartitionSet partitions;
    partitions.set(2);
    config_.SetKeyPartitions(4, partitions);
    const KeyRows rows = PrintedKeyRows(Print());
    const std::vector<std::string> expected = {"001", "002", "003", "004", "005", "...", "250"};
    EXPECT_EQ(rows.numbers, expected);
}

// Keys over several pages: every table as long as its page allows, at least one key, the title
// on the first one only, and the runs closed at each table's own bounds.
TEST_F(FormTest, KeysContinueOnNewPagesWithTheirRunsClosedAtEachTable) {
    Use(5);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        config_.SetKeyName(k, k % 2 == 0 ? "K0" : "K1");  // no two neighbours alike
    }
    const int height = 700;
    const RecordingCanvas canvas = Print(height);
    const KeyRows rows = PrintedKeyRows(canvas);
    ASSERT_EQ(rows.numbers.size(), 250u);
    for (int k = 1; k <= 250; ++k) {
        ASSERT_EQ(rows.numbers[k - 1], Number(k));
    }
    EXPECT_EQ(rows.titles, 1);
    EXPECT_GT(rows.tables, 1);
    for (const auto& text : canvas.texts) {
        ASSERT_LT(text.y, height);
    }
    // A full page of keys: header plus rows fill the page below its top.
    const int perPage = (height - 1) / RecordingCanvas::kRow - 1;
    EXPECT_EQ(std::count(rows.pages.begin(), rows.pages.end(), rows.pages.back() - 1), perPage);
}

TEST_F(FormTest, AllEqualKeysSplitOverPagesStillShowEachTablesLastKey) {
    Use(5);
    const RecordingCanvas canvas = Print(700);
    const KeyRows rows = PrintedKeyRows(canvas);
    // Each table: its first key, "...", its last key; so every table ends with a number.
    ASSERT_FALSE(rows.numbers.empty());
    EXPECT_EQ(rows.numbers.back(), "250");
    for (std::size_t i = 1; i < rows.numbers.size(); ++i) {
        if (rows.pages[i] != rows.pages[i - 1]) {
            EXPECT_NE(rows.numbers[i - 1], "...");
            EXPECT_NE(rows.numbers[i], "...");
        }
    }
}

TEST_F(FormTest, APageTooShortForAnyKeyStillEndsWithOneKeyPerTable) {
    Use(1);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        config_.SetKeyName(k, k % 2 == 0 ? "K0" : "K1");
    }
    // Room for the header row only: each table takes one key and runs past the bottom.
    const RecordingCanvas canvas = Print(2 * RecordingCanvas::kRow);
    const KeyRows rows = PrintedKeyRows(canvas);
    ASSERT_EQ(rows.numbers.size(), static_cast<std::size_t>(model::KeyCount()));
    EXPECT_EQ(rows.tables, model::KeyCount());
    EXPECT_EQ(rows.numbers.back(), Number(model::KeyCount()));
}

TEST_F(FormTest, KeysTableNamesTheTypeAndThePartitions) {
    Use(5);
    config_.SetKeyName(1, Cp("Склад"));
    config_.SetKeyMarker(1, 2);
    model::PartitionSet partitions;
    for (int p : {1, 3, 4, 5}) {
        partitions.set(p);
    }
    config_.SetKeyPartitions(1, partitions);
    const std::vector<KeyEntry> keys = ReadKeys(config_);
    const RTable table = KeysTable(config_, keys, 1, 2, true, options_);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[2][0].Text, "001");
    EXPECT_EQ(table[2][1].Text, Cp("Склад"));
    EXPECT_EQ(table[2][2].Text, Cp("Патруль"));
    EXPECT_EQ(table[2][4].Text, "1,3-5");
    EXPECT_EQ(ColumnCharacters(table), 78);
}

}  // namespace
}  // namespace zorvel::window::print::testing

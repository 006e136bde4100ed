/*
 * Tests KeyReferenceText, a per-model reference that gives a key table, the tables of type codes
 * and closing rules. ReferenceLines sets the model, splits the CP1251 text at CR LF and converts
 * each line to UTF-8 for comparison. Section gets a table's rows by finding its title and skipping
 * the title and the column line that follows. It stops at a dashed or equals rule. The tests check
 * exact lines, row counts, and which sections a model has.
 */
#include "files/key_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

// The reference of a model as UTF-8 lines; every line must have ended with CR LF.
std::vector<std::string> ReferenceLines(model::ModelNumber m) {
    // The text depends on the current model, which is restored when this function returns.
    const model::ScopedCurrentModel current(m);
    const std::string text = KeyReferenceText();
    // The loop below only collects text that is followed by CR LF, so an unterminated last line
    // would be lost without this check.
    EXPECT_TRUE(text.ends_with("\r\n"));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next CR LF and resumes two bytes past it.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        // A lone CR or LF inside a line would be a line end that does not match the others.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(text::Cp1251ToUtf8(line));
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of a section between its column line and the next rule.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& head) {
    auto at = std::find(lines.begin(), lines.end(), head);
    EXPECT_NE(at, lines.end()) << head;
    std::vector<std::string> rows;
    // Adding 2 skips the title and its column line. Rows end at a line starting with "---" or
    // "===", or at the end of the text.
    for (at += 2; at < lines.end() && !at->starts_with("---") && !at->starts_with("==="); ++at) {
        rows.push_back(*at);
    }
    return rows;
}

// Rules are 110 characters wide.
const std::string kDashes(110, '-');
const std::string kEquals(110, '=');

TEST(KeyReference, Model14HeadKeyTableAndRules) {
    const auto lines = ReferenceLines(14);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Таблица ключей устройства:Зорвел-M14(CRY:=\"Зорвел-F10\")");
    EXPECT_EQ(lines[1], kDashes);
    EXPECT_EQ(lines[10], "   DIG+ - список чиел, разделенных запятыми");
    EXPECT_EQ(lines[14], "");

    // Comments go through %-22s: short ones are padded, long ones follow the last number.
    EXPECT_TRUE(Has(lines,
                    "Zorvel,   0,   0, STR+,    0,    0,    0, --- ,    0,    0,    0; Версия "
                    "устройства   "));
    EXPECT_TRUE(Has(lines,
                    "la,   1,   4, STR ,    0,    0,    0, --- ,    0,    0,    0; Имя ШЛ (4 шл)  "
                    "     "));
    EXPECT_TRUE(Has(lines,
                    "lm,   1,   4, DIG ,    1,    7,   16, DIG ,    0,   90,  180; Режим работы ШЛ "
                    "(4 шл)"));
    EXPECT_TRUE(Has(lines,
                    "lb,   5, 128, STR ,    0,    0,    0, --- ,    0,    0,    0; Имя ШЛ (5-128 "
                    "шл)   "));
    EXPECT_TRUE(Has(lines,
                    "lr,   5, 128, DIG ,    1,    7,   16, DIG ,    0,   90,  180; Режим работы ШЛ "
                    "ЕСОП (6-128 шл)"));
    EXPECT_TRUE(Has(lines,
                    "ЮЧ| min| max|тип_1|  min|  def|  max|тип_2|  min|  def|  max| примечания    "
                    "       "));

    // Model 14: relay types for SMS control (no fire types), the SMS list, no data dialing.
    const auto relays = Section(lines, "Описание типов реле:");
    // Seven rows run from code 0 to code 10, so not every code in that range is listed.
    ASSERT_EQ(relays.size(), 7u);
    EXPECT_EQ(relays.front(), "  0,\"управление SMS\"");
    EXPECT_EQ(relays.back(), " 10,\"ЗАМОК\"");
    EXPECT_EQ(Section(lines, "Описание типов SMS-телефонов:").back(), "  8,\"НИЗКИЙ БАЛАНС\"");
    // Model 14 has the SMS table but no GSM table.
    EXPECT_FALSE(Has(lines, "Описание типов GSM-телефонов:"));

    const auto closing = std::find(lines.begin(), lines.end(), "Несистемные ограничения:");
    ASSERT_NE(closing, lines.end());
    EXPECT_EQ(*(closing - 1), kEquals);
    // The count includes the heading itself, so four lines follow it, the last being rule 4.
    EXPECT_EQ(lines.end() - closing, 5);
    EXPECT_EQ(lines.back(),
              "4.Для раздела со шлейфом режима \"управление\" (\"lm.1\"=15) недопустимо задание "
              "ключей в который может входить раздел (\"us\")");
}

TEST(KeyReference, Model22HasFifteenLoopTypesAndNoGsmOrSms) {
    const auto lines = ReferenceLines(22);
    const auto loops = Section(lines, "Описание типов шлейфов:");
    // Model 22 has 15 loop types and 11 relay types.
    ASSERT_EQ(loops.size(), 15u);
    EXPECT_EQ(loops.front(), "  7,\"не используется\"");
    EXPECT_EQ(loops[2], " 16,\"охранный с фикс.задержкой (вход/выход)\"");
    EXPECT_EQ(Section(lines, "Описание типов реле:").size(), 11u);
    EXPECT_FALSE(Has(lines, "Описание типов GSM-телефонов:"));
    EXPECT_FALSE(Has(lines, "Описание типов SMS-телефонов:"));
    // The key table lists only keys the model has.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("sn,"); }));
}

TEST(KeyReference, GsmSectionListsThePhoneTypesOfEveryDataMode) {
    const auto lines = ReferenceLines(1);
    const auto gsm = std::find(lines.begin(), lines.end(), "Описание типов GSM-телефонов:");
    ASSERT_NE(gsm, lines.end());
    EXPECT_EQ(*(gsm + 1), "Код+ Режим   ,Описание");
    const auto types = Section(lines, "Описание типов GSM-телефонов:");
    // Rows are grouped by mode: rows 0 to 7 are mode 0, rows 8 to 15 mode 1, and rows 16 to 23
    // mode 2. For example, row 9 is code 1 in mode 1 and row 20 is code 4 in mode 2.
    ASSERT_EQ(types.size(), 24u);  // eight types in each of three data modes
    EXPECT_EQ(types[0], "  0+ 0       ,\"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ\"");
    EXPECT_EQ(types[1], "  1+ 0       ,\"ТРЕВОЖНЫЕ (дозвон c соединением: CSD)\"");
    EXPECT_EQ(types[9], "  1+ 1       ,\"ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD)\"");
    EXPECT_EQ(types[20], "  4+ 2       ,\"ТРЕВ. (ГОЛОС), прочие - инорируются\"");
    EXPECT_EQ(types[23], "  7+ 2       ,\"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)\"");
    // The commas line up with the heading's, counted in characters of the file.
    EXPECT_EQ(text::Utf8ToCp1251(types[0]).find(','), text::Utf8ToCp1251(*(gsm + 1)).find(','));
    // The GSM table ends with a dashed rule, a blank line and another dashed rule just before the
    // SMS title.
    const auto end = std::find(gsm, lines.end(), "Описание типов SMS-телефонов:");
    EXPECT_EQ(*(end - 3), kDashes);
    EXPECT_EQ(*(end - 2), "");
    EXPECT_EQ(*(end - 1), kDashes);
}

TEST(KeyReference, GsmSectionOfModel18ListsItsFiveTypes) {
    const auto types = Section(ReferenceLines(18), "Описание типов GSM-телефонов:");
    // Five codes in three modes give 15 rows; rows 2 to 4 are codes 2, 4 and 7 of mode 0.
    ASSERT_EQ(types.size(), 15u);
    EXPECT_EQ(types[2], "  2+ 0       ,\"ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:CSD, служебные:CSD)\"");
    EXPECT_EQ(types[3], "  4+ 0       ,\"ВСЕ (дозвон c соединением: CSD)\"");
    EXPECT_EQ(types[4], "  7+ 0       ,\"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)\"");
}

TEST(KeyReference, FileNameIsTheMenuText) {
    const model::ScopedCurrentModel current(14);
    // The name is the model's menu text with ".txt" added, in CP1251.
    EXPECT_EQ(text::Cp1251ToUtf8(KeyReferenceFileName()), "Зорвел-M14.txt");
}

}  // namespace
}  // namespace zorvel::files

/*
 * Checks the four option tables (SMS mode, loop type, relay type, key type). It covers which
 * records each device model offers and in what order, how list positions and stored codes lead to
 * records, and each record's code, colours, name and "name|hint" text. A record is a row of a
 * table, and its code is the value stored for it; the two differ for several rows, such as SmsMode
 * record 5 with code 8. OptionCount, OptionRecordAt and OptionRecordOfCode are called under a
 * fixed model. The per-record lookups are tested here without fixing one.
 */
#include "model/options/option_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

std::string Utf8(const std::string& cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

// Reads the records at list positions 1..OptionCount(table) for the current model, in list order.
std::vector<int> OfferedRecords(OptionTable table) {
    std::vector<int> records;
    for (int n = 1; n <= OptionCount(table); ++n)
        records.push_back(OptionRecordAt(table, n));
    return records;
}

// Which records each model is offered, in list order; every model 1..24 is in exactly one group.
struct OfferCase {
    OptionTable table;
    // The models that share the record list below.
    std::vector<int> models;
    // The expected records in list order; an empty list means the table offers nothing on those
    // models.
    std::vector<int> records;
};

// Inclusive on both ends, so Range(1, 9) gives nine models.
std::vector<int> Range(int first, int last) {
    std::vector<int> models;
    for (int m = first; m <= last; ++m)
        models.push_back(m);
    return models;
}

// Takes a by value so it can append to it and return it; Join(Range(1, 9), {21}) gives 1..9 and
// 21.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built once on the first call. For each table, the groups must cover every model from kFirstModel
// to kLastModel exactly once. Relay lists on models 22-24 begin with record 0, while other relay
// lists begin with record 1.
const std::vector<OfferCase>& OfferCases() {
    static const std::vector<OfferCase> cases = {
        {OptionTable::SmsMode, Join(Join(Range(1, 9), Range(11, 17)), {21}), {0, 1, 2, 3, 4, 5}},
        {OptionTable::SmsMode, Range(18, 20), {0, 1, 4, 5}},
        {OptionTable::SmsMode, Join({10}, Range(22, 24)), {}},
        {OptionTable::LoopType,
         Join(Range(1, 9), Range(22, 24)),
         {7, 1, 15, 2, 3, 4, 5, 6, 13, 14, 8, 9, 10, 11, 12}},
        {OptionTable::LoopType, Join(Range(10, 17), {21}), {7, 1, 15, 2, 3, 4, 5, 6, 13, 14}},
        {OptionTable::LoopType, Range(18, 20), {7, 6, 13}},
        {OptionTable::RelayType, Range(1, 9), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {OptionTable::RelayType, Join(Range(10, 14), {21}), {1, 2, 3, 4, 5, 6, 11}},
        {OptionTable::RelayType, Range(15, 20), {}},
        {OptionTable::RelayType, Range(22, 24), {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {OptionTable::KeyType, Join(Range(1, 17), Range(21, 24)), {1, 2, 3}},
        {OptionTable::KeyType, Range(18, 20), {4, 3}},
    };
    return cases;
}

TEST(OptionTables, EveryModelIsOfferedItsRecordsInListOrder) {
    for (const OptionTable table : {OptionTable::SmsMode, OptionTable::LoopType,
                                    OptionTable::RelayType, OptionTable::KeyType}) {
        for (int model = kFirstModel; model <= kLastModel; ++model) {
            // Counts how many groups of this table name the model; a model missing from every
            // group, or named twice, fails the check after the loop.
            int groups = 0;
            for (const OfferCase& c : OfferCases()) {
                if (c.table != table)
                    continue;
                for (const int m : c.models) {
                    if (m != model)
                        continue;
                    ++groups;
                    // The model is fixed only inside the matching group, so each comparison uses
                    // that model's own list.
                    ScopedCurrentModel current(static_cast<ModelNumber>(model));
                    EXPECT_EQ(OfferedRecords(table), c.records)
                        << "table " << static_cast<int>(table) << ", model " << model;
                }
            }
            EXPECT_EQ(groups, 1) << "table " << static_cast<int>(table) << ", model " << model;
        }
    }
}

TEST(OptionTables, LoopTypesOfferedByName) {
    {
        // Model 18 lists only three loop records, 7, 6 and 13, in that order.
        ScopedCurrentModel current(18);
        std::vector<std::string> names;
        for (int n = 1; n <= OptionCount(OptionTable::LoopType); ++n) {
            names.push_back(
                Utf8(OptionName(OptionTable::LoopType, OptionRecordAt(OptionTable::LoopType, n))));
        }
        EXPECT_EQ(names,
                  (std::vector<std::string>{"не используется", "Тревожный (КТС)", "ПАТРУЛЬ"}));
    }
    ScopedCurrentModel current(5);
    // ASSERT ends the test here if the length differs, before positions 2, 3 and 15 are read.
    ASSERT_EQ(OptionCount(OptionTable::LoopType), 15);
    EXPECT_EQ(Utf8(OptionName(OptionTable::LoopType, OptionRecordAt(OptionTable::LoopType, 2))),
              "охранный с задержкой (вход/выход)");
    EXPECT_EQ(Utf8(OptionName(OptionTable::LoopType, OptionRecordAt(OptionTable::LoopType, 3))),
              "охранный с фикс.задержкой (вход/выход)");
    EXPECT_EQ(Utf8(OptionName(OptionTable::LoopType, OptionRecordAt(OptionTable::LoopType, 15))),
              "пожарный тип 2+контрольный сброс");
}

TEST(OptionTables, PositionsOutsideTheListGiveRecordZero) {
    ScopedCurrentModel current(18);
    // Position 0, negative positions and positions past the count all give record 0 rather than
    // failing; position 3 is the last one on model 18.
    EXPECT_EQ(OptionRecordAt(OptionTable::LoopType, 0), 0);
    EXPECT_EQ(OptionRecordAt(OptionTable::LoopType, -1), 0);
    EXPECT_EQ(OptionRecordAt(OptionTable::LoopType, 3), 13);
    EXPECT_EQ(OptionRecordAt(OptionTable::LoopType, 4), 0);
    EXPECT_EQ(OptionRecordAt(OptionTable::RelayType, 1), 0);  // model 18 has no relays
}

struct CodeCase {
    ModelNumber model;
    OptionTable table;
    int code;
    int record;
};

TEST(OptionTables, RecordOfCodeLooksOnlyAtOfferedRecords) {
    // Only the current model's offered records are searched for the code. So loop code 16 finds
    // record 15 on model 5, while code 13 finds nothing because record 13 stores 14. Key code 0
    // finds record 4 on model 18 but record 1 on model 5. A result of 0 means no match, and it
    // cannot be told apart from a match on record 0.
    const CodeCase cases[] = {
        {12, OptionTable::SmsMode, 3, 3},
        {18, OptionTable::SmsMode, 3, 0},  // mode 3 is not offered there
        {20, OptionTable::SmsMode, 8, 5},
        {12, OptionTable::SmsMode, 5, 0},  // no such code
        {5, OptionTable::LoopType, 16, 15},
        {5, OptionTable::LoopType, 14, 13},
        {12, OptionTable::LoopType, 8, 0},  // fire loops are not offered on model 12
        {5, OptionTable::LoopType, 13, 0},
        {23, OptionTable::RelayType, 0, 0},
        {5, OptionTable::RelayType, 0, 1},
        {10, OptionTable::RelayType, 0, 1},
        {5, OptionTable::RelayType, 10, 11},
        {12, OptionTable::RelayType, 7, 0},
        {5, OptionTable::KeyType, 0, 1},
        {18, OptionTable::KeyType, 0, 4},
        {18, OptionTable::KeyType, 1, 0},
        {18, OptionTable::KeyType, 2, 3},
        {5, OptionTable::KeyType, 2, 3},
    };
    for (const CodeCase& c : cases) {
        ScopedCurrentModel current(c.model);
        EXPECT_EQ(OptionRecordOfCode(c.table, c.code), c.record)
            << "table " << static_cast<int>(c.table) << ", model " << int{c.model} << ", code "
            << c.code;
    }
}

TEST(OptionTables, RelayCodeZeroReadsByModel) {
    for (int model : {1, 9, 10, 14, 21, 22, 24}) {
        ScopedCurrentModel current(static_cast<ModelNumber>(model));
        // Code 0 leads to record 0 on models 22 and above and to record 1 below them, so the name
        // read back changes at model 22.
        const OptionRecord record = OptionRecordOfCode(OptionTable::RelayType, 0);
        EXPECT_EQ(Utf8(OptionName(OptionTable::RelayType, record)),
                  model >= 22 ? "не используется" : "управление SMS")
            << "model " << model;
    }
}

struct RecordCase {
    OptionTable table;
    OptionRecord record;
    int code;
    OptionColour background;
    const char* name;
};

TEST(OptionTables, RecordCodesColoursAndNames) {
    // Record and code are equal for the low SmsMode and LoopType rows but drift apart later.
    // SmsMode 5 stores 8, LoopType 13 and 15 store 14 and 16, the relay records shown store record
    // - 1, and KeyType record 4 stores 0. The text colour is the window text colour for every case
    // listed.
    const RecordCase cases[] = {
        {OptionTable::SmsMode, 0, 0, kWindowColour, "НЕ ИСПОЛЬЗУЕТСЯ"},
        {OptionTable::SmsMode, 3, 3, kLightGreen, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ"},
        {OptionTable::SmsMode, 4, 4, kLightRed, "ВСЕ"},
        {OptionTable::SmsMode, 5, 8, kLightBlue, "НИЗКИЙ БАЛАНС"},
        {OptionTable::LoopType, 0, 0, kWindowColour, ""},
        {OptionTable::LoopType, 6, 6, kLightGreen, "Тревожный (КТС)"},
        {OptionTable::LoopType, 7, 7, kWindowColour, "не используется"},
        {OptionTable::LoopType, 12, 12, kLightRed, "пожарный тип 2+контрольный сброс"},
        {OptionTable::LoopType, 13, 14, kLightBlue, "ПАТРУЛЬ"},
        {OptionTable::LoopType, 15, 16, kLightGreen, "охранный с фикс.задержкой (вход/выход)"},
        {OptionTable::RelayType, 1, 0, kWindowColour, "управление SMS"},
        {OptionTable::RelayType, 6, 5, kLightGreen, "СИРЕНА-2(охрана)"},
        {OptionTable::RelayType, 7, 6, kLightRed, "ПЦН(пожар)"},
        {OptionTable::RelayType, 11, 10, kLightBlue, "ЗАМОК"},
        {OptionTable::KeyType, 0, 0, kWindowColour, "   Постановка/снятие   "},
        {OptionTable::KeyType, 2, 1, kLightRed, "Принуждение"},
        {OptionTable::KeyType, 4, 0, kLightRed, "Сброс КТС"},
    };
    for (const RecordCase& c : cases) {
        // The trace labels all four expectations below with the table and record of the case.
        SCOPED_TRACE(::testing::Message()
                     << "table " << static_cast<int>(c.table) << ", record " << int{c.record});
        EXPECT_EQ(OptionCode(c.table, c.record), c.code);
        EXPECT_EQ(OptionBackground(c.table, c.record), c.background);
        EXPECT_EQ(OptionTextColour(c.table, c.record), kWindowTextColour);
        EXPECT_EQ(Utf8(OptionName(c.table, c.record)), c.name);
    }
}

TEST(OptionTables, ColoursAreTheNamedRgbValues) {
    EXPECT_EQ(kLightRed, (OptionColour{OptionColour::Kind::Rgb, 255, 170, 170}));
    EXPECT_EQ(kLightBlue, (OptionColour{OptionColour::Kind::Rgb, 170, 170, 255}));
    EXPECT_EQ(kLightGreen, (OptionColour{OptionColour::Kind::Rgb, 113, 255, 113}));
    EXPECT_EQ(kLightCyan, (OptionColour{OptionColour::Kind::Rgb, 187, 255, 255}));
    // The two window colours are not RGB values here; the test only requires them to differ.
    EXPECT_NE(kWindowColour, kWindowTextColour);
}

TEST(OptionTables, TextIsNameBarAndHintLinesJoinedByCarriageReturns) {
    // OptionText returns CP1251, so this expectation converts the literal to CP1251 instead of
    // converting the result to UTF-8.
    EXPECT_EQ(OptionText(OptionTable::SmsMode, 4),
              text::Utf8ToCp1251("ВСЕ|Передаются все сообщения при возникновении любых событий"));
    EXPECT_EQ(Utf8(OptionText(OptionTable::SmsMode, 1)),
              "ТРЕВОЖНЫЕ|Передается сообщение при возникновении всех типов тревожных событий:\r"
              "(ТРЕВОГА, ВЗЛОМ, НЕИСПРАВНОСТЬ, ПОЖАР, ПОДБОР и т.п.)");
    EXPECT_EQ(Utf8(OptionText(OptionTable::LoopType, 6)),
              "Тревожный (КТС)|- контролируется при любом состоянии раздела\r"
              "- при нарушении формируется событие \"ТРЕВОГА (КТС)\"\r"
              "- число тревожных сообщений не ограничено");
    EXPECT_EQ(Utf8(OptionText(OptionTable::RelayType, 4)),
              "ЛАМПА(охрана)|В состоянии \"Снят\" реле ВЫКЛЮЧЕНО.\r"
              "В состоянии \"Взят\" реле ВКЛЮЧЕНО.\r"
              "При нарушении ОХРАННОГО шлейфа реле\r"
              "ПЕРЕКЛЮЧАЕТСЯ (с периодом 1 сек.)\r"
              "ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ");
    EXPECT_EQ(Utf8(OptionText(OptionTable::KeyType, 0)),
              "   Постановка/снятие   |?????????????????");
    // LoopType record 0 has an empty name and hint, so its text is just the bar.
    EXPECT_EQ(OptionText(OptionTable::LoopType, 0), "|");
}

TEST(OptionTables, RecordsBeyondTheTableAreNeutral) {
    // Records past the end of each table give code 0, the window colour and empty strings, even
    // record 255.
    EXPECT_EQ(OptionCode(OptionTable::SmsMode, 6), 0);
    EXPECT_EQ(OptionCode(OptionTable::LoopType, 16), 0);
    EXPECT_EQ(OptionBackground(OptionTable::RelayType, 12), kWindowColour);
    EXPECT_EQ(OptionText(OptionTable::KeyType, 5), "");
    EXPECT_EQ(OptionName(OptionTable::KeyType, 255), "");
    EXPECT_EQ(KeyTypeShortName(5), "");
}

TEST(OptionTables, KeyTypeShortNames) {
    // Record 0 has no short name even though its full name is set; records 1, 3 and 4 have one,
    // and record 5 is past the table.
    EXPECT_EQ(KeyTypeShortName(0), "");
    EXPECT_EQ(Utf8(KeyTypeShortName(1)), "Постановка/Снятие");
    EXPECT_EQ(Utf8(KeyTypeShortName(3)), "Патруль");
    EXPECT_EQ(Utf8(KeyTypeShortName(4)), "Сброс КТС");
}

}  // namespace
}  // namespace zorvel::model

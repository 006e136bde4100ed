/*
 * Checks the radio sensor type list, which sensor types each loop type code accepts, and the
 * expander type texts and colours. RadioTypeCodeAt takes a row: rows 1..kRadioTypeCount hold the
 * codes, and the rows just outside give 0. Texts and compatibility are then looked up by code.
 * Compatibility depends on the current model, because a loop code the model does not offer accepts
 * any sensor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/current_model.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

TEST(RadioTypes, CodesByRowAndTextsByCode) {
    std::vector<int> codes;
    // Reads one row past each end. Row 1 is the real type code 0, so it matches the 0 returned for
    // row 0 and for the row after the last (19 codes in rows 1..19).
    for (int i = 0; i <= kRadioTypeCount + 1; ++i)
        codes.push_back(RadioTypeCodeAt(i));
    EXPECT_EQ(codes, (std::vector<int>{0,  0,  10, 9,  11, 12, 13, 14,  15,    16, 19,
                                       20, 40, 41, 42, 43, 47, 79, 235, 10002, 0}));
    // Code 0 is a real type with its own text, while a code that is not listed, such as 1, gives
    // an empty string.
    EXPECT_EQ(text::Cp1251ToUtf8(RadioTypeText(0)), "---|датчик не задан");
    EXPECT_EQ(text::Cp1251ToUtf8(RadioTypeText(10002)), "Радиобрелок|Обучен радиобрелок");
    EXPECT_EQ(text::Cp1251ToUtf8(RadioTypeText(10)),
              "АК \"Астра-6131 старый РК\"|Акустический датчик разбития стекла");
    EXPECT_EQ(text::Cp1251ToUtf8(RadioTypeText(42)), "ИПР\"Астра-4511\"|Ручной пожарный датчик ");
    EXPECT_EQ(RadioTypeText(1), "");
}

TEST(RadioTypes, RadioCompatibleByLoopType) {
    ScopedCurrentModel current(9);
    struct Case {
        int loopCode;
        std::vector<int> sensors;
    };
    // The sensor types each loop type code accepts, out of every radio type.
    const Case cases[] = {
        {0, {0, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 40, 41, 42, 43, 47, 79, 235, 10002}},
        {7, {0, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 40, 41, 42, 43, 47, 79, 235, 10002}},
        {1, {11, 12, 13}},
        {5, {11, 12, 13}},
        {16, {11, 12, 13}},
        {2, {}},
        {3, {9, 10, 11, 12, 13, 16}},
        {4, {}},
        {6, {14, 19, 20}},
        {8, {40, 41}},
        {9, {}},
        {10, {42, 43}},
        {11, {}},
        {14, {11}},
        {15, {}},
    };
    // Loop codes 0 and 7 accept every radio type, code 0 included, while codes 2, 4, 9, 11 and 15
    // accept none.
    for (const Case& c : cases) {
        std::vector<int> accepted;
        // The loop starts at row 1, so row 0's fallback value of 0 is not counted as a second code
        // 0.
        for (int i = 1; i <= kRadioTypeCount; ++i) {
            if (RadioCompatible(c.loopCode, RadioTypeCodeAt(i)))
                accepted.push_back(RadioTypeCodeAt(i));
        }
        // Sorting makes the comparison independent of row order in the type list.
        std::sort(accepted.begin(), accepted.end());
        EXPECT_EQ(accepted, c.sensors) << "loop code " << c.loopCode;
    }
}

TEST(RadioTypes, ALoopCodeTheModelDoesNotOfferAcceptsAnySensor) {
    ScopedCurrentModel current(18);  // fire loops are not offered here
    // Fire loop 8 accepts code 12 here, though on model 9 it accepts only 40 and 41; the unknown
    // loop code 99 also accepts anything.
    EXPECT_TRUE(RadioCompatible(8, 12));
    EXPECT_TRUE(RadioCompatible(2, 11));
    EXPECT_TRUE(RadioCompatible(99, 11));
    EXPECT_FALSE(RadioCompatible(6, 12));  // offered loop types keep their rule
    EXPECT_TRUE(RadioCompatible(6, 14));
}

TEST(ExpanderTypes, TextsOnTheExpanderModelOnly) {
    {
        // Codes 0..11 have texts while model 14 is current; code 12 and -1 give empty strings, and
        // model 12 gives none at all.
        ScopedCurrentModel current(14);
        EXPECT_EQ(text::Cp1251ToUtf8(ExpanderTypeTextOfCode(0)),
                  "не подключен|расширитель не подключен");
        EXPECT_EQ(text::Cp1251ToUtf8(ExpanderTypeTextOfCode(5)), "УВС-4|УВС с индикацией 4 шлейфа");
        EXPECT_EQ(text::Cp1251ToUtf8(ExpanderTypeTextOfCode(11)),
                  "пожарный извещатель|пожарный извещатель (расширитель на 1 пожарный ШС)");
        EXPECT_EQ(ExpanderTypeTextOfCode(12), "");
        EXPECT_EQ(ExpanderTypeTextOfCode(-1), "");
    }
    ScopedCurrentModel current(12);
    EXPECT_EQ(ExpanderTypeTextOfCode(5), "");
}

TEST(ExpanderTypes, Colours) {
    // The boundaries tested are 1..4 and 10 light blue, 5..9 light green and 11 light red. Code 0
    // and anything outside 0..11 get the window colour.
    const std::pair<int, OptionColour> cases[] = {
        {-1, kWindowColour}, {0, kWindowColour}, {1, kLightBlue},
        {4, kLightBlue},     {5, kLightGreen},   {9, kLightGreen},
        {10, kLightBlue},    {11, kLightRed},    {12, kWindowColour},
    };
    for (const auto& [code, colour] : cases) {
        EXPECT_EQ(ExpanderTypeColour(code), colour) << "code " << code;
    }
}

}  // namespace
}  // namespace zorvel::model

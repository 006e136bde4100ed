/*
 * Checks the GSM option lookups for the current model: the phone-type codes each data mode lists,
 * data-mode codes with their stored values and list positions, names, hint texts and colours, and
 * the CSD protocol names. Codes are 1-based, and the stored value is the code minus one.
 * Out-of-range input yields 0, -1, the count, or a fallback code, depending on the function. Each
 * test fixes the model with ScopedCurrentModel before any lookup.
 */
#include "model/options/gsm_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// Converts a CP1251 result to UTF-8 so it can be compared with the literal text in the tests.
std::string Utf8(const std::string& cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

// Collects the codes that a data mode lists at positions 1..GsmPhoneTypeCount(mode), in list
// order.
std::vector<int> OfferedTypes(int mode) {
    std::vector<int> codes;
    for (int n = 1; n <= GsmPhoneTypeCount(mode); ++n) {
        codes.push_back(GsmPhoneTypeAt(mode, n));
    }
    return codes;
}

TEST(GsmOptions, PhoneTypesOfferedByModel) {
    const struct {
        ModelNumber model;
        std::vector<int> codes;
        int dataModes;
    } cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, 3},  {12, {1, 2, 3, 4, 5, 6, 7, 8}, 3},
        {18, {1, 2, 3, 5, 8}, 3},          {20, {1, 2, 3, 5, 8}, 3},
        {21, {1, 2, 3, 4, 5, 6, 7, 8}, 3}, {22, {}, 0},
    };
    // Models 18 and 20 drop types 4, 6 and 7, and model 22 lists neither types nor data modes. All
    // three data modes list the same codes on every model shown.
    for (const auto& c : cases) {
        const ScopedCurrentModel current(c.model);
        for (int mode = 1; mode <= 3; ++mode) {
            EXPECT_EQ(OfferedTypes(mode), c.codes) << int(c.model) << " mode " << mode;
        }
        EXPECT_EQ(GsmDataModeCount(), c.dataModes) << int(c.model);
        // Position 9 lies past all eight types, yet it still yields code 1, even on model 22 where
        // nothing is listed.
        EXPECT_EQ(GsmPhoneTypeAt(1, 9), 1);  // beyond the list
    }
}

TEST(GsmOptions, DataModesByValueAndPosition) {
    const ScopedCurrentModel current(5);
    // The code is the value plus 1: value 0 is code 1 at position 0, and value 2 is code 3 at
    // position 2. GsmDataModePosition is 0-based, while GsmDataModeAt takes 1-based positions.
    for (int value = 0; value <= 2; ++value) {
        const int code = GsmDataModeOfValue(value);
        EXPECT_EQ(code, value + 1);
        EXPECT_EQ(GsmDataModeValue(code), value);
        EXPECT_EQ(GsmDataModePosition(code), value);
        EXPECT_EQ(GsmDataModeAt(value + 1), code);
    }
    // The unknown value 3 gives code 0. Code 0 gives value -1 and position 3, which equals the
    // count. Position 4 gives code 0.
    EXPECT_EQ(GsmDataModeOfValue(3), 0);
    EXPECT_EQ(GsmDataModePosition(0), 3);  // not offered: the count
    EXPECT_EQ(GsmDataModeAt(4), 0);
    EXPECT_EQ(GsmDataModeValue(0), -1);
    // The data-mode text has an empty hint after the bar.
    EXPECT_EQ(Utf8(GsmDataModeText(2)),
              "Звонок без соединения (ГОЛОС), затем с соединением (CSD)|");
    EXPECT_EQ(GsmDataModeText(0), "");
}

TEST(GsmOptions, PhoneTypeNamesFollowTheDataModeAndKeepTheirValue) {
    const ScopedCurrentModel current(1);
    // The same phone-type code gets a different name under each data mode, and mode 0 reads as
    // mode 1.
    EXPECT_EQ(Utf8(GsmPhoneTypeName(1, 5)), "ВСЕ (дозвон c соединением: CSD)");
    EXPECT_EQ(Utf8(GsmPhoneTypeName(3, 5)), "ТРЕВ. (ГОЛОС), прочие - инорируются");
    EXPECT_EQ(Utf8(GsmPhoneTypeName(0, 5)), "ВСЕ (дозвон c соединением: CSD)");  // as mode 1
    EXPECT_EQ(Utf8(GsmPhoneTypeName(2, 6)), "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)");
    EXPECT_EQ(Utf8(GsmPhoneTypeText(2, 2)),
              "ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD)|Передаются только тревожные сообщения "
              "(ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r- cообщения передаются без соединения, а затем с "
              "соединенем по каналу CSD.");
    // Code 0 gets a placeholder name instead of an empty string.
    EXPECT_EQ(Utf8(GsmPhoneTypeName(1, 0)), "не допустимый");
    // For every mode 0..3 and code 1..8, the value is code - 1 and maps back to the same code.
    // Outside that range, code 0 gives -1 and value 8 falls back to code 1.
    for (int mode = 0; mode <= 3; ++mode) {
        for (int code = 1; code <= 8; ++code) {
            EXPECT_EQ(GsmPhoneTypeValue(mode, code), code - 1);
            EXPECT_EQ(GsmPhoneTypeOfValue(mode, code - 1), code);
        }
    }
    EXPECT_EQ(GsmPhoneTypeValue(1, 0), -1);
    EXPECT_EQ(GsmPhoneTypeOfValue(1, 8), 1);
}

TEST(GsmOptions, StoredTypesTheModelDoesNotOfferReadAsUnused) {
    const ScopedCurrentModel current(18);
    // On model 18, the stored values 3 and 5 (codes 4 and 6) are not offered and read back as code
    // 1, while value 7 (code 8) keeps its code.
    EXPECT_EQ(GsmPhoneTypeOfValue(1, 3), 1);
    EXPECT_EQ(GsmPhoneTypeOfValue(1, 5), 1);
    EXPECT_EQ(GsmPhoneTypeOfValue(1, 7), 8);
    EXPECT_FALSE(GsmPhoneTypeOffered(6));
    EXPECT_TRUE(GsmPhoneTypeOffered(8));
}

TEST(GsmOptions, Colours) {
    const ScopedCurrentModel current(1);
    // The data mode comes first and the code second. Codes 0 and 1 get the window colour, 4 light
    // red, 7 light green and 8 light blue.
    EXPECT_EQ(GsmPhoneTypeBackground(0, 1), kWindowColour);
    EXPECT_EQ(GsmPhoneTypeBackground(0, 4), kLightRed);
    EXPECT_EQ(GsmPhoneTypeBackground(3, 7), kLightGreen);
    EXPECT_EQ(GsmPhoneTypeBackground(2, 8), kLightBlue);
    EXPECT_EQ(GsmPhoneTypeBackground(1, 0), kWindowColour);
}

TEST(GsmOptions, CsdProtocolNames) {
    // Names are indexed by protocol value 0..4; -1 and 5 give an empty string.
    const char* names[] = {"Автоопределение", "v.32", "v.34", "v.120", "v.110"};
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(Utf8(CsdProtocolName(v)), names[v]);
    }
    EXPECT_EQ(CsdProtocolName(5), "");
    EXPECT_EQ(CsdProtocolName(-1), "");
}

}  // namespace
}  // namespace zorvel::model

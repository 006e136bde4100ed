#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/config_reader.h"
#include "files/read_text.h"
#include "model/commands.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

T_ComDevice_Config Defaults(model::ModelNumber m) {
    model::ScopedCurrentModel current(m);
    return T_ComDevice_Config(m);
}

std::vector<int> Items(const T_ComDevice_Config& config, std::uint8_t c, int pos, std::uint8_t l) {
    std::vector<int> items;
    for (int i = 1; i <= model::T_ComDevice::kListItems; ++i) {
        items.push_back(config.Instance(c, pos).GetItem(l, i));
    }
    while (!items.empty() && items.back() == 0)
        items.pop_back();
    return items;
}

int Num(const T_ComDevice_Config& config, std::uint8_t c, int pos, std::uint8_t p) {
    return config.Instance(c, pos).GetNum(p);
}

const std::string& Text(const T_ComDevice_Config& config, std::uint8_t c, int pos, std::uint8_t p) {
    return config.Instance(c, pos).GetText(p);
}

TEST(ConfigReader, NumbersOutOfRangeTakeTheRowDefault) {
    auto config = ReadText(12, "CM-2.200\r\n");
    EXPECT_EQ(Num(config, cmd::cm, 0, 1), 2);
    EXPECT_EQ(Num(config, cmd::cm, 0, 2), 15);
    EXPECT_TRUE(config.Instance(cmd::cm, 0).Present());

    // A missing parameter 2 reads as 0, which is out of range.
    config = ReadText(12, "cm-2\r\n");
    EXPECT_EQ(Num(config, cmd::cm, 0, 1), 2);
    EXPECT_EQ(Num(config, cmd::cm, 0, 2), 15);
}

TEST(ConfigReader, IndexRules) {
    // A missing index means the lowest one; out of range or malformed indices void the line.
    auto config = ReadText(12, "lm-3.20\r\nlm9-3\r\nlm4x-3\r\nlm99999999999-3\r\nlm0-3\r\n");
    EXPECT_EQ(Num(config, cmd::lm, 0, 1), 3);
    EXPECT_EQ(Num(config, cmd::lm, 0, 2), 20);
    const auto defaults = Defaults(12);
    for (int pos = 1; pos < 4; ++pos) {
        EXPECT_EQ(config.Instance(cmd::lm, pos), defaults.Instance(cmd::lm, pos)) << pos;
    }
    // More than five digits are no number: the parameter is unreadable and keeps the row default.
    config = ReadText(12, "cm-99999999999.5\r\nca-123456\r\n");
    EXPECT_EQ(Num(config, cmd::cm, 0, 1), 1);
    EXPECT_EQ(Num(config, cmd::ca, 0, 1), 3);
    // Digits after a key without index are ignored.
    config = ReadText(12, "cm7-2.30\r\n");
    EXPECT_EQ(Num(config, cmd::cm, 0, 2), 30);
}

TEST(ConfigReader, LineReplacesTheWholeInstanceWithRowDefaults) {
    // The second line gives no delay: it takes the row default 90 of `lm`.2, and the row default
    // 7 of `lm`.1 replaces the per-model default type where parameter 1 is unreadable.
    auto config = ReadText(12, "lm2-3.20\r\nlm2-5\r\nlm3-x\r\n");
    EXPECT_EQ(Num(config, cmd::lm, 1, 1), 5);
    EXPECT_EQ(Num(config, cmd::lm, 1, 2), 0);
    EXPECT_EQ(Num(config, cmd::lm, 2, 1), 7);
    EXPECT_EQ(Num(config, cmd::lm, 2, 2), 90);
    EXPECT_TRUE(config.Instance(cmd::lm, 2).Present());
}

TEST(ConfigReader, PunctuationAfterAValueIsLookedUpAsTheKeyAgain) {
    // The "." after the value "lm1" carries the text "lm1" and is taken for the key `lm`.
    auto config = ReadText(12, "oa-lm1.xyz\r\n");
    EXPECT_EQ(Text(config, cmd::oa, 0, 1), "lm1");
    EXPECT_TRUE(config.Instance(cmd::lm, 0).Present());
    EXPECT_EQ(Num(config, cmd::lm, 0, 1), 7);
}

TEST(ConfigReader, StringForms) {
    const std::string alias = text::Utf8ToCp1251("Склад 3, корпус 2");
    auto config = ReadText(13, "gs1-10,0,0,1.10001\r\noa- " + alias +
                                   " ;x\r\nws- my net ; x  \r\nhs\r\n\tcm-2.30\r\n!!-a-b\r\n");
    EXPECT_EQ(Text(config, cmd::gs, 0, 1), "10,0,0,1");
    EXPECT_EQ(Num(config, cmd::gs, 0, 2), 10001);
    EXPECT_EQ(Text(config, cmd::oa, 0, 1), alias);
    EXPECT_EQ(Text(config, cmd::ws, 0, 1), " my net ; x");
    // A lone "STR+" key takes the end-of-line text.
    EXPECT_EQ(Text(config, cmd::hs, 0, 1), "#10");
    // A tab before the key makes it unrecognisable.
    EXPECT_FALSE(config.Instance(cmd::cm, 0).Present());
    EXPECT_EQ(Text(config, cmd::password, 0, 1), "a-b");
}

TEST(ConfigReader, CommentsBlankLinesAndForeignKeys) {
    auto config = ReadText(22, "; whole line\r\n\r\ncm-2.30\r\nst-120 ; siren\r\nfe\r\nqq-1\r\n");
    EXPECT_EQ(config.SlotCount(cmd::cm), 0);
    EXPECT_EQ(Num(config, cmd::st, 0, 1), 120);
    EXPECT_TRUE(config.Instance(cmd::fe, 0).Present());
}

TEST(ConfigReader, ListsKeepEmptyItemsAndDropOutOfRangeOnes) {
    auto config = ReadText(2, "sz-1,,3\r\nrz1-1,2,9\r\n");
    EXPECT_EQ(Items(config, cmd::sz, 0, 1), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(Items(config, cmd::rz, 0, 1), (std::vector<int>{1, 2}));

    // At most 32 items are read.
    std::string many = "uz1-";
    for (int i = 0; i < 40; ++i)
        many += "1,";
    config = ReadText(12, many + "\r\n");
    EXPECT_EQ(Items(config, cmd::uz, 0, 1), std::vector<int>(32, 1));
}

TEST(ConfigReader, TwoListLines) {
    auto config = ReadText(12, "so1-1,2.3,4\r\nso2-.4\r\nso3-1,2\r\n");
    EXPECT_EQ(Items(config, cmd::so, 0, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(config, cmd::so, 0, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(Items(config, cmd::so, 1, 1), std::vector<int>{});
    EXPECT_EQ(Items(config, cmd::so, 1, 2), std::vector<int>{4});
    // A list 1 that ends the line lacks its list 2: the instance keeps empty lists 2.
    EXPECT_EQ(Items(config, cmd::so, 2, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(config, cmd::so, 2, 2), std::vector<int>{});

    // The defaults' marker on the second `so` instance is cleared by every read.
    EXPECT_FALSE(ReadText(12, "").Instance(cmd::so, 1).Present());
}

TEST(ConfigReader, KeyCodesAndPhonesAreNormalisedOnStore) {
    auto config = ReadText(12, "ua05-!Ivan     .89abcdef\r\nua06-*x.12*\r\nua07-y.\r\n");
    EXPECT_EQ(Text(config, cmd::ua, 4, 1), "!Ivan");
    EXPECT_EQ(Text(config, cmd::ua, 4, 2), "0000FEDCBA98");
    EXPECT_EQ(Text(config, cmd::ua, 5, 2), "************");
    EXPECT_EQ(Text(config, cmd::ua, 6, 2), "");

    config = ReadText(12, "dn3-0.12345\r\ndn4-2.12345\r\n");
    EXPECT_EQ(Text(config, cmd::dn, 2, 2), "");
    EXPECT_EQ(Text(config, cmd::dn, 3, 2), "12345");
}

TEST(ConfigReader, HeaderLine) {
    auto config = ReadText(12, "Zorvel-Config VRKT soft v.3.1\r\n");
    EXPECT_EQ(Text(config, cmd::Zorvel, 0, 1), "Config VRKT soft v.3.1");

    // Without a header line: the first line up to the first key, lower-cased first word, the
    // word where the "-" would stand dropped, and the blank before the key kept.
    config = ReadText(12, "Config VRKT soft v.3.0\r\ncm-1.15\r\n");
    EXPECT_EQ(Text(config, cmd::Zorvel, 0, 1), "config soft v.3.0 ");
    EXPECT_EQ(Num(config, cmd::cm, 0, 1), 1);

    // A word line swallows its own line end, so collecting goes on with the next line; a lone
    // word takes the end-of-line text as its rest.
    config = ReadText(12, "abc def ghi\r\nxyz\r\ncm-1.15\r\n");
    EXPECT_EQ(Text(config, cmd::Zorvel, 0, 1), "abc ghi xyz #10");
    config = ReadText(12, "12-3.4\r\n");
    EXPECT_EQ(Text(config, cmd::Zorvel, 0, 1), "12");

    // An empty text gives the unknown header and otherwise the defaults.
    config = ReadText(12, "");
    EXPECT_EQ(Text(config, cmd::Zorvel, 0, 1), "??????");
    auto defaults = Defaults(12);
    defaults.Instance(cmd::Zorvel, 0).SetText(1, "??????");
    defaults.Instance(cmd::so, 1).SetPresent(false);
    EXPECT_EQ(config, defaults);
}

TEST(ConfigReader, FindKeyAndParseIndex) {
    TLexema lexeme{kLexWord, "LM12", 0};
    const int row = FindKey(lexeme, 14);
    ASSERT_GE(row, 0);
    EXPECT_EQ(ParseIndex(lexeme, row), -1);  // model 14 has four base loops
    lexeme.Text = "lM12";
    EXPECT_EQ(FindKey(lexeme, 14), row);

    lexeme.Text = "lr128";
    EXPECT_EQ(ParseIndex(lexeme, FindKey(lexeme, 14)), 128);
    lexeme.Text = "lr4";
    EXPECT_EQ(ParseIndex(lexeme, FindKey(lexeme, 14)), -1);
    lexeme.Text = "lmx";
    EXPECT_EQ(FindKey(lexeme, 14), -1);
}

}  // namespace
}  // namespace zorvel::files

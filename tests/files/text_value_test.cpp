/*
 * Tests which characters survive as part of a text value, and tests the server-address helpers.
 * RoundTrip puts a value into a model-13 configuration, writes it with the writer, and reads it
 * back with ReadText. The first test checks TextValueCarries against that round trip for every
 * byte 1..255 in a Str key and a StrPlus key. The address tests convert between the stored form,
 * with commas and three-digit groups, and the shown dotted form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/config_reader.h"
#include "files/config_writer.h"
#include "files/read_text.h"
#include "files/server_address.h"
#include "files/text_routines.h"
#include "model/commands.h"

namespace zorvel::files {
namespace {

namespace cmd = model::cmd;
using model::ValueType;

// The value as it reads back after the writer put it into a model-13 text.
std::string RoundTrip(std::uint8_t c, const std::string& value) {
    // Model 13 stays current while the configuration is built and written.
    model::ScopedCurrentModel current(13);
    model::T_ComDevice_Config config(13);
    config.SetParamText(c, 1, 1, value);
    std::vector<std::string> lines;
    WriteConfigText(config, lines, 13);
    return ReadText(13, JoinLines(lines)).ParamText(c, 1, 1);
}

// The filters of the text fields rest on this: a character in the middle of a value reads back
// exactly when the value type carries it.
TEST(TextValue, CarriedCharactersAreExactlyThoseThatReadBack) {
    const struct {
        std::uint8_t cmd;
        ValueType type;
    } keys[] = {{cmd::ga, ValueType::Str}, {cmd::ws, ValueType::StrPlus}};
    for (const auto& key : keys) {
        // Code 0 is skipped; all other byte values are tried.
        for (int code = 1; code < 256; ++code) {
            // The character sits between 'a' and 'b', so only its handling in the middle of a
            // value is tested.
            const std::string value = std::string("a") + static_cast<char>(code) + "b";
            EXPECT_EQ(RoundTrip(key.cmd, value) == value,
                      TextValueCarries(key.type, static_cast<unsigned char>(code)))
                << int(key.cmd) << " " << code;
        }
    }
}

TEST(TextValue, WhatEndsAValue) {
    // '.' and ';' end a Str value, but StrPlus carries them.
    for (const unsigned char c : {'.', ';'}) {
        EXPECT_FALSE(TextValueCarries(ValueType::Str, c));
        EXPECT_TRUE(TextValueCarries(ValueType::StrPlus, c));
    }
    // Neither type carries any of these five.
    for (const unsigned char c : {'$', '\r', '\n', '\0', '\xFF'}) {
        EXPECT_FALSE(TextValueCarries(ValueType::Str, c));
        EXPECT_FALSE(TextValueCarries(ValueType::StrPlus, c));
    }
    for (const unsigned char c : {',', '-', ' ', '?', 'A', '\xC0', '\xFE'}) {
        EXPECT_TRUE(TextValueCarries(ValueType::Str, c));
    }
}

TEST(ServerAddress, IpAddressesBothWays) {
    // Each group is padded to three digits and commas become dots; an empty text gives four zero
    // groups.
    EXPECT_EQ(IpShown("10,0,0,1"), "010.000.000.001");
    EXPECT_EQ(IpShown(""), "000.000.000.000");
    EXPECT_EQ(IpShown("192,168,001,010"), "192.168.001.010");
    EXPECT_EQ(IpStored("192.168.1.10"), "192,168,001,010");
    // Empty groups, and groups missing at the end, become 000.
    EXPECT_EQ(IpStored("1.2.."), "001,002,000,000");
    EXPECT_EQ(IpStored("..."), "000,000,000,000");
    EXPECT_EQ(IpStored(""), "000,000,000,000");
    EXPECT_TRUE(IpInRange("255,255,255,255"));
    EXPECT_TRUE(IpInRange("10,0,0,1"));
    // A group above 255 in any position puts the address out of range.
    EXPECT_FALSE(IpInRange("256,000,000,000"));
    EXPECT_FALSE(IpInRange("001,002,003,999"));
    // Zero in any width counts, and so does an empty text.
    EXPECT_TRUE(IpIsZero(""));
    EXPECT_TRUE(IpIsZero("0,0,0,0"));
    EXPECT_FALSE(IpIsZero("000,000,000,001"));
}

TEST(ServerAddress, ServersAreIpAddressesOrNames) {
    // Only the shape counts: 999 is out of range but still forms an IP, and an empty text counts
    // too.
    for (const char* ip : {"", "10,0,0,1", "192,168,001,010", "999,0,0,0"}) {
        EXPECT_TRUE(IsServerIp(ip)) << ip;
    }
    // Letters, fewer or more than four groups, an empty group, or a four-digit group make a name.
    for (const char* name : {"abc,def", "1234", "1,2,3", "1,2,3,4,5", "1,,2,3", "0001,0,0,0"}) {
        EXPECT_FALSE(IsServerIp(name)) << name;
    }
    EXPECT_EQ(DottedShown("abc,def"), "abc.def");
    EXPECT_EQ(DottedStored("abc.def"), "abc,def");
    // Surrounding spaces are trimmed and dots become commas.
    EXPECT_EQ(DnsStored("  host.example.org "), "host,example,org");
}

}  // namespace
}  // namespace zorvel::files

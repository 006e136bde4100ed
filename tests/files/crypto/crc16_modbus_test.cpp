#include "files/crc16_modbus.h"

#include <gtest/gtest.h>

namespace zorvel::files {
namespace {

TEST(Crc16Modbus, MatchesTheCatalogueCheckValues) {
    EXPECT_EQ(Crc16Modbus("123456789"), 0x4B37);
    EXPECT_EQ(Crc16Modbus(""), 0xFFFF);
    // A Modbus request frame "read holding registers": 01 03 00 00 00 0A -> C5 CD on the wire.
    EXPECT_EQ(Crc16Modbus(std::string_view("\x01\x03\x00\x00\x00\x0A", 6)), 0xCDC5);
}

}  // namespace
}  // namespace zorvel::files

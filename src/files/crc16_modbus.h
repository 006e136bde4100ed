#pragma once

#include <cstdint>
#include <string_view>

namespace zorvel::files {

// CRC-16/MODBUS: reflected polynomial A001, initial value FFFF, no final exclusive-or.
// The empty text gives FFFF.
std::uint16_t Crc16Modbus(std::string_view bytes);

}  // namespace zorvel::files

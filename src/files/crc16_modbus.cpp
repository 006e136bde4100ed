/*
 * Computes the CRC-16/MODBUS checksum one byte at a time, using a 256-entry table built at compile
 * time.
 */
#include "files/crc16_modbus.h"

#include <array>

namespace zorvel::files {
namespace {

constexpr std::array<std::uint16_t, 256> MakeTable() {
    std::array<std::uint16_t, 256> table{};
    for (std::uint16_t byte = 0; byte < 256; ++byte) {
        std::uint16_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Each entry is its byte shifted right eight times, with the polynomial folded in
            // whenever the bit shifted out is 1.
            crc = (crc & 1) ? static_cast<std::uint16_t>(crc >> 1 ^ 0xA001) : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

}  // namespace

std::uint16_t Crc16Modbus(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        // The low byte of the running value, mixed with the input byte, picks the entry. The high
        // byte shifts down into it.
        crc = static_cast<std::uint16_t>(crc >> 8 ^
                                         kTable[(crc ^ static_cast<std::uint8_t>(c)) & 0xFF]);
    }
    return crc;
}

}  // namespace zorvel::files

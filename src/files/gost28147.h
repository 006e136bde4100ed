#pragma once

#include <array>
#include <cstdint>
#include <span>

// GOST 28147-89 block cipher with the substitution tables of id-tc26-gost-28147-param-Z.
namespace zorvel::files {

// Key words K0..K7.
using GostKey = std::array<std::uint32_t, 8>;

// K0 from bytes 0..3, each word little-endian.
GostKey GostKeyFromBytes(std::span<const std::uint8_t, 32> bytes);

// The round function of one cipher step: (n + k) modulo 2^32, each 4-bit part i through
// substitution table i, rotated left by 11 bits.
std::uint32_t GostRound(std::uint32_t n, std::uint32_t keyWord);

// Simple-replacement decryption of one 8-byte block in place.
void GostDecryptBlock(const GostKey& key, std::span<std::uint8_t, 8> block);

}  // namespace zorvel::files

/*
 * Decrypts 8-byte blocks with the GOST 28147-89 cipher in simple replacement mode. The eight 4-bit
 * substitution tables are folded at compile time into four byte tables with the 11-bit rotation
 * already applied, so GostRound needs four lookups per word. GostKeyFromBytes turns 32 key bytes
 * into the eight words that GostDecryptBlock runs through its 32 steps.
 */
#include "files/gost28147.h"

#include <bit>

namespace zorvel::files {
namespace {

// Table i replaces bits 4i..4i+3.
constexpr std::uint8_t kSubstitution[8][16] = {
    {0xC, 0x4, 0x6, 0x2, 0xA, 0x5, 0xB, 0x9, 0xE, 0x8, 0xD, 0x7, 0x0, 0x3, 0xF, 0x1},
    {0x6, 0x8, 0x2, 0x3, 0x9, 0xA, 0x5, 0xC, 0x1, 0xE, 0x4, 0x7, 0xB, 0xD, 0x0, 0xF},
    {0xB, 0x3, 0x5, 0x8, 0x2, 0xF, 0xA, 0xD, 0xE, 0x1, 0x7, 0x4, 0xC, 0x9, 0x6, 0x0},
    {0xC, 0x8, 0x2, 0x1, 0xD, 0x4, 0xF, 0x6, 0x7, 0x0, 0xA, 0x5, 0x3, 0xE, 0x9, 0xB},
    {0x7, 0xF, 0x5, 0xA, 0x8, 0x1, 0x6, 0xD, 0x0, 0x9, 0x3, 0xE, 0xB, 0x4, 0x2, 0xC},
    {0x5, 0xD, 0xF, 0x6, 0x9, 0x2, 0xC, 0xA, 0xB, 0x7, 0x8, 0x1, 0x4, 0x3, 0xE, 0x0},
    {0x8, 0xE, 0x2, 0x5, 0x6, 0x9, 0x1, 0xC, 0xF, 0x4, 0xB, 0x0, 0xD, 0xA, 0x3, 0x7},
    {0x1, 0x7, 0xE, 0xD, 0x0, 0x5, 0x8, 0x3, 0x4, 0xF, 0xA, 0x6, 0x9, 0xC, 0xB, 0x2},
};

// Byte j of a word goes through tables 2j and 2j+1 at once; the rotation is folded in, so a
// round is four lookups.
using ByteTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr ByteTables MakeByteTables() {
    ByteTables tables{};
    for (int j = 0; j < 4; ++j) {
        for (std::uint32_t b = 0; b < 256; ++b) {
            const std::uint32_t low = kSubstitution[2 * j][b & 0xF];
            const std::uint32_t high = kSubstitution[2 * j + 1][b >> 4];
            // The two substituted nibbles land at bits 8j..8j+7 before the rotation. The four
            // bytes never overlap and rotation distributes over XOR, so XORing the four entries
            // equals substituting the whole word and then rotating once.
            tables[j][b] = std::rotl((high << 4 | low) << (8 * j), 11);
        }
    }
    return tables;
}

constexpr ByteTables kByteTables = MakeByteTables();

// Bytes 01 02 03 04 give 0x04030201.
std::uint32_t LoadLittleEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void StoreLittleEndian(std::uint32_t word, std::uint8_t* bytes) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

}  // namespace

GostKey GostKeyFromBytes(std::span<const std::uint8_t, 32> bytes) {
    GostKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = LoadLittleEndian(bytes.data() + 4 * i);
    }
    return key;
}

std::uint32_t GostRound(std::uint32_t n, std::uint32_t keyWord) {
    // Unsigned addition wraps, which gives the sum modulo 2^32.
    const std::uint32_t t = n + keyWord;
    return kByteTables[0][t & 0xFF] ^ kByteTables[1][t >> 8 & 0xFF] ^
           kByteTables[2][t >> 16 & 0xFF] ^ kByteTables[3][t >> 24];
}

void GostDecryptBlock(const GostKey& key, std::span<std::uint8_t, 8> block) {
    std::uint32_t n1 = LoadLittleEndian(block.data());
    std::uint32_t n2 = LoadLittleEndian(block.data() + 4);
    const auto step = [&](std::uint32_t keyWord) {
        const std::uint32_t t = GostRound(n1, keyWord) ^ n2;
        n2 = n1;
        n1 = t;
    };
    // Decryption order is K0..K7 once, then K7..K0 three times, for 32 steps in all.
    for (std::uint32_t k : key) {
        step(k);
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (auto k = key.rbegin(); k != key.rend(); ++k) {
            step(*k);
        }
    }
    // Storing n2 before n1 undoes the exchange of halves that the last step made.
    StoreLittleEndian(n2, block.data());
    StoreLittleEndian(n1, block.data() + 4);
}

}  // namespace zorvel::files

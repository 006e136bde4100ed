/*
 * Checks GOST 28147 block decryption against OpenSSL's GOST engine, and checks the byte order used
 * to load a key. CrossCheckCases supplies pairs of key and block. Each block is encrypted by the
 * openssl tool and by the test encryptor, and the two results must be equal. GostDecryptBlock must
 * then turn the reference ciphertext back into the plain block.
 */
#include "files/gost28147.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "files/crypto/crypto_file_builder.h"
#include "files/crypto/openssl_gost.h"

namespace zorvel::files {
namespace {

using testing::Block;

// The array starts zero-filled, so a string shorter than 32 bytes leaves the remaining key bytes
// at zero.
GostKey KeyOf(const std::string& bytes) {
    std::array<std::uint8_t, 32> raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    return GostKeyFromBytes(raw);
}

struct KnownBlock {
    std::string keyBytes;  // 32 bytes
    Block plain;
};

// Covers uniform keys and blocks, a key that varies byte by byte, a text key, and a
// repeating-pattern key whose block has bytes on both sides of 0x7F/0x80.
std::vector<KnownBlock> CrossCheckCases() {
    std::string counting;
    for (int i = 0; i < 32; ++i) {
        // From i = 7 the value passes 255 (7 * 37 + 11 = 270), and the cast keeps the low byte,
        // 14.
        counting += static_cast<char>(i * 37 + 11);
    }
    return {
        {std::string(32, '\0'), {0, 0, 0, 0, 0, 0, 0, 0}},
        {std::string(32, '\xFF'), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {counting, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
        {"secretsecretsecretsecretsecretse", {'c', 'o', 'n', 'f', 'i', 'g', '\r', '\n'}},
        {"\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7"
         "\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7\xEA\xEB\xFE\xF7",
         {0x80, 0x00, 0x00, 0x01, 0x7F, 0xFF, 0xFF, 0xFE}},
    };
}

// OpenSSL's GOST engine, loaded with id-tc26-gost-28147-param-Z, is the independent reference:
// our decryption must undo its encryption, and the test encryptor must agree with it.
TEST(Gost28147, AgreesWithOpenSslGostEngine) {
    for (const auto& c : CrossCheckCases()) {
        const GostKey key = KeyOf(c.keyBytes);
        // This starts an openssl process and throws if it fails, which fails the test.
        const Block reference = testing::OpenSslEncryptBlock(c.keyBytes, c.plain);
        EXPECT_EQ(testing::GostEncryptBlock(key, c.plain), reference);

        // The block is decrypted in place, so it starts as a copy of the reference ciphertext.
        Block decrypted = reference;
        GostDecryptBlock(key, decrypted);
        EXPECT_EQ(decrypted, c.plain);
    }
}

// Key word k is taken from bytes 4k to 4k+3, with the first byte as the lowest. Bytes 0 and 3 give
// 0x80000001, bytes 28 and 31 give 0x120000EF, and word 1 stays zero.
TEST(Gost28147, KeyWordsAreLittleEndian) {
    std::string bytes(32, '\0');
    bytes[0] = '\x01';
    bytes[3] = '\x80';
    bytes[28] = '\xEF';
    bytes[31] = '\x12';
    const GostKey key = KeyOf(bytes);
    EXPECT_EQ(key[0], 0x80000001u);
    EXPECT_EQ(key[7], 0x120000EFu);
    EXPECT_EQ(key[1], 0u);
}

}  // namespace
}  // namespace zorvel::files

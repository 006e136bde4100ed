#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files/gost28147.h"

// Test-only writer of the encrypted format, the inverse of the reader.
namespace zorvel::files::testing {

using Block = std::array<std::uint8_t, 8>;
using BlockEncryptor = std::function<Block(const Block&)>;

// Simple-replacement encryption of one block with our round function.
Block GostEncryptBlock(const GostKey& key, const Block& block);

// A block encryptor with the key made from key text as the reader makes it.
BlockEncryptor OwnEncryptor(std::string_view keyText);

struct CryptoFileParts {
    std::string family = "Зорвел-F10";  // UTF-8, converted to CP1251
    std::string lineEnd = "\r\n";
    std::string name = "OBJECT0001";          // 10 bytes
    std::string identifier = "0123456789AB";  // 12 bytes
    std::string text;                         // CP1251 configuration text
    int extraFiller = 0;                      // filler blocks beyond the least that aligns the body
};

// The enciphered body of a text: filler, text, check value, filler length, byte pass inverted,
// blocks encrypted.
std::string EncryptBody(std::string_view text, int extraFiller, const BlockEncryptor& encrypt);

// The bytes of a whole file.
std::string BuildCryptoFile(const CryptoFileParts& parts, const BlockEncryptor& encrypt);

}  // namespace zorvel::files::testing

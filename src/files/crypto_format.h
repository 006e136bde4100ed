#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/gost28147.h"

// The encrypted configuration format: a plain family line, its line ends, a 10-byte name, a
// 12-byte identifier, then the enciphered body. All texts are CP1251 byte strings.
namespace zorvel::files {

enum class CryptoStatus : int {
    kOk = 0,
    kBadSize = 2,   // no body, or a body that is not a multiple of 8 bytes
    kEmptyKey = 3,  // the key is blank
    kBadCheck = 4,  // the check value does not match: a wrong key or a damaged file
};

// Only this many bytes of an encrypted file are read.
inline constexpr std::size_t kCryptoReadLimit = 64001;
inline constexpr std::size_t kCryptoNameLength = 10;
inline constexpr std::size_t kCryptoIdentifierLength = 12;

// The key words of a key text: trimmed, repeated to 32 bytes; nothing for a blank key.
std::optional<GostKey> CryptoKeyFromText(std::string_view key);

struct CryptoHeader {
    std::string family;     // the first line, trimmed and upper-cased
    std::size_t nameStart;  // the position after the line ends that follow it
};

CryptoHeader ReadCryptoHeader(std::string_view bytes);

struct CryptoText {
    CryptoStatus status = CryptoStatus::kOk;
    std::string text;  // empty unless the status is kOk
};

// Deciphers a body (everything after the identifier): the blocks, the byte pass, the filler
// and the check value. Bytes 0 and 255 of the text become line feeds.
CryptoText DecipherCryptoBody(std::string_view body, const GostKey& key);

// The body of a whole file's bytes, or nothing when the header is incomplete.
std::optional<std::string_view> CryptoBody(std::string_view bytes, const CryptoHeader& header);

}  // namespace zorvel::files

/*
 * Turns the bytes of an encrypted configuration file into its text. ReadCryptoHeader finds the
 * plain family line and where the name starts, and CryptoBody skips the fixed name and identifier
 * to reach the enciphered body. DecipherCryptoBody decrypts that body with a key that
 * CryptoKeyFromText makes from the typed key text. Deciphering runs the block cipher over each
 * 8-byte block, then the backward byte pass, then checks the stored CRC16 against the text it
 * frames.
 */
#include "files/crypto_format.h"

#include <array>
#include <cstdint>
#include <vector>

#include "files/crc16_modbus.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kHeaderLength = kCryptoNameLength + kCryptoIdentifierLength;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Rotates one bit to the right, so the lowest bit becomes the highest: 0x03 gives 0x81.
std::uint8_t RotateRight(std::uint8_t b) {
    return static_cast<std::uint8_t>(b >> 1 | b << 7);
}

// From the last byte to the first, each byte is rotated right and combined with the byte
// before it as it was deciphered; byte 0 is combined with 0.
void ApplyBytePass(std::vector<std::uint8_t>& bytes) {
    // Walking from the end leaves bytes[k - 1] unchanged until bytes[k] has used it. For {0x02,
    // 0x03}, byte 1 becomes 0x81 ^ 0x02 = 0x83 and byte 0 becomes 0x01 ^ 0 = 0x01.
    for (std::size_t k = bytes.size(); k-- > 0;) {
        const std::uint8_t before = k > 0 ? bytes[k - 1] : 0;
        bytes[k] = RotateRight(bytes[k]) ^ before;
    }
}

}  // namespace

std::optional<GostKey> CryptoKeyFromText(std::string_view key) {
    const std::string trimmed = text::Trim(key);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // The trimmed text repeats cyclically to fill 32 bytes, so "abc" gives abcabc...ab. A text
    // longer than 32 bytes gives only its first 32.
    std::array<std::uint8_t, 32> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(trimmed[i % trimmed.size()]);
    }
    return GostKeyFromBytes(bytes);
}

CryptoHeader ReadCryptoHeader(std::string_view bytes) {
    std::size_t lineEnd = 0;
    while (lineEnd < bytes.size() && !IsLineEnd(bytes[lineEnd])) {
        ++lineEnd;
    }
    std::size_t nameStart = lineEnd;
    // Every CR and LF after the first line is skipped, blank lines included. When there is no line
    // end at all, nameStart equals the size.
    while (nameStart < bytes.size() && IsLineEnd(bytes[nameStart])) {
        ++nameStart;
    }
    return {text::UpperCp1251(text::Trim(bytes.substr(0, lineEnd))), nameStart};
}

std::optional<std::string_view> CryptoBody(std::string_view bytes, const CryptoHeader& header) {
    // nameStart never exceeds the size, so the subtraction cannot wrap. Exactly 22 bytes after the
    // line ends give an empty body, which deciphering reports as kBadSize.
    if (bytes.size() - header.nameStart < kHeaderLength) {
        return std::nullopt;
    }
    return bytes.substr(header.nameStart + kHeaderLength);
}

CryptoText DecipherCryptoBody(std::string_view body, const GostKey& key) {
    if (body.empty() || body.size() % kBlockSize != 0) {
        return {CryptoStatus::kBadSize, {}};
    }
    std::vector<std::uint8_t> bytes(body.begin(), body.end());
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
        GostDecryptBlock(key, std::span<std::uint8_t, kBlockSize>(bytes.data() + at, kBlockSize));
    }
    ApplyBytePass(bytes);

    const std::size_t size = bytes.size();
    // After the byte pass, the last byte counts the filler bytes at the front, and the two bytes
    // before it hold the check value, high byte first. For a 16-byte body ending in 5, the text is
    // bytes 5..12 and the check value is bytes 13 and 14. A count past the check bytes leaves an
    // empty text.
    const std::size_t filler = bytes[size - 1];
    const std::size_t textEnd = size - 3;  // one past the last text byte
    const std::size_t textStart = filler < textEnd ? filler : textEnd;
    std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(textStart),
                     bytes.begin() + static_cast<std::ptrdiff_t>(textEnd));
    const auto stored = static_cast<std::uint16_t>(bytes[size - 3] << 8 | bytes[size - 2]);
    // The check covers the text before bytes 0 and 255 become line feeds, so the replacement has
    // to come after it.
    if (Crc16Modbus(text) != stored) {
        return {CryptoStatus::kBadCheck, {}};
    }
    for (char& c : text) {
        if (c == '\0' || c == '\xFF') {
            c = '\n';
        }
    }
    return {CryptoStatus::kOk, std::move(text)};
}

}  // namespace zorvel::files

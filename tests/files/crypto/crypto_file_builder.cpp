/*
 * Builds encrypted configuration files for tests by inverting the reader. EncryptBody lays out
 * filler, text, a CRC-16/Modbus check value and the filler length. It then chains each byte to the
 * one before and encrypts the result 8 bytes at a time with the given block encryptor.
 * BuildCryptoFile puts the family line, name and identifier in front. OwnEncryptor supplies
 * GostEncryptBlock with a key made the way the reader makes it.
 */
#include "files/crypto/crypto_file_builder.h"

#include <bit>
#include <vector>

#include "files/crc16_modbus.h"
#include "files/crypto_format.h"
#include "text/cp1251.h"

namespace zorvel::files::testing {
namespace {

// Little-endian: the byte at `at` is the lowest.
std::uint32_t Word(const Block& b, int at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

void PutWord(std::uint32_t w, Block& b, int at) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(w >> (8 * i));
    }
}

}  // namespace

Block GostEncryptBlock(const GostKey& key, const Block& block) {
    std::uint32_t n1 = Word(block, 0);
    std::uint32_t n2 = Word(block, 4);
    for (int step = 0; step < 32; ++step) {
        // Steps 0 to 23 go through key words 0 to 7 three times. Steps 24 to 31 go through them
        // backwards, 7 down to 0.
        const std::size_t k = step < 24 ? step % 8 : 7 - step % 8;
        const std::uint32_t t = GostRound(n1, key[k]) ^ n2;
        n2 = n1;
        n1 = t;
    }
    Block out{};
    // The halves are written out swapped, n2 first.
    PutWord(n2, out, 0);
    PutWord(n1, out, 4);
    return out;
}

BlockEncryptor OwnEncryptor(std::string_view keyText) {
    // Blank key text gives no key, so keyText must not be blank.
    const GostKey key = CryptoKeyFromText(keyText).value();
    return [key](const Block& block) { return GostEncryptBlock(key, block); };
}

std::string EncryptBody(std::string_view text, int extraFiller, const BlockEncryptor& encrypt) {
    const std::size_t tail = 3;  // check value and filler length
    // The filler pads filler, text and the 3-byte tail to a multiple of 8. A 6-byte text takes (8
    // - 9 % 8) % 8 = 7 filler bytes, 16 bytes in all.
    const std::size_t filler = (8 - (text.size() + tail) % 8) % 8 + 8 * extraFiller;
    std::vector<std::uint8_t> plain;
    for (std::size_t i = 0; i < filler; ++i) {
        plain.push_back(static_cast<std::uint8_t>(0xA5 ^ i));
    }
    plain.insert(plain.end(), text.begin(), text.end());
    const std::uint16_t check = Crc16Modbus(text);
    // The check value is stored high byte first.
    plain.push_back(static_cast<std::uint8_t>(check >> 8));
    plain.push_back(static_cast<std::uint8_t>(check & 0xFF));
    plain.push_back(static_cast<std::uint8_t>(filler));

    // The reader turns deciphered d into p[k] = rotr(d[k]) ^ d[k-1]; so d[k] = rotl(p[k] ^ d[k-1]).
    std::uint8_t before = 0;
    for (auto& b : plain) {
        b = std::rotl(static_cast<std::uint8_t>(b ^ before), 1);
        before = b;
    }

    std::string body;
    for (std::size_t at = 0; at < plain.size(); at += 8) {
        Block block{};
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(at), 8, block.begin());
        const Block out = encrypt(block);
        body.append(out.begin(), out.end());
    }
    return body;
}

std::string BuildCryptoFile(const CryptoFileParts& parts, const BlockEncryptor& encrypt) {
    return text::Utf8ToCp1251(parts.family) + parts.lineEnd + parts.name + parts.identifier +
           EncryptBody(parts.text, parts.extraFiller, encrypt);
}

}  // namespace zorvel::files::testing

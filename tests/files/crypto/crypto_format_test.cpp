/*
 * Tests the parts of the encrypted format in the order the loader runs them. ReadCryptoHeader
 * finds the family line and where the name starts. CryptoBody takes the body, CryptoKeyFromText
 * makes the key, and DecipherCryptoBody checks the body and returns the text. Files come from the
 * test builder, one of them encrypted through OpenSSL.
 */
#include "files/crypto_format.h"

#include <gtest/gtest.h>

#include "files/crypto/crypto_file_builder.h"
#include "files/crypto/openssl_gost.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

using testing::BuildCryptoFile;
using testing::CryptoFileParts;
using testing::OwnEncryptor;

// Runs the format as the loader does: header, body, key.
CryptoText Decipher(std::string_view bytes, std::string_view key) {
    const auto body = CryptoBody(bytes, ReadCryptoHeader(bytes));
    // A body of no valid size gives kBadSize without any deciphering.
    if (!body) {
        return {CryptoStatus::kBadSize, {}};
    }
    // Callers pass a non-blank key, so value() has a key to return.
    return DecipherCryptoBody(*body, CryptoKeyFromText(key).value());
}

std::string TextOfLength(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

TEST(CryptoFormat, RoundTripsEveryTextLengthAndFiller) {
    // Lengths 0 to 40 meet every remainder modulo 8 several times, each with 0 to 2 extra filler
    // blocks.
    for (std::size_t length = 0; length <= 40; ++length) {
        for (int extra = 0; extra <= 2; ++extra) {
            CryptoFileParts parts;
            parts.text = TextOfLength(length);
            parts.extraFiller = extra;
            const auto result = Decipher(BuildCryptoFile(parts, OwnEncryptor("key")), "key");
            ASSERT_EQ(result.status, CryptoStatus::kOk) << length << " " << extra;
            EXPECT_EQ(result.text, parts.text);
        }
    }
}

TEST(CryptoFormat, DeciphersAFileMadeWithOpenSsl) {
    const std::string keyText = "ZorvelKey";
    std::string keyBytes;
    // "ZorvelKey" has 9 bytes. Repeated to 36 and cut to 32, it gives the bytes the reader makes
    // from the same text.
    while (keyBytes.size() < 32) {
        keyBytes += keyText;
    }
    keyBytes.resize(32);
    CryptoFileParts parts;
    parts.text = "gi-0123456789AB\r\nlm1-1.0\r\n";
    const std::string file = BuildCryptoFile(parts, testing::OpenSslEncryptor(keyBytes));
    const auto result = Decipher(file, keyText);
    ASSERT_EQ(result.status, CryptoStatus::kOk);
    EXPECT_EQ(result.text, parts.text);
}

TEST(CryptoFormat, KeyIsTrimmedAndRepeatedTo32Bytes) {
    // The key is trimmed of blanks, tabs and line ends, and its bytes are repeated to fill 32. So
    // any texts that repeat to the same 32 bytes give the same key.
    const auto key = CryptoKeyFromText("abcde");
    ASSERT_TRUE(key);
    EXPECT_EQ(CryptoKeyFromText("abcdeabcde"), key);
    EXPECT_EQ(CryptoKeyFromText(" \tabcde\r\n"), key);
    EXPECT_EQ(CryptoKeyFromText("abcdeabcdeabcdeabcdeabcdeabcdeab"), key);
    EXPECT_NE(CryptoKeyFromText("abcdf"), key);
    // Only the first 32 characters count.
    EXPECT_EQ(CryptoKeyFromText(std::string(32, 'k') + "tail"), CryptoKeyFromText("k"));
    // Empty or all-blank text gives no key.
    EXPECT_FALSE(CryptoKeyFromText(""));
    EXPECT_FALSE(CryptoKeyFromText(" \t\r\n "));
}

TEST(CryptoFormat, CyrillicKeyUsesItsCp1251Bytes) {
    const std::string key = text::Utf8ToCp1251("ключ");
    CryptoFileParts parts;
    parts.text = text::Utf8ToCp1251("oa-Объект");
    const std::string file = BuildCryptoFile(parts, OwnEncryptor(key));
    EXPECT_EQ(Decipher(file, key).status, CryptoStatus::kOk);
    // The key is taken as the bytes given, with no conversion.
    EXPECT_EQ(Decipher(file, "ключ").status, CryptoStatus::kBadCheck);  // UTF-8 bytes differ
}

TEST(CryptoFormat, BytesZeroAnd255OfTheTextBecomeLineFeeds) {
    CryptoFileParts parts;
    parts.text = std::string(
        "a\0b\xFF"
        "c\r\n",
        7);
    const auto result = Decipher(BuildCryptoFile(parts, OwnEncryptor("k")), "k");
    ASSERT_EQ(result.status, CryptoStatus::kOk);
    // Bytes 0 and 0xFF each become LF, while CR LF is kept.
    EXPECT_EQ(result.text, "a\nb\nc\r\n");
}

TEST(CryptoFormat, HeaderTakesTheFamilyLineAndSkipsAnyLineEnds) {
    const std::string bytes = text::Utf8ToCp1251("  зорвел-f10 \r\n\n\r") + "NAME";
    const CryptoHeader header = ReadCryptoHeader(bytes);
    // The family is trimmed and upper-cased, Cyrillic included, and every CR and LF after it is
    // skipped, so the name starts at "NAME".
    EXPECT_EQ(header.family, text::Utf8ToCp1251("ЗОРВЕЛ-F10"));
    EXPECT_EQ(bytes.substr(header.nameStart), "NAME");

    const CryptoHeader noLineEnd = ReadCryptoHeader("family only");
    EXPECT_EQ(noLineEnd.family, "FAMILY ONLY");
    // Without a line end, the whole input is the family and nameStart is its length, 11.
    EXPECT_EQ(noLineEnd.nameStart, 11u);
}

TEST(CryptoFormat, WrongKeyAndDamageFailTheCheckValue) {
    CryptoFileParts parts;
    parts.text = "cm-1.15\r\n";
    const std::string file = BuildCryptoFile(parts, OwnEncryptor("right"));
    const auto wrong = Decipher(file, "wrong");
    EXPECT_EQ(wrong.status, CryptoStatus::kBadCheck);
    EXPECT_TRUE(wrong.text.empty());

    // Flipping one bit in any of the last two blocks fails the check.
    for (std::size_t at = file.size() - 16; at < file.size(); ++at) {
        std::string damaged = file;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        EXPECT_EQ(Decipher(damaged, "right").status, CryptoStatus::kBadCheck) << at;
    }
}

TEST(CryptoFormat, BodySizeFaultsAreStatus2) {
    // The header is the family line, CR LF and the 22 bytes of name and identifier. The cases cut
    // it short or add bodies of a bad size.
    const std::string header = text::Utf8ToCp1251("Зорвел-F10") + "\r\nOBJECT00010123456789AB";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no body", header},
        {"body not a multiple of 8", header + std::string(15, 'x')},
        {"body of 1 byte", header + "x"},
        {"21 bytes after the family line", header.substr(0, header.size() - 1)},
        {"empty file", ""},
        {"no line end", std::string(40, 'x')},
    };
    for (const auto& c : cases) {
        const auto result = Decipher(c.bytes, "key");
        // Each case fails on size whatever the key, and yields no text.
        EXPECT_EQ(result.status, CryptoStatus::kBadSize) << c.what;
        EXPECT_TRUE(result.text.empty()) << c.what;
    }
}

}  // namespace
}  // namespace zorvel::files

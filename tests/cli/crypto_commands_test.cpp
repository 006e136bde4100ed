/*
 * Exercises the tool's commands for encrypted configuration files and key references: decrypt,
 * keyref, and normalize and check given a key. Each test builds an encrypted file from
 * CryptoFileParts with BuildCryptoFile, using either OwnEncryptor or the OpenSSL GOST encryptor,
 * and writes it into the fixture's scratch folder. RunTool then runs the command, and the test
 * checks the status and both streams. The key reaches the tool by --key, by --key-file with a
 * path, or by --key-file - from standard input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run_tool.h"
#include "files/crypto/crypto_file_builder.h"
#include "files/crypto/openssl_gost.h"
#include "files/crypto/scratch_dir.h"
#include "files/key_reference.h"
#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

using files::testing::BuildCryptoFile;
using files::testing::CryptoFileParts;
using files::testing::OwnEncryptor;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CryptoCommands : public ::testing::Test {
  protected:
    // Write stores bytes and returns their path; PathOf only names a path, so a file named that
    // way does not exist.
    files::testing::ScratchDir dir_;
};

// The file is encrypted under this key's CP1251 bytes, yet the tool is given the UTF-8 form, so
// decrypting succeeds only if the tool converts the typed key.
const std::string kSecret = "Секрет-42";  // as typed in a UTF-8 terminal

std::string ConfigText() {
    // Non-ASCII text with CR LF line ends, so any recoding or line-end change by decrypt would
    // show.
    return text::Utf8ToCp1251("oa-Склад 3\r\nlm1-1.30\r\nla1-Вход\r\n");
}

TEST_F(CryptoCommands, DecryptWritesTheTextByteForByte) {
    CryptoFileParts parts;
    parts.text = ConfigText();
    const std::string path =
        dir_.Write("a.cry", BuildCryptoFile(parts, OwnEncryptor(text::Utf8ToCp1251(kSecret))));
    const auto run = RunTool({"decrypt", "--key", kSecret, path});
    EXPECT_EQ(run.status, 0) << run.err;
    // decrypt prints the text as stored, CP1251 and CR LF unchanged, and prints nothing on
    // standard error.
    EXPECT_EQ(run.out, parts.text);
    EXPECT_EQ(run.err, "");
}

// The independent encryptor: the blocks come from OpenSSL's GOST engine.
TEST_F(CryptoCommands, DecryptReadsAFileEncryptedByOpenSsl) {
    std::string keyBytes;
    // Five-byte pieces are appended until there are at least 32 bytes: seven pieces give 35 bytes,
    // and resize cuts them to 32, "panel" six times then "pa".
    while (keyBytes.size() < 32) {
        keyBytes += "panel";
    }
    keyBytes.resize(32);
    CryptoFileParts parts;
    parts.text = ConfigText();
    const std::string path =
        dir_.Write("ossl.cry", BuildCryptoFile(parts, files::testing::OpenSslEncryptor(keyBytes)));
    // The test expects this typed key, with spaces around "panel", to open the file built from
    // those raw 32 bytes.
    const auto run = RunTool({"decrypt", "--key", "  panel ", path});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, parts.text);
}

TEST_F(CryptoCommands, DecryptFailuresExitWithTheirStatusAndNeverShowTheKey) {
    CryptoFileParts parts;
    parts.text = ConfigText();
    const std::string good = dir_.Write("good.cry", BuildCryptoFile(parts, OwnEncryptor("right")));
    const std::string file = BuildCryptoFile(parts, OwnEncryptor("right"));
    // The same file with its last 3 bytes cut off.
    const std::string cut = dir_.Write("cut.cry", file.substr(0, file.size() - 3));
    const struct {
        std::string path;
        std::string key;
        int status;
    } cases[] = {
        {cut, "right", 2},
        {good, "   ", 3},
        {good, "wrong-key-value", 4},
    };
    for (const auto& c : cases) {
        const auto run = RunTool({"decrypt", "--key", c.key, c.path});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
        // The error names the file but never echoes the key.
        EXPECT_EQ(run.err.find("wrong-key-value"), std::string::npos) << run.err;
    }
}

TEST_F(CryptoCommands, DecryptAndCheckTakeTheKeyFromAFileOrStandardInput) {
    CryptoFileParts parts;
    parts.text = ConfigText();
    const std::string path =
        dir_.Write("k.cry", BuildCryptoFile(parts, OwnEncryptor(text::Utf8ToCp1251(kSecret))));
    // The key file holds the secret on its first line and more after it; decrypting succeeds only
    // if the tool takes the first line without its CR LF.
    const std::string keyFile = dir_.Write("key.txt", kSecret + "\r\nsecond line\r\n");
    EXPECT_EQ(RunTool({"decrypt", "--key-file", keyFile, path}).out, parts.text);
    const auto checked = RunTool({"check", "--key-file", keyFile, path});
    // With the right key check gets as far as its fault count; the count itself is not checked.
    EXPECT_NE(checked.err.find(" fault(s)"), std::string::npos) << checked.err;

    std::istringstream typed(kSecret + "\n");
    // std::cin reads from the string until the old buffer is put back, which happens before any
    // assertion can return early.
    auto* const saved = std::cin.rdbuf(typed.rdbuf());
    // "-" names standard input, and the option is given after the file path.
    const auto fromStdin = RunTool({"decrypt", path, "--key-file", "-"});
    std::cin.rdbuf(saved);
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, parts.text);
}

TEST_F(CryptoCommands, DecryptUsageAndInputErrors) {
    const std::string missing = dir_.PathOf("missing.cry");
    const auto noFile = RunTool({"decrypt", "--key", "k", missing});
    EXPECT_EQ(noFile.status, 66);
    EXPECT_NE(noFile.err.find(missing), std::string::npos);

    const std::string missingKeyFile = dir_.PathOf("nokey.txt");
    const auto noKeyFile = RunTool({"decrypt", "--key-file", missingKeyFile, missing});
    EXPECT_EQ(noKeyFile.status, 66);
    EXPECT_NE(noKeyFile.err.find(missingKeyFile), std::string::npos);

    // No key, no file, the key given twice, and --key with no value are each usage errors.
    EXPECT_EQ(RunTool({"decrypt", missing}).status, 64);
    EXPECT_EQ(RunTool({"decrypt", "--key", "k"}).status, 64);
    EXPECT_EQ(RunTool({"decrypt", "--key", "k", "--key", "k", missing}).status, 64);
    EXPECT_EQ(RunTool({"decrypt", "--key"}).status, 64);
}

TEST_F(CryptoCommands, KeyrefPrintsTheReferenceOfEveryModel) {
    // Each model's keyref output must equal KeyReferenceText computed with that model made
    // current.
    for (int m = model::kFirstModel; m <= model::kLastModel; ++m) {
        const auto run = RunTool({"keyref", "--model", std::to_string(m)});
        ASSERT_EQ(run.status, 0) << run.err;
        const model::ScopedCurrentModel current(static_cast<model::ModelNumber>(m));
        EXPECT_EQ(run.out, files::KeyReferenceText()) << m;
    }
    // Neither the tool runs nor the scoped models may leave the current model changed.
    EXPECT_EQ(model::CurrentModel(), model::kDefaultModel);
}

TEST_F(CryptoCommands, KeyrefWritesAFileAndRejectsBadModels) {
    const std::string out = dir_.PathOf("ref.txt");
    const auto run = RunTool({"keyref", "--model", "22", "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    // The expected first line is given in UTF-8 and converted, since the file is written in
    // CP1251.
    EXPECT_TRUE(ReadBytes(out).starts_with(
        text::Utf8ToCp1251("Таблица ключей устройства:Зорвел-M22(CRY:=\"Зорвел-F22\")\r\n")));

    EXPECT_EQ(RunTool({"keyref"}).status, 64);
    // 25 lies outside the models, and an extra argument is refused as well.
    EXPECT_EQ(RunTool({"keyref", "--model", "25"}).status, 64);
    EXPECT_EQ(RunTool({"keyref", "--model", "14", "extra"}).status, 64);
}

// Opened with a key, an encrypted file normalizes like the same text in a plain file, except that
// the configuration keeps the key as typed as its file key.
TEST_F(CryptoCommands, NormalizeOpensAnEncryptedFileWithItsKey) {
    const auto defaults = RunTool({"defaults", "--model", "4"});
    ASSERT_EQ(defaults.status, 0);
    const std::string plain = dir_.Write("plain.ini", defaults.out);
    CryptoFileParts parts;
    parts.family = "Зорвел-F03";
    parts.text = defaults.out;
    // The key has spaces at both ends; ks1 and ks2 must keep them, which is why the output differs
    // from the plain file's.
    const std::string typed = " Ключ 7 ";
    const std::string path =
        dir_.Write("m4.cry", BuildCryptoFile(parts, OwnEncryptor(text::Utf8ToCp1251(typed))));

    const auto fromPlain = RunTool({"normalize", plain});
    const auto run = RunTool({"normalize", "--key", typed, path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "model 4\n");
    EXPECT_NE(run.out, fromPlain.out);
    EXPECT_NE(run.out.find(text::Utf8ToCp1251("ks1-" + typed)), std::string::npos);
    EXPECT_NE(run.out.find(text::Utf8ToCp1251("ks2-" + typed)), std::string::npos);
}

TEST_F(CryptoCommands, NormalizeRefusesAnEncryptedFileItCannotOpen) {
    CryptoFileParts parts;
    parts.text = ConfigText();
    const std::string path = dir_.Write("n.cry", BuildCryptoFile(parts, OwnEncryptor("right")));
    const auto noKey = RunTool({"normalize", path});
    // An encrypted file opened without a key is a usage error naming the file.
    EXPECT_EQ(noKey.status, 64);
    EXPECT_NE(noKey.err.find(path), std::string::npos);
    const auto wrong = RunTool({"normalize", "--key", "wrong", path});
    // A wrong key gives status 4, as with decrypt, and no text.
    EXPECT_EQ(wrong.status, 4);
    EXPECT_EQ(wrong.out, "");
}

}  // namespace
}  // namespace zorvel::cli

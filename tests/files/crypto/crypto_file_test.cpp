/*
 * Loads encrypted files made by the test builder and checks what loading does to the current model
 * and the shared text buffer, and which statuses and exceptions it reports. The fixture makes
 * model 12 current, empties the shared buffer and records each model switch, and all of this is
 * undone after each test. DefaultsText gives a text that the loader accepts as a configuration.
 */
#include "files/crypto_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/crypto/crypto_file_builder.h"
#include "files/crypto/scratch_dir.h"
#include "files/file_blocks.h"
#include "files/model_switch.h"
#include "files/open_sequence.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

using testing::BuildCryptoFile;
using testing::CryptoFileParts;
using testing::OwnEncryptor;

// The configuration text that saving writes for a model's defaults.
std::string DefaultsText(model::ModelNumber m) {
    const model::ScopedCurrentModel current(m);
    const model::T_ComDevice_Config config(m);
    std::vector<std::string> lines;
    WriteConfigText(config, lines, m);
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

class CryptoFileTest : public ::testing::Test {
  protected:
    // The handler appends each model switched to onto switchedTo_.
    CryptoFileTest() : switches_([this](model::ModelNumber m) { switchedTo_.push_back(m); }) {}

    testing::ScratchDir dir_;
    model::ScopedCurrentModel current_{12};
    ScopedConfigText buffer_;
    // Declared before switches_, so the handler is removed before the vector it appends to is
    // destroyed.
    std::vector<model::ModelNumber> switchedTo_;
    ScopedModelSwitchHandler switches_;
};

TEST_F(CryptoFileTest, ModelSwitchesByTheFamilyLineOnlyOnceTheFileIsLoaded) {
    SharedConfigText().SetText("oa-Shown\r\n");
    CryptoFileParts parts;
    parts.family = "Зорвел-F22";
    parts.text = DefaultsText(22);
    const std::string path = dir_.Write("f22.cry", BuildCryptoFile(parts, OwnEncryptor("right")));

    // A wrong key fails the check before anything changes: the model, the switch record and the
    // buffer stay as they were.
    EXPECT_EQ(LoadCryptoFileIntoBuffer(path, "wrong"), CryptoStatus::kBadCheck);
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(switchedTo_.empty());
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{"oa-Shown"});

    ASSERT_EQ(LoadCryptoFileIntoBuffer(path, "right"), CryptoStatus::kOk);
    // A successful load switches once, to the family's model.
    EXPECT_EQ(model::CurrentModel(), 22);
    EXPECT_EQ(switchedTo_, std::vector<model::ModelNumber>{22});
}

TEST_F(CryptoFileTest, TheTextTellsTheModelWithinTheFamily) {
    // Models 3 to 8 share a family; the text tells model 4 from the family's first model 3.
    CryptoFileParts parts;
    // Blanks and lower case around the family name are accepted.
    parts.family = "  зорвел-f03 ";
    parts.text = DefaultsText(4);
    const std::string file = BuildCryptoFile(parts, OwnEncryptor("k"));
    // LoadCryptoBytes deciphers without switching the model, as the check on model 12 below shows.
    const auto result = LoadCryptoBytes(file, "k");
    ASSERT_EQ(result.status, CryptoStatus::kOk);
    EXPECT_EQ(result.text, parts.text);
    EXPECT_EQ(model::CurrentModel(), 12);

    ASSERT_EQ(LoadCryptoFileIntoBuffer(dir_.Write("f03.cry", file), "k"), CryptoStatus::kOk);
    // Loading the file switches to the model the text names, 4, and not to the family's first
    // model.
    EXPECT_EQ(model::CurrentModel(), 4);
    EXPECT_EQ(switchedTo_, std::vector<model::ModelNumber>{4});
}

TEST_F(CryptoFileTest, UnknownFamilyLeavesTheCurrentModel) {
    CryptoFileParts parts;
    parts.family = "Прибор";
    parts.text = DefaultsText(12);
    const std::string path = dir_.Write("other.cry", BuildCryptoFile(parts, OwnEncryptor("k")));
    // An unrecognised family still loads, but no switch is made.
    EXPECT_EQ(LoadCryptoFileIntoBuffer(path, "k"), CryptoStatus::kOk);
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(switchedTo_.empty());
}

TEST_F(CryptoFileTest, DecipheredTextWithoutAConfigurationLineIsRefused) {
    SharedConfigText().SetText("oa-Shown\r\n");
    CryptoFileParts parts;
    parts.family = "Зорвел-F22";
    parts.text = "[Settings]\r\nname=value\r\n";
    const std::string path = dir_.Write("foreign.cry", BuildCryptoFile(parts, OwnEncryptor("k")));
    try {
        LoadCryptoFileIntoBuffer(path, "k");
        FAIL() << "not refused";
    } catch (const NotConfigurationError& error) {
        // The error names the file, and both the model and the buffer are left alone.
        EXPECT_EQ(error.Path(), path);
    }
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(switchedTo_.empty());
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{"oa-Shown"});
}

TEST_F(CryptoFileTest, BlankKeyIsStatus3BeforeTheFileIsTouched) {
    // A blank key is reported before the file is opened, so a missing file gives a status rather
    // than FileReadError.
    EXPECT_EQ(LoadCryptoFile(dir_.PathOf("missing.cry"), " \t").status, CryptoStatus::kEmptyKey);
    CryptoFileParts parts;
    parts.family = "Зорвел-F22";
    EXPECT_EQ(LoadCryptoBytes(BuildCryptoFile(parts, OwnEncryptor("k")), "").status,
              CryptoStatus::kEmptyKey);
    EXPECT_EQ(model::CurrentModel(), 12);
}

TEST_F(CryptoFileTest, MissingFileWithAKeyThrowsNamingTheFile) {
    const std::string path = dir_.PathOf("missing.cry");
    try {
        LoadCryptoFile(path, "k");
        FAIL() << "no error";
    } catch (const FileReadError& error) {
        EXPECT_EQ(error.Path(), path);
    }
}

TEST_F(CryptoFileTest, OnlyTheFirst64001BytesAreRead) {
    // 10 family bytes, 9 line-end bytes and 22 header bytes leave a body of 63960 bytes, so the
    // whole file is exactly 64001 bytes long; bytes after that are never looked at.
    CryptoFileParts parts;
    // The 9-byte line end and a 63957-byte text with its 3-byte tail fill the body without filler.
    parts.lineEnd = "\r\n\r\n\r\n\r\n\r";
    parts.text = std::string(63957, 'x');
    const std::string file = BuildCryptoFile(parts, OwnEncryptor("k"));
    ASSERT_EQ(file.size(), 64001u);
    EXPECT_EQ(LoadCryptoFile(dir_.Write("full.cry", file + "trailing junk"), "k").status,
              CryptoStatus::kOk);

    // A longer body is cut at the limit, and what is left no longer checks.
    parts.text += std::string(8, 'x');
    // Eight more bytes make the file 64009 bytes long. The body cut at the limit still has 63960
    // bytes, a multiple of 8, so it fails on the check rather than on size.
    EXPECT_EQ(LoadCryptoFile(dir_.Write("long.cry", BuildCryptoFile(parts, OwnEncryptor("k"))), "k")
                  .status,
              CryptoStatus::kBadCheck);
}

TEST_F(CryptoFileTest, DecipheredTextReplacesTheBufferAsOneEntry) {
    SharedConfigText().SetText("oa-Old file\r\ngi-FFFF\r\n");
    CryptoFileParts parts;
    parts.text = "oa-First\r\nlm1-1.0\r\nla1-Last";
    const std::string path = dir_.Write("config.cry", BuildCryptoFile(parts, OwnEncryptor("key")));

    ASSERT_EQ(LoadCryptoFileIntoBuffer(path, "key"), CryptoStatus::kOk);
    // The whole text is one entry, with its own CR LF pairs kept inside it.
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{parts.text});
    EXPECT_EQ(SharedConfigText().Text(), parts.text + "\r\n");

    // A failed load leaves the previous load in place.
    EXPECT_EQ(LoadCryptoFileIntoBuffer(path, "other"), CryptoStatus::kBadCheck);
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{parts.text});
}

TEST_F(CryptoFileTest, LoadedConfigurationKeepsTheKeyAsTyped) {
    model::T_ComDevice_Config config(12);
    const std::string typed = text::Utf8ToCp1251("  ключ 1 ");
    CryptoFileParts parts;
    parts.text = "oa-Object\r\n";
    const std::string path = dir_.Write("key.cry", BuildCryptoFile(parts, OwnEncryptor(typed)));

    ASSERT_EQ(LoadCryptoFileIntoBuffer(path, typed), CryptoStatus::kOk);
    LoadFormFromFile(config, typed);
    // Both `ks` instances hold the key as typed, untrimmed, although the cipher key made from it
    // is trimmed.
    EXPECT_EQ(config.ParamText(model::cmd::ks, 1, 1), typed);
    EXPECT_EQ(config.ParamText(model::cmd::ks, 2, 1), typed);
    EXPECT_EQ(config.ParamText(model::cmd::oa, 0, 1), "Object");
}

}  // namespace
}  // namespace zorvel::files

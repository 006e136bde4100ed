/*
 * Tests the open sequence, which reads a configuration file or text into the shared text buffer,
 * switches the current model to the one the text names, and then lets LoadFormFromFile read that
 * buffer into a configuration. Each test starts with model 12 as the current model, a scoped
 * buffer, and a switch handler that records every model it is told to switch to. This lets a test
 * count the switches exactly. LoadDetachedFromFile and ReadBackWrittenText fill a configuration
 * directly, and the tests check that the current model and the buffer stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/file_blocks.h"
#include "files/model_switch.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "gui/random_config.h"
#include "model/commands.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

namespace cmd = model::cmd;

// Built from the ZORVEL_TEST_DATA macro given at build time; each test appends a file name to it.
const std::string kDataDir = ZORVEL_TEST_DATA "/files/";

// Holds the current model, the buffer and the switch handler for one test, recording switches.
class OpenSequenceTest : public ::testing::Test {
  protected:
    // Model 12 differs from the model 16 of the data file, so a switch shows up both in
    // CurrentModel and in switches_.
    model::ScopedCurrentModel current_{12};
    ScopedConfigText buffer_;
    std::vector<model::ModelNumber> switches_;
    // Declared after switches_, so the vector already exists when the handler is installed and is
    // still alive until the handler is destroyed.
    ScopedModelSwitchHandler handler_{[this](model::ModelNumber m) { switches_.push_back(m); }};
};

TEST_F(OpenSequenceTest, OpeningAFileOfAnotherModelSwitchesOnceAndLoadsIt) {
    OpenLoadFromFile(kDataDir + "model16_device.ini");
    EXPECT_EQ(model::CurrentModel(), 16);
    EXPECT_EQ(switches_, std::vector<model::ModelNumber>{16});
    // All 18 lines of the file land in the buffer, with the first line kept as it was read.
    ASSERT_EQ(SharedConfigText().Lines().size(), 18u);
    EXPECT_EQ(SharedConfigText().Lines()[0], "Zorvel-Config VRKT soft v.3.0");

    // Built as model 12, but it takes model 16 from the buffer it reads, as checked below.
    model::T_ComDevice_Config config(12);
    // An empty file key adds no key, so the ks instances below stay as the text gives them.
    LoadFormFromFile(config, "");
    EXPECT_EQ(config.Model(), 16);
    // Configuration text is held in CP1251, so the expected UTF-8 literal is converted before
    // comparing.
    EXPECT_EQ(config.Instance(cmd::oa, 0).GetText(1), text::Utf8ToCp1251("Склад 3, корпус 2"));
    EXPECT_EQ(config.Instance(cmd::lm, 3).GetNum(1), 6);
    EXPECT_EQ(config.Instance(cmd::at, 0).GetNum(1), 1);
    EXPECT_EQ(config.Instance(cmd::ks, 1).GetText(1), "");
    EXPECT_EQ(config.Instance(cmd::ks, 0).GetText(1), "0123456789ABCDEF");

    // Opening it again changes nothing and notifies nobody.
    OpenLoadFromFile(kDataDir + "model16_device.ini");
    // Model 16 is now current, and a switch to the current model is ignored, so the count stays at
    // one.
    EXPECT_EQ(switches_.size(), 1u);
}

TEST_F(OpenSequenceTest, ADetachedLoadLeavesTheCurrentModelAndTheBufferAlone) {
    SharedConfigText().SetText("oa-current\r\n");
    model::T_ComDevice_Config config(12);
    LoadDetachedFromFile(kDataDir + "model16_device.ini", config);
    EXPECT_EQ(config.Model(), 16);
    EXPECT_EQ(config.Instance(cmd::lm, 3).GetNum(1), 6);
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(switches_.empty());
    // The "\r\n" set earlier is not part of the stored line, so the buffer still holds just that
    // one line.
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{"oa-current"});
}

TEST_F(OpenSequenceTest, LineEndsAreMadeCrLfBeforeReading) {
    // With bare LF line ends the lone key "hs" would take the next line as its value.
    OpenLoadFromFile(kDataDir + "lone_key_lf.ini");
    model::T_ComDevice_Config config(12);
    LoadFormFromFile(config, "");
    // hs keeps its own value, and the next line is still read as its own lm entry with both
    // numbers.
    EXPECT_EQ(config.Instance(cmd::hs, 0).GetText(1), "#10");
    EXPECT_EQ(config.Instance(cmd::lm, 0).GetNum(1), 3);
    EXPECT_EQ(config.Instance(cmd::lm, 0).GetNum(2), 20);
}

TEST_F(OpenSequenceTest, EmptyPathClearsTheBufferAndMissingFileThrows) {
    SharedConfigText().SetText("cm-2.30");
    // The failed read leaves the single line set above in place.
    EXPECT_THROW(OpenLoadFromFile(kDataDir + "no_such_file.ini"), FileReadError);
    EXPECT_EQ(SharedConfigText().Lines().size(), 1u);
    // An empty path is not an error: it empties the buffer and switches nothing.
    OpenLoadFromFile("");
    EXPECT_TRUE(SharedConfigText().Lines().empty());
    EXPECT_TRUE(switches_.empty());
}

TEST_F(OpenSequenceTest, TextWithoutAConfigurationLineIsRefusedAndChangesNothing) {
    SharedConfigText().SetText("oa-Shown");
    // Each byte is (i*7919+13)%251+1, which lies in 1..251, so the noise never contains a NUL.
    std::string noise(4000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<char>((i * 7919 + 13) % 251 + 1);
    }
    // Binary noise, an INI-style section the reader does not know, and an empty text.
    const std::string texts[] = {noise, "[Settings]\r\nname=value\r\n", ""};
    for (const std::string& text : texts) {
        EXPECT_FALSE(OpenLoadFromText(text));
        // The same refusal happens when a model number is passed with the text.
        EXPECT_FALSE(OpenLoadFromText(text, 16));
    }
    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(switches_.empty());
    EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{"oa-Shown"});

    // One line the reader knows is enough.
    EXPECT_TRUE(OpenLoadFromText("oa-Object\r\n"));
    EXPECT_EQ(SharedConfigText().Lines().back(), "oa-Object");
}

TEST_F(OpenSequenceTest, AFileThatIsNoConfigurationThrowsNamingIt) {
    const std::string path = kDataDir + "not_a_configuration.bin";
    try {
        OpenLoadFromFile(path);
        FAIL() << "not refused";
    } catch (const NotConfigurationError& error) {
        EXPECT_EQ(error.Path(), path);
        // The message is the path, a colon and a fixed Russian text.
        EXPECT_EQ(std::string(error.what()), path + ": Файл не является файлом конфигурации");
    }
    EXPECT_EQ(model::CurrentModel(), 12);
}

TEST_F(OpenSequenceTest, FileKeysAreCompletedWithTheKeyTheFileWasOpenedWith) {
    struct Case {
        std::string newKey, currentKey, fileKey;
        std::string expectedNew, expectedCurrent;
    };
    // Traced from the rows: an empty ks1 key takes the ks2 key if there is one, otherwise the file
    // key; an empty ks2 key takes the file key. For example {"", "B", "K"} gives "B","B", and
    // {"A", "", "K"} gives "A","K".
    const Case cases[] = {
        {"", "", "K", "K", "K"},   {"", "B", "K", "B", "B"}, {"A", "", "K", "A", "K"},
        {"A", "B", "K", "A", "B"}, {"", "", "", "", ""},     {"", "B", "", "B", "B"},
    };
    for (const auto& c : cases) {
        // The ks1 line fills instance 0 and the ks2 line fills instance 1, as the two checks below
        // compare.
        std::string text;
        if (!c.newKey.empty())
            text += "ks1-" + c.newKey + "\r\n";
        if (!c.currentKey.empty())
            text += "ks2-" + c.currentKey + "\r\n";
        SharedConfigText().SetText(text);
        model::T_ComDevice_Config config(12);
        LoadFormFromFile(config, c.fileKey);
        EXPECT_EQ(config.Instance(cmd::ks, 0).GetText(1), c.expectedNew) << text << c.fileKey;
        EXPECT_EQ(config.Instance(cmd::ks, 1).GetText(1), c.expectedCurrent) << text << c.fileKey;
    }
}

// 12 is the current model, and 25 and 0 are not taken as models, so none of these three calls
// reaches the handler.
TEST_F(OpenSequenceTest, SwitchIgnoresNonModelsAndTheCurrentModel) {
    SwitchCurrentModel(12);
    SwitchCurrentModel(25);
    SwitchCurrentModel(0);
    EXPECT_TRUE(switches_.empty());
    SwitchCurrentModel(3);
    EXPECT_EQ(switches_, std::vector<model::ModelNumber>{3});
    EXPECT_EQ(model::CurrentModel(), 3);
}

// An earlier state of the pages is read back from the text the writer made of it: a text the
// writer made of what was read gives itself back, whatever the model and the values, with no
// switch and the buffer untouched.
TEST_F(OpenSequenceTest, AWrittenTextReadsBackToItselfAsTheCurrentModel) {
    // A fixed seed makes the random values the same on every run.
    std::mt19937 rng(38);
    // Writes with the current model as the text's model, so the scoped model below decides which
    // model each text names.
    const auto written = [](const model::T_ComDevice_Config& config) {
        std::vector<std::string> lines;
        WriteConfigText(config, lines, model::CurrentModel());
        return JoinLines(lines);
    };
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        SCOPED_TRACE(int(m));
        // Makes m the current model for this pass, so written() writes model m texts.
        const model::ScopedCurrentModel current(m);
        model::T_ComDevice_Config random(m);
        testing::FillWithRandomValues(random, rng);
        SharedConfigText().SetText("oa-kept");

        // Starts as model 12; the read must take model m from the text, as checked below.
        model::T_ComDevice_Config read(12);
        ReadBackWrittenText(written(random), read);
        // The first read keeps only what a text can hold, so the comparison uses this text rather
        // than written(random).
        const std::string text = written(read);
        model::T_ComDevice_Config back(12);
        ReadBackWrittenText(text, back);
        EXPECT_EQ(written(back), text);
        EXPECT_EQ(back.Model(), m);
        // Read-back never touches the shared buffer.
        EXPECT_EQ(SharedConfigText().Lines(), std::vector<std::string>{"oa-kept"});
    }
    EXPECT_TRUE(switches_.empty());
}

}  // namespace
}  // namespace zorvel::files

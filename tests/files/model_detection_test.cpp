#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_blocks.h"
#include "files/model_detection.h"

namespace zorvel::files {
namespace {

std::string Lines(const std::string& key, int from, int to, const std::string& value) {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += key + std::to_string(i) + "-" + value + "\r\n";
    return text;
}

model::ModelNumber Detect(const std::string& text, model::ModelNumber current) {
    model::ScopedCurrentModel scoped(current);
    return DetectModelFromText(text);
}

TEST(ModelDetection, SignatureOfKeysAndIndices) {
    const std::string model9 =
        Lines("lm", 1, 16, "7.90") + Lines("rm", 1, 4, "0.90") + "ez-1\r\nsm-0\r\nie-0\r\nyl-1\r\n";
    EXPECT_EQ(Detect(model9, 12), 9);
    // Model 14: four loops, one unindexed relay, partitions, SMS, LAN and expanders.
    EXPECT_EQ(
        Detect(Lines("lm", 1, 4, "7.90") + "rm-4.90\r\nez-1\r\nsm-0\r\nie-0\r\nrl1-0.1\r\n", 12),
        14);
    // Model 13: two RS-485 channels and WiFi.
    EXPECT_EQ(Detect(Lines("lm", 1, 4, "7.90") + "rm-4.90\r\nez-1\r\nsm-0\r\nie-0\r\nws-net\r\n" +
                         Lines("mr", 1, 2, "0"),
                     5),
              13);
    // Keys other models lack play no part; the header neither.
    EXPECT_EQ(Detect("Zorvel-Config M24\r\ncm-1.15\r\n" + Lines("lm", 1, 16, "7.90") +
                         Lines("rm", 1, 4, "0.90") + "ez-1\r\n",
                     12),
              24);
}

TEST(ModelDetection, DeviceTypeTellsModelsFifteenToTwenty) {
    const std::string shared = Lines("lm", 1, 4, "7.90") + "ez-1\r\nsm-0\r\n";
    EXPECT_EQ(Detect(shared + "vc-21\r\n", 12), 16);
    EXPECT_EQ(Detect(shared + "vc-17\r\n", 12), 15);
    EXPECT_EQ(Detect(shared + "vc-29\r\n", 12), 17);
    EXPECT_EQ(Detect(shared + "vc-19\r\n", 12), 18);
    EXPECT_EQ(Detect(shared + "vc-26\r\n", 12), 19);
    EXPECT_EQ(Detect(shared + "vc-20\r\n", 12), 20);
    // Without a `vc` line the current model's default decides; an unknown type keeps the first
    // model of the signature.
    EXPECT_EQ(Detect(shared, 18), 18);
    EXPECT_EQ(Detect(shared, 12), 15);
    EXPECT_EQ(Detect(shared + "vc-99\r\n", 12), 15);
    // Model 20's device lists 14 loops.
    EXPECT_EQ(Detect(Lines("lm", 1, 14, "7.90") + "ez-1\r\nsm-0\r\n", 3), 20);
}

// The `vc` ranges of models 15 to 20 overlap the values detection maps to other models: model 17
// accepts 21, which names model 16. Kept as the devices define them.
TEST(ModelDetection, ADeviceTypeAModelAcceptsMayNameAnother) {
    const std::string model17 = Lines("lm", 1, 4, "7.90") + "ez-1\r\nsm-0\r\nvc-21\r\n";
    EXPECT_EQ(Detect(model17, 17), 16);
    EXPECT_EQ(Detect(Lines("lm", 1, 4, "7.90") + "ez-1\r\nsm-0\r\nvc-18\r\n", 16), 17);
}

TEST(ModelDetection, NoMatchKeepsTheCurrentModel) {
    EXPECT_EQ(Detect("", 7), 7);
    EXPECT_EQ(Detect(Lines("lm", 1, 3, "7.90"), 21), 21);
    EXPECT_EQ(Detect(std::string("\xFF\0;;--..", 8), 4), 4);
}

TEST(ModelDetection, FromFileAndMissingFile) {
    const auto path = std::filesystem::temp_directory_path() / "zorvel_detect_model.ini";
    std::string text = Lines("lm", 1, 16, "7.90") + Lines("rm", 1, 4, "0.90") + "ez-1\r\nsm-0";
    text += '\0';
    text += "ie-0";
    std::ofstream(path, std::ios::binary) << text;
    {
        model::ScopedCurrentModel scoped(12);
        EXPECT_EQ(DetectModelFromFile(path.string()), 5);
    }
    std::filesystem::remove(path);
    EXPECT_THROW(DetectModelFromFile(path.string()), FileReadError);
}

}  // namespace
}  // namespace zorvel::files

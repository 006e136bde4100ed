/*
 * Drives the command-line tool through RunTool for the commands that read plain configuration
 * files: defaults, detect, normalize, and diff and check given a file that is no configuration.
 * Each test checks the exit status, standard output and standard error. The statuses expected here
 * are 0 for success, 64 for usage errors, 65 for a file that is no configuration, 66 for
 * unreadable input and 73 for an output file that cannot be written. Scratch files carry a
 * zorvel_cli_ prefix in the system temp folder and are removed after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_tool.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

// Adjacent string literals join at compile time, so the data folder macro must expand to a string
// literal.
const std::string kDataDir = ZORVEL_TEST_DATA "/files/";

std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("zorvel_cli_" + name)).string();
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string, because both iterators then compare
    // equal at once.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, before the tool
    // reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every model's defaults are detected as that model and survive normalizing unchanged (model 9
// drops the delays of its unused loops, once: normalizing again changes nothing).
TEST(CliFileCommands, DefaultsDetectAndNormalizeForEveryModel) {
    const std::string path = TempFile("defaults.ini");
    // Models 1 through 24, each in turn written to the same scratch path.
    for (int m = 1; m <= 24; ++m) {
        const auto defaults = RunTool({"defaults", "--model", std::to_string(m)});
        ASSERT_EQ(defaults.status, 0) << defaults.err;
        // A defaults file must start with the header line, end with CR LF and hold no empty line.
        ASSERT_TRUE(defaults.out.starts_with("Zorvel-Config VRKT soft v.3.0")) << m;
        ASSERT_TRUE(defaults.out.ends_with("\r\n"));
        EXPECT_EQ(defaults.out.find("\n\n"), std::string::npos);
        WriteBytes(path, defaults.out);

        const auto detected = RunTool({"detect", path});
        // detect prints the model number, a tab and the path as given.
        EXPECT_EQ(detected.out, std::to_string(m) + "\t" + path + "\n");

        // --current 12 is only the fallback; standard error must name the detected model m, not
        // 12.
        const auto normalized = RunTool({"normalize", "--current", "12", path});
        EXPECT_EQ(normalized.status, 0);
        EXPECT_EQ(normalized.err, "model " + std::to_string(m) + "\n");
        if (m != 9) {
            EXPECT_EQ(normalized.out, defaults.out) << "model " << m;
        }
        // The normalized text goes back into the file, so the next run normalizes its own output.
        WriteBytes(path, normalized.out);
        EXPECT_EQ(RunTool({"normalize", "--current", "12", path}).out, normalized.out)
            << "model " << m;
    }
    std::filesystem::remove(path);
}

TEST(CliFileCommands, NormalizeOpensLikeTheDesktopProgram) {
    const auto run = RunTool({"normalize", kDataDir + "model16_device.ini"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "model 16\n");
    // Each search starts at CR LF so it matches a whole key at the start of a line, not a tail of
    // another value.
    EXPECT_NE(run.out.find("\r\nvc-21 "), std::string::npos);
    // The key value is followed by sixteen spaces before the line end.
    EXPECT_NE(run.out.find("\r\nks1-0123456789ABCDEF" + std::string(16, ' ') + "\r\n"),
              std::string::npos);
    // The output is CP1251 bytes, so the expected UTF-8 text is converted before the search.
    EXPECT_NE(run.out.find("\r\noa-" + text::Utf8ToCp1251("Склад 3, корпус 2") + " "),
              std::string::npos);
    EXPECT_NE(run.out.find("\r\nua01-!Ivan     .89ABCDEF0000 "), std::string::npos);

    // Read as another model without detection: keys that model lacks are dropped.
    const auto asModel = RunTool({"normalize", "--model", "22", kDataDir + "model16_device.ini"});
    EXPECT_EQ(asModel.err, "model 22\n");
    EXPECT_EQ(asModel.out.find("vc-"), std::string::npos);
    EXPECT_NE(asModel.out.find("\r\nlm4-6.0 "), std::string::npos);

    // A text of no known model keeps the current model.
    const std::string path = TempFile("unknown.ini");
    // A single line with no header line.
    WriteBytes(path, "lm1-3\r\n");
    EXPECT_EQ(RunTool({"normalize", "--current", "7", path}).err, "model 7\n");
    // detect falls back to the current model just as normalize does.
    EXPECT_EQ(RunTool({"detect", "--current", "7", path}).out, "7\t" + path + "\n");
    std::filesystem::remove(path);
}

TEST(CliFileCommands, OutputFile) {
    const std::string out = TempFile("out.ini");
    // With -o the text goes to the file and standard output stays empty; the file must match what
    // standard output would have held.
    const auto run = RunTool({"normalize", "-o", out, kDataDir + "model16_device.ini"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(out), RunTool({"normalize", kDataDir + "model16_device.ini"}).out);
    std::filesystem::remove(out);

    // The folder does not exist, so the file cannot be created: status 73, with the path named in
    // the error.
    const std::string blocked = TempFile("no_such_dir/out.ini");
    const auto failed = RunTool({"normalize", "-o", blocked, kDataDir + "model16_device.ini"});
    EXPECT_EQ(failed.status, 73);
    EXPECT_NE(failed.err.find(blocked), std::string::npos);
}

TEST(CliFileCommands, UnreadableInputNamesTheFile) {
    const std::string missing = kDataDir + "no_such_file.ini";
    const auto normalize = RunTool({"normalize", missing});
    EXPECT_EQ(normalize.status, 66);
    EXPECT_NE(normalize.err.find(missing), std::string::npos);
    EXPECT_EQ(normalize.out, "");

    // The files that can be read are still reported.
    const auto detect = RunTool({"detect", missing, kDataDir + "model16_device.ini"});
    // One unreadable input makes the status 66 even though the other file is detected and printed.
    EXPECT_EQ(detect.status, 66);
    EXPECT_EQ(detect.out, "16\t" + kDataDir + "model16_device.ini\n");
    EXPECT_NE(detect.err.find(missing), std::string::npos);
}

TEST(CliFileCommands, AFileThatIsNoConfigurationIsRefusedByEveryCommandThatOpensIt) {
    const std::string noise = kDataDir + "not_a_configuration.bin";
    const std::string message = noise + ": Файл не является файлом конфигурации\n";
    const std::vector<std::vector<std::string>> commands = {
        {"normalize", noise},
        {"normalize", "--model", "14", noise},
        {"check", noise},
        {"diff", kDataDir + "model16_device.ini", noise},
    };
    for (const auto& arguments : commands) {
        const auto run = RunTool(arguments);
        EXPECT_EQ(run.status, 65) << arguments[0];
        // The error reads "zorvel-cli", the command, the path, then the message.
        EXPECT_EQ(run.err, "zorvel-cli " + arguments[0] + ": " + message) << arguments[0];
        EXPECT_EQ(run.out, "") << arguments[0];
    }
}

TEST(CliFileCommands, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"detect"},
        {"detect", "--current", "25", "a.ini"},
        {"detect", "--current"},
        {"normalize"},
        {"normalize", "a.ini", "b.ini"},
        {"normalize", "--model", "0", "a.ini"},
        {"normalize", "--bogus", "a.ini"},
        {"normalize", "-o", "x", "-o", "y", "a.ini"},
        {"defaults"},
        {"defaults", "--model", "twelve"},
        {"defaults", "--model", "3", "a.ini"},
    };
    for (const auto& args : cases) {
        const auto run = RunTool(args);
        // Each failure is labelled with the argument count, since the arguments differ case by
        // case.
        EXPECT_EQ(run.status, 64) << args.size();
        EXPECT_TRUE(run.err.starts_with("zorvel-cli " + args[0] + ": ")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace zorvel::cli

/*
 * Runs the tool's diff command on pairs of configuration files written with WriteConfig or made
 * from a model's defaults. RunDiff adds the command name and wraps the run in a ScopedCurrentModel
 * of the current model. Each difference prints as key, caption, value in A and value in B,
 * tab-separated. The status is 1 when there are differences and 0 when there are none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/config_file.h"
#include "cli/run_tool.h"
#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

CliRun RunDiff(std::vector<std::string> args) {
    model::ScopedCurrentModel keep(model::CurrentModel());
    args.insert(args.begin(), "diff");
    return RunTool(std::move(args));
}

using testing::kHeader;
using testing::WriteConfig;

TEST(CliDiff, ListsEveryDifferenceAndExitsOne) {
    const std::string a =
        WriteConfig("diff_a.ini", std::string(kHeader) + "oa-Склад\nlm3-1.20\n!!-11111\n");
    const std::string b = WriteConfig(
        "diff_b.ini", std::string(kHeader) + "oa-Склад 2\nlm3-1.30\n!!-22222\ngs1-10,0,0,1\n");
    const CliRun run = RunDiff({"--current", "12", a, b});
    EXPECT_EQ(run.status, 1) << run.err;
    // The password values show as ******** unless --with-secrets is given. A key absent from A
    // shows an empty A column, as gs[1] does, and that address is printed with dots, not with the
    // commas of the file.
    EXPECT_EQ(run.out,
              "!!\tКоманда смены пароля\t********\t********\n"
              "oa\tНаименование прибора\tСклад\tСклад 2\n"
              "lm[3].2\tРежим работы ШЛ (4 шл)\t20\t30\n"
              "gs[1].1\tIP-адрес и порт пульта для GPRS\t\t10.0.0.1\n");
    // The count goes to standard error, so standard output holds only the difference lines.
    EXPECT_NE(run.err.find("4 difference(s)"), std::string::npos);

    const CliRun shown = RunDiff({"--current", "12", "--with-secrets", a, b});
    EXPECT_NE(shown.out.find("!!\tКоманда смены пароля\t11111\t22222\n"), std::string::npos);
}

TEST(CliDiff, EqualFilesExitZero) {
    const std::string a = WriteConfig("diff_same.ini", std::string(kHeader) + "oa-Склад\n");
    // A file compared with itself.
    const CliRun run = RunDiff({a, a});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

// The defaults of a model, as a file.
std::string DefaultsFile(const std::string& name, const std::string& m) {
    const CliRun defaults = RunTool({"defaults", "--model", m});
    const std::string path = ::testing::TempDir() + name;
    // The defaults output is written byte for byte.
    std::ofstream(path, std::ios::binary) << defaults.out;
    return path;
}

TEST(CliDiff, TwoModelsAreNamedAndCompareWhatBothHave) {
    const std::string a = DefaultsFile("diff_m12.ini", "12");
    const std::string b = DefaultsFile("diff_m22.ini", "22");
    const CliRun run = RunDiff({"--current", "12", a, b});
    EXPECT_NE(run.err.find("A is model 12, B is model 22"), std::string::npos) << run.err;
    // cm is compared nowhere, since it is a key the two models do not both have.
    EXPECT_EQ(run.out.find("cm"), std::string::npos);
}

TEST(CliDiff, UsageAndInputErrors) {
    EXPECT_EQ(RunDiff({}).status, 64);
    EXPECT_EQ(RunDiff({"a.ini"}).status, 64);
    EXPECT_EQ(RunDiff({"--current", "0", "a.ini", "b.ini"}).status, 64);
    // A file with only the header exists, so the missing B alone accounts for status 66.
    const std::string a = WriteConfig("diff_exists.ini", std::string(kHeader));
    const CliRun missing = RunDiff({a, ::testing::TempDir() + "no_such_file.ini"});
    EXPECT_EQ(missing.status, 66);
    EXPECT_NE(missing.err.find("no_such_file.ini"), std::string::npos);
}

}  // namespace
}  // namespace zorvel::cli

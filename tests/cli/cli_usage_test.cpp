/*
 * Checks the tool's entry point: --help and --version succeed with their banners, while an unknown
 * command or no arguments at all are usage errors with status 64.
 */
#include <gtest/gtest.h>

#include "run_tool.h"

namespace zorvel::cli {
namespace {

TEST(CliUsage, HelpAndVersionSucceed) {
    EXPECT_EQ(RunTool({"--help"}).status, 0);
    EXPECT_NE(RunTool({"--help"}).out.find("Usage: zorvel-cli"), std::string::npos);
    EXPECT_EQ(RunTool({"--version"}).out.rfind("zorvel-cli ", 0), 0u);
}

TEST(CliUsage, UnknownCommandAndNoArgumentsAreUsageErrors) {
    const auto unknown = RunTool({"frobnicate"});
    EXPECT_EQ(unknown.status, 64);
    EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos);
    EXPECT_EQ(RunTool({}).status, 64);
}

}  // namespace
}  // namespace zorvel::cli

#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/param_page.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;

TEST(PageOfCommand, ParametersGoToThePageThatShowsThem) {
    EXPECT_EQ(PageOfCommand(cmd::ks, 12), PageId::Common);
    EXPECT_EQ(PageOfCommand(cmd::ca, 12), PageId::Mode);
    EXPECT_EQ(PageOfCommand(cmd::lm, 12), PageId::Shleifs);
    EXPECT_EQ(PageOfCommand(cmd::ua, 12), PageId::Keys);
    EXPECT_EQ(PageOfCommand(cmd::su, 12), PageId::SMSK);
    EXPECT_EQ(PageOfCommand(cmd::gs, 12), PageId::GPRS);
    EXPECT_EQ(PageOfCommand(cmd::rl, 14), PageId::EXT);
}

// One exit delay stands below the loops; one per partition on "Разделы".
TEST(PageOfCommand, TheExitDelayFollowsWhereTheModelShowsIt) {
    EXPECT_EQ(PageOfCommand(cmd::xo, 12), PageId::Shleifs);
    EXPECT_EQ(PageOfCommand(cmd::xo, 14), PageId::Parts);
}

}  // namespace
}  // namespace zorvel::rules

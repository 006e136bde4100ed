#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/param_page.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;

TEST(PageOfCommand, ParametersGoToThePageThatShowsThem) {
    EXPECT_EQ(PageOfCommand(cmd::ks, 0, 12), PageId::Common);
    EXPECT_EQ(PageOfCommand(cmd::ca, 0, 12), PageId::Mode);
    EXPECT_EQ(PageOfCommand(cmd::lm, 0, 12), PageId::Shleifs);
    EXPECT_EQ(PageOfCommand(cmd::ua, 0, 12), PageId::Keys);
    EXPECT_EQ(PageOfCommand(cmd::su, 0, 12), PageId::SMSK);
    EXPECT_EQ(PageOfCommand(cmd::rl, 0, 14), PageId::EXT);
}

// The servers of SIM card 2 stand on "GPRS", those of the local network on "Ethernet", also on
// model 10, which has only the latter.
TEST(PageOfCommand, ServersGoToTheirChannelsPage) {
    EXPECT_EQ(PageOfCommand(cmd::gs, 1, 12), PageId::GPRS);
    EXPECT_EQ(PageOfCommand(cmd::gs, 6, 12), PageId::GPRS);
    EXPECT_EQ(PageOfCommand(cmd::gs, 7, 3), PageId::LAN);
    EXPECT_EQ(PageOfCommand(cmd::gs, 9, 3), PageId::LAN);
    EXPECT_EQ(PageOfCommand(cmd::gs, 7, 10), PageId::LAN);
}

// One exit delay stands below the loops; one per partition on "Разделы".
TEST(PageOfCommand, TheExitDelayFollowsWhereTheModelShowsIt) {
    EXPECT_EQ(PageOfCommand(cmd::xo, 0, 12), PageId::Shleifs);
    EXPECT_EQ(PageOfCommand(cmd::xo, 0, 14), PageId::Parts);
}

}  // namespace
}  // namespace zorvel::rules

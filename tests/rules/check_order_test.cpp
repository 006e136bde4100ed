/*
 * Tests CheckAllOrder, the ordered list of pages whose rule tables are run on a configuration.
 * Each entry carries its page id, its rule table and a runs predicate on the model number.
 * RunningPages keeps the entries that run on a model and names them by TabCaption, so the tests
 * compare the captions a user sees. The tests pin the first and last pages, which pages run on
 * which models, and that each entry points at its page's own rule table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/check_order.h"
#include "rules/common_rules.h"
#include "rules/gsm_rules.h"
#include "rules/indic_rules.h"
#include "rules/mode_rules.h"
#include "rules/parts_rules.h"
#include "rules/pk4_rules.h"
#include "rules/rele_rules.h"
#include "rules/rule_fixture.h"
#include "rules/shleifs_rules.h"

namespace zorvel::rules {
namespace {

using testing::ModelConfig;

std::vector<std::string> RunningPages(model::ModelNumber m) {
    ModelConfig config(m);
    std::vector<std::string> pages;
    for (const PageRules& page : CheckAllOrder()) {
        if (page.runs(m)) {
            // The caption depends on the model, so the same page can read differently from one
            // model to another.
            pages.emplace_back(TabCaption(page, m));
        }
    }
    return pages;
}

TEST(CheckOrder, ModesRunFirstAndCommonLastOnEveryModel) {
    // Every model number from kFirstModel to kLastModel is checked, both ends included.
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        const auto pages = RunningPages(m);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(pages.front(), "Режимы") << int(m);
        EXPECT_EQ(pages.back(), "Общие") << int(m);
    }
}

// Pages are named as their tab reads on the model: the local network is "LAN" where it has Wi-Fi.
TEST(CheckOrder, PagesAreNamedByTheModelsTabCaption) {
    const std::vector<std::string> model13 = RunningPages(13);
    const std::vector<std::string> model12 = RunningPages(12);
    // Model 13 names its local network page LAN, while model 12 names it Ethernet.
    EXPECT_NE(std::find(model13.begin(), model13.end(), "LAN"), model13.end());
    EXPECT_EQ(std::find(model13.begin(), model13.end(), "Ethernet"), model13.end());
    EXPECT_NE(std::find(model12.begin(), model12.end(), "Ethernet"), model12.end());
}

TEST(CheckOrder, PagesRunByWhatTheModelHas) {
    const std::vector<std::string> model12 = RunningPages(12);
    const std::vector<std::string> model22 = RunningPages(22);
    // Model 12 runs the GPRS page, and model 22 runs neither GPRS nor SMS.
    EXPECT_NE(std::find(model12.begin(), model12.end(), "GPRS"), model12.end());
    EXPECT_EQ(std::find(model22.begin(), model22.end(), "GPRS"), model22.end());
    EXPECT_EQ(std::find(model22.begin(), model22.end(), "SMS"), model22.end());
}

TEST(CheckOrder, CarriesThePagesRuleTables) {
    const auto order = CheckAllOrder();
    // Comparing data() pointers checks that the entry holds the same storage the rule function
    // returns, not an equal copy of it.
    EXPECT_EQ(order.front().rules.data(), ModeRules().data());
    EXPECT_EQ(order.back().rules.data(), CommonRules().data());
    for (const PageRules& page : order) {
        if (page.page == PageId::GSM) {
            EXPECT_EQ(page.rules.data(), GsmRules().data());
        } else if (page.page == PageId::PK4) {
            EXPECT_EQ(page.rules.data(), Pk4Rules().data());
        }
    }
}

TEST(CheckOrder, PartitionsAreCheckedBeforeLoopsWithTheirOwnRules) {
    const auto order = CheckAllOrder();
    const auto parts = std::find_if(order.begin(), order.end(),
                                    [](const PageRules& p) { return p.page == PageId::Parts; });
    const auto loops = std::find_if(order.begin(), order.end(),
                                    [](const PageRules& p) { return p.page == PageId::Shleifs; });
    ASSERT_NE(parts, order.end());
    ASSERT_NE(loops, order.end());
    // Iterators compare by position, so this checks that the partitions page comes earlier in the
    // order than the loops page.
    EXPECT_LT(parts, loops);
    EXPECT_EQ(parts->rules.data(), PartsRules().data());
    EXPECT_EQ(loops->rules.data(), ShleifsRules().data());
    // The partitions page runs on model 22 but not on model 12.
    EXPECT_TRUE(parts->runs(22));
    EXPECT_FALSE(parts->runs(12));
}

TEST(CheckOrder, IndicationAndRelaysCarryTheirRules) {
    for (const PageRules& page : CheckAllOrder()) {
        if (page.page == PageId::Indic) {
            EXPECT_EQ(page.rules.data(), IndicRules().data());
        }
        if (page.page == PageId::Rele) {
            EXPECT_EQ(page.rules.data(), ReleRules().data());
        }
    }
}

}  // namespace
}  // namespace zorvel::rules

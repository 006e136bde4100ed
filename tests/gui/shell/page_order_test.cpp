#include <gtest/gtest.h>

#include "model/current_model.h"
#include "pages/page_order.h"

namespace zorvel::pages {
namespace {

using P = PageId;
using Pages = std::vector<PageId>;

TEST(PageOrder, CreateRunsEveryPageInItsOwnOrder) {
    EXPECT_EQ(CreateOrder(),
              (Pages{P::Common, P::Mode, P::Indic, P::Parts, P::Shleifs, P::Rele, P::Keys, P::SMS,
                     P::SMSK, P::GSM, P::PK4, P::GPRS, P::LAN, P::EXT}));
}

TEST(PageOrder, FullGsmAndLanModel) {
    const model::ScopedCurrentModel m(7);
    // No partitions page on model 7: one exit delay for the device.
    EXPECT_EQ(RedrawOrder(), (Pages{P::Common, P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys,
                                    P::SMS, P::SMSK, P::GSM, P::PK4, P::GPRS, P::LAN, P::EXT}));
    EXPECT_EQ(UnLoadOrder(), (Pages{P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::SMS,
                                    P::SMSK, P::GSM, P::PK4, P::GPRS, P::Common, P::LAN, P::EXT}));
    // `xo` is not indexed on model 7: no partitions check; the common page is checked last.
    EXPECT_EQ(CheckOrder(), (Pages{P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::SMS, P::SMSK,
                                   P::GSM, P::PK4, P::GPRS, P::LAN, P::Common}));
}

TEST(PageOrder, ModelWithoutGsm) {
    const model::ScopedCurrentModel m(22);
    EXPECT_EQ(RedrawOrder(), (Pages{P::Common, P::Mode, P::Indic, P::Parts, P::Shleifs, P::Rele,
                                    P::Keys, P::EXT}));
    EXPECT_EQ(UnLoadOrder(),
              (Pages{P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::Common, P::EXT}));
    // No `cm` on model 22, yet the modes page is still checked; `xo` 1..4 brings the partitions.
    EXPECT_EQ(CheckOrder(),
              (Pages{P::Mode, P::Indic, P::Parts, P::Shleifs, P::Rele, P::Keys, P::Common}));
}

TEST(PageOrder, RelayFreeModelSkipsRelays) {
    const model::ScopedCurrentModel m(15);
    const Pages redraw = RedrawOrder();
    EXPECT_EQ(std::count(redraw.begin(), redraw.end(), P::Rele), 0);
    const Pages check = CheckOrder();
    EXPECT_EQ(std::count(check.begin(), check.end(), P::Parts), 0);
}

// The partitions grid exists only where every partition has its own exit delay: models with
// partitions but one exit delay (`zn` on 5, `yz` on 9) neither draw nor check that page.
TEST(PageOrder, PartitionsAreRedrawnOnlyWhereTheirPageExists) {
    for (model::ModelNumber model = model::kFirstModel; model <= model::kLastModel; ++model) {
        const model::ScopedCurrentModel m(model);
        const Pages redraw = RedrawOrder();
        EXPECT_EQ(std::count(redraw.begin(), redraw.end(), P::Parts) == 1, TabShown(P::Parts))
            << int(model);
    }
}

struct TabCase {
    model::ModelNumber model;
    Pages shown;
};

// What each model has, from the summary of the model table.
const TabCase kTabCases[] = {
    {7,
     {P::Common, P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::SMS, P::SMSK, P::GSM, P::PK4,
      P::GPRS, P::LAN, P::EXT}},
    {10, {P::Common, P::Indic, P::Shleifs, P::Rele, P::Keys, P::PK4, P::LAN, P::EXT}},
    {12,
     {P::Common, P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::SMS, P::SMSK, P::GSM, P::PK4,
      P::GPRS, P::LAN, P::EXT}},
    {14,
     {P::Common, P::Mode, P::Indic, P::Shleifs, P::Parts, P::Rele, P::Keys, P::SMS, P::SMSK, P::PK4,
      P::GPRS, P::LAN, P::EXT}},
    {18,
     {P::Common, P::Mode, P::Indic, P::Shleifs, P::Keys, P::SMS, P::SMSK, P::GSM, P::PK4, P::GPRS,
      P::EXT}},
    {21,
     {P::Common, P::Mode, P::Indic, P::Shleifs, P::Rele, P::Keys, P::SMS, P::SMSK, P::GSM, P::PK4,
      P::GPRS}},
    {22, {P::Common, P::Indic, P::Shleifs, P::Parts, P::Rele, P::Keys}},
};

class TabShownTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabShownTest, PageSetFollowsTheModel) {
    const model::ScopedCurrentModel m(GetParam().model);
    Pages shown;
    for (int i = 0; i < kPageCount; ++i) {
        if (TabShown(static_cast<PageId>(i))) {
            shown.push_back(static_cast<PageId>(i));
        }
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Models, TabShownTest, ::testing::ValuesIn(kTabCases));

}  // namespace
}  // namespace zorvel::pages

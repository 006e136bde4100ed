/*
 * Tests what the page stores do to a configuration on opening and saving. RedrawStores_All
 * replaces loop types the model lacks with unused and returns one notice per change.
 * UnLoadNormalization_All sets loop delays by type, snaps the darkening time to a listed value,
 * and takes sending modes from SMS event sets when the file has them. The last test saves with
 * WriteConfigText and reads back with ReadText, checking the round trip.
 */
#include "rules/page_stores.h"

#include <gtest/gtest.h>

#include "../files/read_text.h"
#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "model/loop_keys.h"
#include "model/parameter_schema.h"
#include "rule_fixture.h"
#include "rules/loop_rows.h"

namespace zorvel::rules::testing {
namespace {

namespace cmd = model::cmd;

TEST(PageStores, OpeningStoresALoopTypeTheModelLacksAsUnusedAndSaysSo) {
    ModelConfig config(14);
    int lacking = 0;
    // Counts up from 0 to the smallest type value the model rejects.
    while (LoopTypeAllowed(lacking)) {
        ++lacking;
    }
    config->SetLoopMode(1, lacking);
    const Notices notices = RedrawStores_All(*config);
    EXPECT_EQ(config->LoopMode(1), kUnusedLoop);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].page, PageId::Shleifs);
    EXPECT_EQ(Utf8(notices[0].error), "Недопустимый тип шлейфа №1");
    EXPECT_EQ(Utf8(notices[0].recommendation), "Тип шлейфа №1 установлен как \"НЕИСПОЛЬЗУЕМЫЙ\"");
    // The type was already replaced, so a second pass gives no notice.
    EXPECT_TRUE(RedrawStores_All(*config).empty());
}

TEST(PageStores, SavingGivesEachLoopTheDelayAndPartitionOfItsType) {
    ModelConfig config(22);
    config->SetLoopMode(1, kEntryDelayLoop);
    config->SetLoopDelay(1, 0);
    config->SetLoopMode(2, kUnusedLoop);
    config->SetLoopDelay(2, 40);
    UnLoadNormalization_All(*config);
    // An entry-delay loop stored with delay 0 gets the default limit of its loop-mode command
    // column 2, while the unused loop's delay of 40 is cleared to 0.
    EXPECT_EQ(config->LoopDelay(1),
              model::ParamLimit(model::LoopModeCommand(1), 2, model::kLimitDef));
    EXPECT_NE(config->LoopDelay(1), 0);
    EXPECT_EQ(config->LoopDelay(2), 0);
}

TEST(PageStores, SavingStoresTheDarkeningTimeTheListShows) {
    const struct {
        int stored;
        int saved;
    } cases[] = {{0, 0}, {2, 5}, {9, 5}, {10, 15}, {23, 30}, {150, 180}, {180, 180}};
    for (const auto& c : cases) {
        ModelConfig config(12);
        config->SetParamNum(cmd::ed, 0, 1, c.stored);
        UnLoadNormalization_All(*config);
        EXPECT_EQ(config->ParamNum(cmd::ed, 0, 1), c.saved) << c.stored;
    }
}

// A file without event sets keeps its recipients' sending modes through saving and opening again.
TEST(PageStores, SendingModesWithoutEventSetsSurviveSaveAndReopen) {
    // One sn line for recipient 1 and no so lines, so the file has no event sets.
    const std::string text = "sn1-2.89123456789\r\n";
    model::T_ComDevice_Config config = files::ReadText(12, text);
    // Makes model 12 current for the rest of the test.
    const model::ScopedCurrentModel current(12);
    ASSERT_FALSE(config.UsesSmsEventSets());
    UnLoadNormalization_All(config);
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, 12);
    for (const std::string& line : lines) {
        // No so line may be written, otherwise the reopened file would use event sets and lose the
        // stored mode.
        EXPECT_FALSE(line.starts_with("so")) << line;
    }
    model::T_ComDevice_Config reopened = files::ReadText(12, files::JoinLines(lines));
    UnLoadNormalization_All(reopened);
    // The mode 2 read from the original line survives saving and reopening.
    EXPECT_EQ(reopened.ParamNum(cmd::sn, 1, 1), 2);

    // With event sets the sets decide: an empty set sends nothing.
    model::T_ComDevice_Config sets = files::ReadText(12, text + "so1-.1\r\n");
    ASSERT_TRUE(sets.UsesSmsEventSets());
    UnLoadNormalization_All(sets);
    // The appended set for recipient 1 is empty, so normalization turns the stored mode 2 into 0.
    EXPECT_EQ(sets.ParamNum(cmd::sn, 1, 1), 0);
}

}  // namespace
}  // namespace zorvel::rules::testing

#include <QLineEdit>
#include <algorithm>
#include <random>

#include "model/commands.h"
#include "model/config_compare.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "model/partition_set.h"
#include "pages_fixture.h"
#include "read_back.h"
#include "text/cp1251.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

class ValuesStayAsReadTest : public PagesTest {
  protected:
    // The differences that showing every page and taking its controls back makes.
    std::vector<model::ParamDifference> ShownAndTakenBack() {
        main_->Create_All();
        main_->Redraw_All();
        const model::T_ComDevice_Config before = Config();
        main_->UnLoad_All();
        return model::CompareConfigs(before, Config()).differences;
    }
};

// Any value the file may hold: numbers in the schema's range, lists of up to three members,
// addresses for the address keys and short words for the other texts.
void FillWithRandomValues(model::T_ComDevice_Config& config, std::mt19937& rng) {
    const auto between = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (int c = 0; c < model::T_ComDevice_Config::kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        const int row = model::FindParam(command, config.Model());
        if (row < 0) {
            continue;
        }
        const model::TParamImage& image = model::ParamRow(row);
        const bool address = command == cmd::gs || command == cmd::ip || command == cmd::sa;
        for (int pos = 0; pos < config.SlotCount(command); ++pos) {
            model::T_ComDevice& device = config.Instance(command, pos);
            for (std::uint8_t p = 1; p <= 2; ++p) {
                const int lo = p == 1 ? image.Min1 : image.Min2;
                const int hi = p == 1 ? image.Max1 : image.Max2;
                switch (p == 1 ? image.Type1 : image.Type2) {
                    case model::ValueType::Dig:
                        device.SetNum(p, between(lo, hi));
                        break;
                    case model::ValueType::DigList: {
                        const int first = std::max(lo, 1);
                        const int last = std::max(first, std::min(hi, model::PartitionCount()));
                        model::PartitionSet set;
                        for (int k = 0; k < 3; ++k) {
                            set.set(static_cast<std::size_t>(between(first, last)));
                        }
                        model::StoreSetInList(device, p, set, first, last);
                        break;
                    }
                    case model::ValueType::Str:
                    case model::ValueType::StrPlus:
                        device.SetText(
                            p, (address ? "10,1,2," : "A") + std::to_string(between(1, 254)));
                        break;
                    case model::ValueType::None:
                        break;
                }
            }
        }
    }
}

// What the pages derive on purpose: loop delays and radio sensors from the loop type, the loops of
// a partition from their types, and the sending modes of SMS recipients from their event sets.
bool DerivedByThePages(const model::ParamDifference& d, model::ModelNumber m) {
    const bool delay = (d.cmd == cmd::lm || d.cmd == cmd::lr) && d.ref.ends_with(".2");
    const bool sendingMode =
        d.cmd == cmd::sn && d.ref.ends_with(".1") && model::FindParam(cmd::so, m) >= 0;
    return delay || d.cmd == cmd::yz || d.cmd == cmd::zn || sendingMode;
}

TEST_F(ValuesStayAsReadTest, AnyValueOfEveryModelComesBackUnlessThePagesDeriveIt) {
    std::mt19937 rng(7);
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Show(m);
        FillWithRandomValues(Config(), rng);
        for (const model::ParamDifference& d : ShownAndTakenBack()) {
            if (!DerivedByThePages(d, m)) {
                ADD_FAILURE() << "model " << int(m) << ": " << d.ref << " "
                              << text::Cp1251ToUtf8(d.valueA) << " -> "
                              << text::Cp1251ToUtf8(d.valueB);
            }
        }
    }
}

TEST_F(ValuesStayAsReadTest, TheDefaultsOfEveryModelComeBackUnchanged) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Show(m);
        for (const model::ParamDifference& d : ShownAndTakenBack()) {
            // The loops page stores no delay and no radio sensor for a loop not in use.
            if (m == 9 && (d.cmd == cmd::lm || d.cmd == cmd::yz)) {
                continue;
            }
            ADD_FAILURE() << "model " << int(m) << ": " << d.ref << " "
                          << text::Cp1251ToUtf8(d.valueA) << " -> " << text::Cp1251ToUtf8(d.valueB);
        }
    }
}

// Texts an edit would refuse when typed, or cut to its length, are saved as the file holds them
// until the user edits them.
TEST_F(ValuesStayAsReadTest, TextsTheEditsWouldRefuseAreKeptUntilEdited) {
    const std::string longText(40, '7');
    // Model 10 takes a password of digits, model 12 a remote password of letters and digits; 13
    // has Wi-Fi.
    for (const model::ModelNumber m : {10, 12, 13}) {
        Show(m);
        Config().SetParamText(cmd::password, 0, 1, "A 388");
        Config().SetParamText(cmd::ph, 1, 1, "8 (912) 345-67");
        Config().SetParamText(cmd::cb, 1, 2, "*100# ");
        Config().SetParamText(cmd::oa, 0, 1, "Sklad 3, korpus 2");
        // Index 1 of an indexed key, else the key's only value.
        for (const std::uint8_t text : {cmd::ks, cmd::ga, cmd::gl, cmd::gp, cmd::ws, cmd::wk}) {
            Config().SetParamText(text, 1, 1, longText);
            Config().SetParamText(text, 0, 1, longText);
        }
        Config().SetParamText(cmd::ph, 2, 1, longText);
        EXPECT_TRUE(ShownAndTakenBack().empty()) << "model " << int(m);
    }
    Show(12);
    Config().SetParamText(cmd::ph, 1, 1, "8 (912) 345-67");
    main_->Redraw_All();
    auto& phone = Find<QLineEdit>("E_Common_PhoneNumber1");
    EXPECT_EQ(phone.text(), "8 (912) 345-67");
    phone.setFocus();
    phone.setCursorPosition(static_cast<int>(phone.text().size()));
    Type(phone, "8");
    EXPECT_EQ(phone.text(), "8912345678");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::ph, 1, 1), "8912345678");
}

// The file keeps no blanks at the end of a text: typed ones are dropped when stored, so the text
// reads back as stored.
TEST_F(ValuesStayAsReadTest, TypedTextsLoseTheTrailingBlanksTheFileDoesNotKeep) {
    Show(12);
    auto& key = Find<QLineEdit>("E_Common_KEY");
    key.setFocus();
    Type(key, " my key ");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::ks, 1, 1), " my key");
    EXPECT_EQ(SavedAndReadBack(Config()).ParamText(cmd::ks, 1, 1), " my key");
}

}  // namespace
}  // namespace zorvel::pages::testing

#include <QLineEdit>
#include <random>

#include "gui/random_config.h"
#include "model/commands.h"
#include "model/config_compare.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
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

// What the pages derive on purpose: loop delays and radio sensors from the loop type, the loops of
// a partition from their types, the sending modes of SMS recipients from their event sets, and the
// remote indicator's darkening time from the item that shows it.
bool DerivedByThePages(const model::ParamDifference& d, model::ModelNumber m) {
    const bool delay = (d.cmd == cmd::lm || d.cmd == cmd::lr) && d.ref.ends_with(".2");
    const bool sendingMode =
        d.cmd == cmd::sn && d.ref.ends_with(".1") && model::FindParam(cmd::so, m) >= 0;
    return delay || d.cmd == cmd::yz || d.cmd == cmd::zn || sendingMode || d.cmd == cmd::ed;
}

TEST_F(ValuesStayAsReadTest, AnyValueOfEveryModelComesBackUnlessThePagesDeriveIt) {
    std::mt19937 rng(7);
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Show(m);
        zorvel::testing::FillWithRandomValues(Config(), rng);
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

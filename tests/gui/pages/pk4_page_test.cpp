/*
 * Tests the PK4 page: which models show it, its layout and help contexts, and how the identifier
 * and the four keys are shown and stored. The identifier shows as three dash-separated groups of
 * four, and each key as eight hex pairs. The tests also cover key generation, clearing and hiding,
 * numeric round trips, and the four range checks. ShowPage builds the window for a model and
 * brings the tab forward. Redraw_All writes Config() into the edits, and UnLoad_All writes the
 * edits back into Config(). Checks take their answers from runner_.answers in order and record
 * each question in runner_.asked.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "files/config_writer.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "pages/pk4/page_pk4.h"
#include "pages/up_down.h"
#include "pages_fixture.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// These are the answers given to a check's question. kDefault stores the default value and lets
// the check go on; kFix makes it return false and moves the focus to the edit.
constexpr int kDefault = 1;
constexpr int kFix = 4;
// Key edit k is stored in gk parameter k + 1, as the generation test shows when it compares each
// edit with its stored text.
constexpr const char* kKeys[] = {"E_PK4_Key1", "E_PK4_Key2", "E_PK4_Key3", "E_PK4_Key4"};

class Pk4PageTest : public PagesTest {
  protected:
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(name); }

    // Brings the page to the front with the window active, so that focus moves as for a user.
    void ShowPage(model::ModelNumber m) {
        Show(m);
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_PK4"));
    }

    // Clears an edit and types into it from the start of its first group, as a user does.
    void Retype(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        // Selecting everything before Delete empties the edit. Moving the cursor to 0 afterwards
        // makes the typed digits fill the first group.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, text);
    }

    // Moves the focus away from the edits.
    void Leave() { Find("B_PK4_KeyClear").setFocus(); }
};

TEST_F(Pk4PageTest, ThePageFollowsTheModel) {
    const struct {
        model::ModelNumber model;
        bool shown;
        int noAnswerDefault;
    } cases[] = {{1, true, 4}, {12, true, 4}, {21, true, 2}, {22, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_PK4"), c.shown);
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(shell::HelpContext(Find("Tab_PK4")), 1100);
        EXPECT_EQ(Find<QGroupBox>("GB_PK4_Ident").title(),
                  QString::fromUtf8("Параметры идентификации:"));
        EXPECT_EQ(Find<QGroupBox>("GB_PK4_Param").title(),
                  QString::fromUtf8("Параметры сеансов связи:"));
        EXPECT_EQ(shell::HelpContext(Edit("E_PK4_Ident")), 1111);
        EXPECT_EQ(shell::HelpContext(Edit("E_PK4_Key3")), 1112);
        EXPECT_EQ(shell::HelpContext(Find("B_PK4_KeyGenerate")), 1113);
        EXPECT_EQ(shell::HelpContext(Find("B_PK4_KeyClear")), 1114);
        EXPECT_EQ(shell::HelpContext(Find("UD_PK4_NoAnswer")), 1124);
        EXPECT_EQ(Find<QLabel>("L_PK4_Duty2").text(), QString::fromUtf8("тип 2 "));
        EXPECT_EQ(Edit("E_PK4_NoAnswer").text(), QString::number(c.noAnswerDefault));
        EXPECT_EQ(Find<UpDown>("UD_PK4_Duty1").Max(), 900);
        EXPECT_EQ(Find<UpDown>("UD_PK4_Answer").Min(), 2);
        EXPECT_EQ(Edit("E_PK4_Answer").maxLength(), 2);
        EXPECT_TRUE(Find<QCheckBox>("CB_PK4_KeyHide").isChecked());
        // Both periods stand on one line, type 2 after the unit of type 1.
        EXPECT_EQ(Edit("E_PK4_Duty2").y(), Edit("E_PK4_Duty1").y());
        // The type 2 edit must start to the right of the type 1 unit label's right edge.
        EXPECT_GT(Edit("E_PK4_Duty2").x(), Find("L_PK4_Duty1_Unit").geometry().right());
        // The key edits stack under the first, aligned with the identifier.
        EXPECT_EQ(Edit("E_PK4_Key1").x(), Edit("E_PK4_Ident").x());
        EXPECT_EQ(Edit("E_PK4_Key4").x(), Edit("E_PK4_Key1").x());
        // The four key edits are one edit height apart, so Key4 sits three heights below Key1.
        EXPECT_EQ(Edit("E_PK4_Key4").y(), Edit("E_PK4_Key1").y() + 3 * Edit("E_PK4_Key1").height());
        // No-answer's up-down ends where the answer's does.
        EXPECT_EQ(Find("UD_PK4_NoAnswer").geometry().right(),
                  Find("UD_PK4_Answer").geometry().right());
    }
}

TEST_F(Pk4PageTest, StoredIdentifiersAndKeysShowInTheirGroups) {
    ShowPage(12);
    const struct {
        const char* stored;
        const char* shown;
    } idents[] = {{"ABC", "0000-0000-0ABC"},
                  {"", "0000-0000-0000"},
                  // Longer than the groups: shown as stored until edited.
                  {"1234567890abcdef", "1234567890abcdef"},
                  {"0123456789AB", "0123-4567-89AB"}};
    for (const auto& c : idents) {
        Config().SetParamText(cmd::gi, 0, 1, c.stored);
        main_->Redraw_All();
        EXPECT_EQ(Edit("E_PK4_Ident").text(), c.shown) << c.stored;
    }
    // Key text "7E" is padded with leading zeros to 16 hex digits and shown as
    // 00-00-00-00-00-00-00-7E. Key 3 has all 16 digits and shows them split into pairs.
    Config().SetParamText(cmd::gk, 2, 1, "7E");
    Config().SetParamText(cmd::gk, 3, 1, "0123456789ABCDEF");
    main_->Redraw_All();
    EXPECT_EQ(Edit("E_PK4_Key1").text(), "7E-7E-7E-7E-7E-7E-7E-7E");  // the default
    EXPECT_EQ(Edit("E_PK4_Key2").text(), "00-00-00-00-00-00-00-7E");
    EXPECT_EQ(Edit("E_PK4_Key3").text(), "01-23-45-67-89-AB-CD-EF");
    // Unchanged texts stay as read.
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::gk, 2, 1), "7E");
    Config().SetParamText(cmd::gi, 0, 1, "1234567890abcdef");
    main_->Redraw_All();
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::gi, 0, 1), "1234567890abcdef");

    // A changed one is stored as it shows, whole.
    QLineEdit& key2 = Edit("E_PK4_Key2");
    key2.setFocus();
    key2.setCursorPosition(0);
    // Typing at position 0 replaces the first digit, so 00-… becomes 10-…. The whole 16-digit text
    // is stored on unload.
    QTest::keyClicks(&key2, "1");
    Leave();
    EXPECT_EQ(key2.text(), "10-00-00-00-00-00-00-7E");
    // Edited, a text shown as stored takes on the groups with its first digits.
    QLineEdit& ident = Edit("E_PK4_Ident");
    EXPECT_EQ(ident.text(), "1234567890abcdef");
    ident.setFocus();
    ident.setCursorPosition(16);
    // Once edited, the 16-character text is cut to its first 12 digits and upper-cased, which
    // gives 1234-5678-90AB.
    QTest::keyClick(&ident, Qt::Key_Backspace);
    EXPECT_EQ(ident.text(), "1234-5678-90AB");
    // Position 13 is just after the A in 1234-5678-90AB.
    ident.setCursorPosition(13);
    QTest::keyClick(&ident, Qt::Key_Backspace);  // a blank in place of the "A"
    Leave();
    // On leaving the edit, the blank left by Backspace is filled with 0.
    EXPECT_EQ(ident.text(), "1234-5678-900B");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::gk, 2, 1), "100000000000007E");
    EXPECT_EQ(Config().ParamText(cmd::gi, 0, 1), "12345678900B");
    EXPECT_EQ(Config().ParamText(cmd::gk, 3, 1), "0123456789ABCDEF");
}

TEST_F(Pk4PageTest, TypedGroupsAreCompletedAtTheirEndWhetherOrNotTheFocusLeft) {
    ShowPage(12);
    QLineEdit& ident = Edit("E_PK4_Ident");
    Retype(ident, "12");
    // Saving with the focus still in the edit stores what leaving it shows.
    main_->UnLoad_All();
    // The stored text already has the first group completed as 1200, even though the focus has not
    // left the edit.
    EXPECT_EQ(Config().ParamText(cmd::gi, 0, 1), "120000000000");
    Leave();
    EXPECT_EQ(ident.text(), "1200-0000-0000");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::gi, 0, 1), "120000000000");

    // A group typed after blanks is completed in its place: never more than 12 digits.
    Retype(ident, "");
    // Position 5 is the start of the second group, and position 12 is the third character of the
    // third group.
    ident.setCursorPosition(5);
    QTest::keyClicks(&ident, "7ab");
    ident.setCursorPosition(12);
    QTest::keyClicks(&ident, "f");
    main_->UnLoad_All();
    // Worked through: the untouched first group gives 0000; "7ab" is upper-cased and completed to
    // 7AB0; the blank, blank, F of the third group becomes 00F0. That makes 12 digits in all.
    EXPECT_EQ(Config().ParamText(cmd::gi, 0, 1), "00007AB000F0");
    Leave();
    EXPECT_EQ(ident.text(), "0000-7AB0-00F0");

    QLineEdit& key = Edit("E_PK4_Key2");
    Retype(key, "ab1");
    main_->UnLoad_All();
    // Trace: "ab1" fills pair AB, the lone 1 is completed to 10, and the six untouched pairs are
    // 00.
    EXPECT_EQ(Config().ParamText(cmd::gk, 2, 1), "AB10000000000000");
    Leave();
    EXPECT_EQ(key.text(), "AB-10-00-00-00-00-00-00");
}

TEST_F(Pk4PageTest, GeneratedKeysAreRandomHexadecimalPairsStoredOnUnload) {
    ShowPage(12);
    const QRegularExpression format("^([0-9A-F]{2}-){7}[0-9A-F]{2}$");
    // The stored key is read before generating, to show that generation changes only the edits
    // until UnLoad_All.
    const std::string before = Config().ParamText(cmd::gk, 1, 1);
    QTest::mouseClick(&Find<QPushButton>("B_PK4_KeyGenerate"), Qt::LeftButton);
    QStringList first;
    for (const char* name : kKeys) {
        const QString text = Edit(name).text();
        EXPECT_TRUE(format.match(text).hasMatch()) << text.toStdString();
        first << text;
    }
    // removeDuplicates returns how many entries it removed, so 0 means all four generated keys
    // differ.
    EXPECT_EQ(first.removeDuplicates(), 0);                // four different keys
    EXPECT_EQ(Config().ParamText(cmd::gk, 1, 1), before);  // only the edits changed

    QTest::mouseClick(&Find<QPushButton>("B_PK4_KeyGenerate"), Qt::LeftButton);
    for (int k = 0; k < 4; ++k) {
        // A second generation changes every key edit.
        EXPECT_NE(Edit(kKeys[k]).text(), first[k]);
    }
    main_->UnLoad_All();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(QString::fromStdString(Config().ParamText(cmd::gk, k + 1, 1)),
                  Edit(kKeys[k]).text().remove('-'));
    }
}

TEST_F(Pk4PageTest, ClearingSetsTheDefaultKeyOfTheSettings) {
    // The settings' default key is replaced for this test while the factory password is kept.
    // Clearing then writes this key into every key edit.
    const model::ScopedSecrets secrets({"0123456789ABCDEF", model::Secrets().factoryPassword});
    ShowPage(12);
    QTest::mouseClick(&Find<QPushButton>("B_PK4_KeyGenerate"), Qt::LeftButton);
    QTest::mouseClick(&Find<QPushButton>("B_PK4_KeyClear"), Qt::LeftButton);
    for (const char* name : kKeys) {
        EXPECT_EQ(Edit(name).text(), "01-23-45-67-89-AB-CD-EF");
    }
    main_->UnLoad_All();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Config().ParamText(cmd::gk, k, 1), "0123456789ABCDEF");
    }
}

TEST_F(Pk4PageTest, KeysShowAsStarsUnlessFocusedOrShown) {
    ShowPage(12);
    // Twenty-three stars match the length of eight pairs joined by seven dashes.
    const QString stars(23, '*');
    QLineEdit& key1 = Edit("E_PK4_Key1");
    QLineEdit& key2 = Edit("E_PK4_Key2");
    EXPECT_EQ(key1.displayText(), stars);
    key2.setFocus();
    EXPECT_EQ(key2.displayText(), "7E-7E-7E-7E-7E-7E-7E-7E");
    EXPECT_EQ(key1.displayText(), stars);
    Leave();
    EXPECT_EQ(key2.displayText(), stars);

    // The hide box starts checked, so this click unchecks it and every key then shows in full,
    // focused or not.
    Find<QCheckBox>("CB_PK4_KeyHide").click();
    EXPECT_EQ(key1.displayText(), "7E-7E-7E-7E-7E-7E-7E-7E");
    key1.setFocus();
    Leave();
    EXPECT_EQ(key1.displayText(), "7E-7E-7E-7E-7E-7E-7E-7E");
    // Every build of the page hides them again.
    main_->Create_All();
    main_->Redraw_All();
    EXPECT_TRUE(Find<QCheckBox>("CB_PK4_KeyHide").isChecked());
    EXPECT_EQ(Edit("E_PK4_Key1").displayText(), stars);
}

TEST_F(Pk4PageTest, NumbersRoundTripAndAnEmptyEditStoresZero) {
    ShowPage(12);
    // In the check test below, gd parameters 1 and 2 feed Duty1 and Duty2, and gt parameters 1 and
    // 2 feed Answer and NoAnswer.
    Config().SetParamNum(cmd::gd, 0, 1, 30);
    Config().SetParamNum(cmd::gd, 0, 2, 900);
    Config().SetParamNum(cmd::gt, 0, 1, 60);
    Config().SetParamNum(cmd::gt, 0, 2, 1);
    main_->Redraw_All();
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    // Redraw_All followed by UnLoad_All must leave an unedited configuration exactly as it was.
    EXPECT_TRUE(Config() == before);
    Edit("E_PK4_Duty2").setText("");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::gd, 0, 2), 0);
}

TEST_F(Pk4PageTest, EveryModelWithTheIpChannelRoundTripsItsValues) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        // ShowPage runs for every model, and models without the tab are skipped. The values are
        // edited, written as config text, opened again, and drawn back for comparison.
        ShowPage(m);
        if (!TabShown("Tab_PK4")) {
            continue;
        }
        SCOPED_TRACE(int(m));
        Retype(Edit("E_PK4_Ident"), "0A1b");
        QTest::mouseClick(&Find<QPushButton>("B_PK4_KeyGenerate"), Qt::LeftButton);
        const QString key3 = Edit("E_PK4_Key3").text();
        Edit("E_PK4_Answer").setText("60");
        main_->UnLoad_All();
        std::vector<std::string> lines;
        files::WriteConfigText(Config(), lines, model::CurrentModel());
        files::OpenLoadFromText(files::JoinLines(lines));
        files::LoadFormFromFile(Config(), "");
        main_->Redraw_All();
        EXPECT_EQ(model::CurrentModel(), m);
        // The typed "0A1b" comes back upper-cased, with its group completed by zeros.
        EXPECT_EQ(Edit("E_PK4_Ident").text(), "0A1B-0000-0000");
        EXPECT_EQ(Edit("E_PK4_Key3").text(), key3);
        EXPECT_EQ(Edit("E_PK4_Answer").text(), "60");
        EXPECT_TRUE(main_->PageOf(PageId::PK4).Check(false));
    }
    // No model's round-tripped values raise any question from the check.
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(Pk4PageTest, TheFourChecksOfferTheDefaultAndGoOn) {
    ShowPage(12);
    // Each of the four values fails its check. The default answers replace them with 20, 20, 7 and
    // 4, and the check still returns true.
    Config().SetParamNum(cmd::gd, 0, 1, 5);
    Config().SetParamNum(cmd::gd, 0, 2, 901);
    Config().SetParamNum(cmd::gt, 0, 1, 1);
    Config().SetParamNum(cmd::gt, 0, 2, 101);
    main_->Redraw_All();
    runner_.answers = {kDefault, kDefault, kDefault, kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::PK4).Check(false));
    ASSERT_EQ(runner_.asked.size(), 4u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимая величина периода отправки сообщений дежурного режим "
                                "первого типа (без подтверждения пульта)."));
    EXPECT_EQ(runner_.asked[3].text,
              QString::fromUtf8("Недопустимая величина числа неответов на переданное сообщение, "
                                "после которого происходит снижение темпа повторов сообщения."));
    EXPECT_EQ(Config().ParamNum(cmd::gd, 0, 1), 20);
    EXPECT_EQ(Config().ParamNum(cmd::gd, 0, 2), 20);
    EXPECT_EQ(Config().ParamNum(cmd::gt, 0, 1), 7);
    EXPECT_EQ(Config().ParamNum(cmd::gt, 0, 2), 4);
    EXPECT_EQ(Edit("E_PK4_Duty1").text(), "20");
    EXPECT_EQ(Edit("E_PK4_NoAnswer").text(), "4");

    const struct {
        std::uint8_t key;
        int p;
        int value;
        const char* focus;
    } fixes[] = {{cmd::gd, 1, 0, "E_PK4_Duty1"},
                 {cmd::gd, 2, 9, "E_PK4_Duty2"},
                 {cmd::gt, 1, 61, "E_PK4_Answer"},
                 {cmd::gt, 2, 0, "E_PK4_NoAnswer"}};
    for (const auto& fix : fixes) {
        SCOPED_TRACE(fix.focus);
        // ShowPage rebuilds the window and the configuration with the model's defaults, so only
        // the one bad value is set in each case.
        ShowPage(12);
        // Tab 0 is made current first, so that the check is seen to bring Tab_PK4 back.
        Find<QTabWidget>("PagesParam").setCurrentIndex(0);
        Config().SetParamNum(fix.key, 0, fix.p, fix.value);
        main_->Redraw_All();
        // The runner belongs to the fixture and keeps its questions across iterations, so they are
        // cleared before each check.
        runner_.asked.clear();
        runner_.answers = {kFix};
        EXPECT_FALSE(main_->PageOf(PageId::PK4).Check(false));
        ASSERT_EQ(runner_.asked.size(), 1u);
        EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_PK4"));
        EXPECT_EQ(main_->focusWidget(), &Find(fix.focus));
    }
}

}  // namespace
}  // namespace zorvel::pages::testing

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "editors/edit_grid.h"
#include "editors/popup_editor.h"
#include "gui/find_control.h"
#include "gui/open/save_fixture.h"
#include "gui/shell/user_keys.h"
#include "model/commands.h"
#include "shell/refused_input.h"

// What the technician types or pastes into a field of a page is what the saved file gives back
// when it is opened again, minus what the field refused.
namespace zorvel::window::testing {
namespace {

namespace cmd = model::cmd;

using Prepare = std::function<void(model::T_ComDevice_Config&)>;

struct FieldCase {
    const char* name;  // for the test's name
    model::ModelNumber model;
    Prepare prepare;      // the configuration the window shows first
    const char* control;  // the field
    const char* keys;     // what the user does in it (see Play), after Tab brought the focus
    const char* shown;    // what it shows when left, and again after saving and opening
};

const FieldCase kFields[] = {
    {"FileKey", 12, {}, "E_Common_KEY", "  lead trail  ", "  lead trail"},
    {"PhonePasted", 12, {}, "E_Common_PhoneNumber1", "<paste:+7 (900) 123-45-67>", "+79001234567"},
    {"ThresholdPasted", 12, {}, "E_Common_BalanceVal1", "<paste:x1y9z9w5>", "199"},
    {"Alias", 9, {}, "E_SMS_Name", "Кухня", "Кухн"},
    {"Apn", 12, [](auto& config) { config.SetParamNum(cmd::sm, 0, 1, 1); }, "E_GPRS_APN1",
     "  inter.net  ", "inter.net"},
    {"GprsServerTypedOverZeros", 12, [](auto& config) { config.SetParamNum(cmd::sm, 0, 1, 1); },
     "E_GPRS_IP_Server1", "<home>192.168.1.5", "192.168.001.005"},
    {"LanAddressTypedOverAnother", 12,
     [](auto& config) {
         config.SetParamNum(cmd::ie, 0, 1, 1);
         config.SetParamText(cmd::ip, 1, 1, "010,020,030,040");
     },
     "E_LAN_IP", "<at:5>168.1.5", "010.168.001.005"},
    {"LanGatewayPasted", 12,
     [](auto& config) {
         config.SetParamNum(cmd::ie, 0, 1, 1);
         config.SetParamText(cmd::ip, 1, 1, "192,168,001,005");
     },
     "E_LAN_GateWay", "<paste: 192.168.1.1 >", "192.168.001.001"},
    {"IdentifierPasted", 12, {}, "E_PK4_Ident", "<home><paste:0123 4567 89ab>", "0123-4567-89AB"},
};

class TypedValuesTest : public SaveTest, public ::testing::WithParamInterface<FieldCase> {
  protected:
    TFormMain& ShowModel(model::ModelNumber m, const Prepare& prepare) {
        CloseWindow();
        model::SetCurrentModel(m);
        TFormMain& main = ShowValid();
        if (prepare) {
            prepare(main.Config());
            main.Redraw_All();
        }
        main.activateWindow();
        return main;
    }

    template <typename T = QLineEdit>
    T& Find(const char* name) {
        return zorvel::testing::FindControl<T>(*main_, name);
    }

    // Brings the control's page to the front.
    void FrontPageOf(QWidget& control) {
        for (QWidget* w = &control; w != nullptr; w = w->parentWidget()) {
            if (w->objectName().startsWith("Tab_")) {
                Find<QTabWidget>("PagesParam").setCurrentWidget(w);
            }
        }
        QCoreApplication::processEvents();
    }

    // Saves into a file and opens it again in a new window.
    void SaveAndReopen() {
        const QString target = PathOf("typed.ini");
        Save(*main_, target);
        ASSERT_EQ(runner_.questions.back(), "Операция выполнена");
        CloseWindow();
        Show({target});
    }

    // A window going away takes the grid editors' input filters with it: the next one is made
    // after it is gone.
    void CloseWindow() {
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        main_.reset();
    }
};

TEST_P(TypedValuesTest, TheFieldGivesBackWhatWasTyped) {
    const FieldCase& c = GetParam();
    ShowModel(c.model, c.prepare);
    auto& edit = Find(c.control);
    FrontPageOf(edit);
    ASSERT_TRUE(edit.isEnabled() && edit.isVisible()) << c.control;
    edit.setFocus(Qt::TabFocusReason);
    Play(edit, QString::fromUtf8(c.keys));
    QTest::keyClick(&edit, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), &edit);
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(edit.text(), shown);

    SaveAndReopen();
    // A correctly typed address passes the checks without a word.
    for (const QString& question : runner_.passed) {
        EXPECT_FALSE(question.contains("IP-адрес")) << question.toStdString();
    }
    EXPECT_EQ(Find(c.control).text(), shown);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfField, TypedValuesTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

struct PopupCase {
    const char* name;
    model::ModelNumber model;
    Prepare prepare;
    const char* tab;
    const char* grid;
    int col;
    int row;
    const char* keys;
    const char* shown;  // the cell's text after Enter, and after saving and opening
};

constexpr int kLampRelay = 3;

const PopupCase kPopups[] = {
    {"KeyNamePasted", 12, {}, "Tab_Keys", "SG_Keys", 1, 1, "<paste:Кл€№😀ü∑ab c>", "Кл€№abc"},
    {"KeyNameTyped", 12, {}, "Tab_Keys", "SG_Keys", 1, 2, "Кухня 2", "Кухн2"},
    {"RelayTimePasted", 3, [](auto& config) { config.SetRelayType(3, kLampRelay); }, "Tab_Rele",
     "SG_Reles", 2, 3, "<paste:12a-3>", "123"},
    {"RelayTimePastedThenTyped", 3, [](auto& config) { config.SetRelayType(3, kLampRelay); },
     "Tab_Rele", "SG_Reles", 2, 3, "<paste:1a>2", "12"},
};

class TypedCellsTest : public TypedValuesTest {};

// The cell's text up to a "|" (what the cell shows).
QString Shown(const editors::TEditSG& grid, int col, int row) {
    return grid.Cell(col, row).section('|', 0, 0);
}

TEST_F(TypedCellsTest, PopupEditorsGiveBackWhatWasTypedOrPasted) {
    for (const PopupCase& c : kPopups) {
        SCOPED_TRACE(c.name);
        ShowModel(c.model, c.prepare);
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find<QWidget>(c.tab));
        auto& grid = Find<editors::TEditSG>(c.grid);
        grid.SetCurrentCell(c.col, c.row);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Return);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        Play(*editor, QString::fromUtf8(c.keys));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(Shown(grid, c.col, c.row), shown);

        SaveAndReopen();
        EXPECT_EQ(Shown(Find<editors::TEditSG>(c.grid), c.col, c.row), shown);
    }
}

}  // namespace
}  // namespace zorvel::window::testing

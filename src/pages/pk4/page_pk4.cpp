/*
 * Builds, fills, stores and checks the "IP/UDP" page, and builds nothing for models without the gi
 * command. Create_PK4 builds or reuses the controls held in c_ and stacks the identification and
 * session groups. Redraw_PK4 copies the configuration in and empties the set of edited edits; user
 * edits and the key buttons fill that set, and UnLoad_PK4 writes back only the identifier and keys
 * in it, plus the four numbers. Keys show as passwords while hideKey_ is set, except while
 * focused, and leaving a masked edit completes its blank digits with "0".
 */
#include "pages/pk4/page_pk4.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <set>

#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "model/parameter_schema.h"
#include "pages/masked_edit.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "pages/pk4/hex_groups.h"
#include "pages/up_down.h"
#include "rules/pk4_rules.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/place_row.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

// The controls of the page, rebuilt by every Create_PK4.
struct Pk4Controls {
    // The identification group, parent of the identifier, the keys, the buttons and the check box.
    QGroupBox* ident = nullptr;
    Row identifier;
    Row key;  // the first key edit with the caption of all four
    // The four key edits; keys[0] is also the editor of the key row.
    std::array<QLineEdit*, 4> keys{};
    QPushButton* generate = nullptr;
    QPushButton* clear = nullptr;
    QCheckBox* hide = nullptr;
    // The identifier and key edits the user changed since the last redraw; the others keep the
    // stored text as read.
    std::set<const QLineEdit*> edited;

    // The session parameter group with its four number rows.
    QGroupBox* param = nullptr;
    Row duty1, duty2, answer, noAnswer;

    // Deletes the controls of an earlier build; the sheet owns them otherwise.
    void DeleteWidgets() {
        // Deleting a group deletes every control it holds, rows included.
        delete ident;
        delete param;
    }
};

namespace {

// Width of the number edits; their maximum lengths are 2 or 3 digits.
constexpr int kNumberEditWidth = 40;
constexpr int kButtonWidth = 160;
// Vertical gap between the identifier row and the keys.
constexpr int kKeyRowGap = 20;
// The frame and text margins of an edit around its text.
constexpr int kEditMargins = 28;

// Object names of the four key edits, in key order.
constexpr const char* kKeyNames[] = {"E_PK4_Key1", "E_PK4_Key2", "E_PK4_Key3", "E_PK4_Key4"};

// An edit of hexadecimal groups: its mask places upper-case hexadecimal digits between the
// separators, the filter names what it refuses.
QLineEdit& MakeGroupsEdit(QWidget& parent, const char* name, HexGroups groups) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->setInputMask(HexGroupsMask(groups));
    shell::BindMaskFilter(*edit, InputFilter::Hex);
    // Measured on the shown form of an empty stored text, which is zero-padded to every digit and
    // separator, so any value fits the width.
    const QString widest = ShownHexGroups({}, groups);
    edit->resize(edit->fontMetrics().horizontalAdvance(widest) + kEditMargins, kRowHeight);
    return *edit;
}

// A number row: its up-down steps within the schema range of the value.
Row MakeNumberRow(Page& page, QWidget& group, const char* name, int maxLength, const char* caption,
                  const char* unit, const char* upDown) {
    // Digits only, with the caption, unit and up-down of the row.
    return MakeRow(page, *MakeEdit(group, name, kNumberEditWidth, maxLength, InputFilter::Digital),
                   caption, unit, upDown);
}

void SetNumber(const Row& row, std::uint8_t key, int p, int value) {
    // The up-down range comes from the parameter schema for field p of key, and the position is
    // set afterwards so that it lies within that range.
    row.upDown->SetRange(model::ParamLimit(key, p, model::kLimitMin),
                         model::ParamLimit(key, p, model::kLimitMax));
    row.upDown->SetPosition(value);
}

// The edit's text with its blank positions as spaces. Only an edit being edited has blanks, and
// it shows its text in clear; a text shown as "*" is complete.
QString PositionalText(const QLineEdit& edit) {
    // The text() of a masked edit drops its blanks, so CompletedHexGroups would pad at the end
    // instead of in place; displayText() keeps them as spaces.
    return edit.echoMode() == QLineEdit::Normal ? edit.displayText() : edit.text();
}

int RowWidth(const Row& row) {
    // The row's natural width: caption and unit text widths plus the editor and up-down widths,
    // with no margins.
    return row.caption->fontMetrics().horizontalAdvance(row.caption->text()) + row.editor->width() +
           (row.upDown ? row.upDown->width() : 0) +
           (row.unit ? row.unit->fontMetrics().horizontalAdvance(row.unit->text()) : 0);
}

}  // namespace

PagePK4::PagePK4(PageHost& host) : Page(host, PageId::PK4, "Tab_PK4", "IP/UDP", Pk4Hints()) {}

PagePK4::~PagePK4() = default;

void PagePK4::Create_PK4() {
    ShowTabByModel();
    // For models without gi the controls are not built; any earlier ones stay as they are.
    if (!ModelHas(cmd::gi)) {
        return;
    }
    shell::SetHelp(Sheet(), 1100);
    BuildControls();
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    // E.g. an identification group 150 high places the parameter group at 5 + 150 + 5 = 160.
    int top = kGroupGap;
    top += PlaceIdentGroup(top, width) + kGroupGap;
    PlaceParamGroup(top, width);
    // Every create starts with the keys hidden; Redraw_PK4 copies this into the check box.
    hideKey_ = true;
}

void PagePK4::BuildControls() {
    // The controls are the same for every model that has the page.
    const bool stays = ShapeStays({});
    // Existing controls are reused when ShapeStays reports the same shape.
    if (c_ && stays) {
        return;
    }
    if (c_) {
        // The old groups must go before c_ is replaced, because the new Pk4Controls has no
        // pointers to them.
        c_->DeleteWidgets();
    }
    c_ = std::make_unique<Pk4Controls>();
    c_->ident = MakeGroup(Sheet(), "GB_PK4_Ident", "Параметры идентификации:", 1110);
    QWidget& ident = *c_->ident;
    c_->identifier =
        MakeRow(*this, MakeGroupsEdit(ident, "E_PK4_Ident", kIdentGroups), "Идентификатор");
    // Edits are tracked from creation, so the first user change is recorded even before any
    // redraw.
    TrackEdits(EditOf(c_->identifier), kIdentGroups);
    shell::OnFocusChange(*c_->identifier.editor, [this](bool entered) {
        if (!entered) {
            E_PK4_IdentExit();
        }
    });
    for (std::size_t k = 0; k < c_->keys.size(); ++k) {
        QLineEdit& key = MakeGroupsEdit(ident, kKeyNames[k], kKeyGroups);
        c_->keys[k] = &key;
        TrackEdits(key, kKeyGroups);
        // Only the first key gets a row with caption and background; the other three get focus
        // tracking alone.
        if (k == 0) {
            c_->key = MakeRow(*this, key, "Ключ шифрации ");
        } else {
            TrackFocus(key);
        }
        UseStarMask(key);
        // A key is readable while it is edited.
        shell::OnFocusChange(key, [this, &key](bool entered) {
            if (entered) {
                key.setEchoMode(QLineEdit::Normal);
            } else {
                E_PK4_KeyExit(key);
            }
        });
    }
    c_->generate = new QPushButton("Генерация ключа", &ident);
    c_->generate->setObjectName("B_PK4_KeyGenerate");
    // The button is the context object, so the connection dies with the button when the groups are
    // rebuilt.
    QObject::connect(c_->generate, &QPushButton::clicked, c_->generate,
                     [this] { B_PK4_KeyGenerateClick(); });
    c_->clear = new QPushButton("Очистка ключа", &ident);
    c_->clear->setObjectName("B_PK4_KeyClear");
    QObject::connect(c_->clear, &QPushButton::clicked, c_->clear,
                     [this] { B_PK4_KeyClearClick(); });
    for (QPushButton* button : {c_->generate, c_->clear}) {
        TrackFocus(*button);
    }
    c_->hide = MakeCheck(*this, ident, "CB_PK4_KeyHide", "Скрывать ключ");
    // Every toggle, by the user or by Redraw_PK4's setChecked, reapplies the hiding to all keys.
    QObject::connect(c_->hide, &QCheckBox::toggled, c_->hide, [this] { CB_PK4_KeyHideClick(); });

    c_->param = MakeGroup(Sheet(), "GB_PK4_Param", "Параметры сеансов связи:", 1120);
    QWidget& param = *c_->param;
    c_->duty1 =
        MakeNumberRow(*this, param, "E_PK4_Duty1", 3,
                      "Период тестовых сообщений IP-канала:   тип 1 ", " сек., ", "UD_PK4_Duty1");
    c_->duty2 = MakeNumberRow(*this, param, "E_PK4_Duty2", 3, "тип 2 ", " сек.", "UD_PK4_Duty2");
    c_->answer =
        MakeNumberRow(*this, param, "E_PK4_Answer", 2, "Ожидание ответа на переданное сообщение ",
                      " сек.", "UD_PK4_Answer");
    c_->noAnswer =
        MakeNumberRow(*this, param, "E_PK4_NoAnswer", 3,
                      "Максимальное число неответов на сообщение", nullptr, "UD_PK4_NoAnswer");
}

int PagePK4::PlaceIdentGroup(int top, int width) {
    QGroupBox& group = *c_->ident;
    SetRowHelp(c_->identifier, 1111);
    SetRowHelp(c_->key, 1112);
    for (QLineEdit* key : c_->keys) {
        shell::SetHelp(*key, 1112);
    }
    shell::SetHelp(*c_->generate, 1113);
    shell::SetHelp(*c_->clear, 1114);
    // Both captions share one column, so the identifier and the first key edit line up.
    const int column = CaptionColumn({&c_->identifier, &c_->key});
    // The group's inner width halved; the buttons start at the halfway point.
    const int half = (width - 2 * kGroupInnerLeft) / 2;
    int y = kGroupInnerTop;
    y += PlaceAligned(c_->identifier, kGroupInnerLeft, y, column) + kKeyRowGap;
    const int keysTop = y;
    // The key row places the caption and the first edit; the loop then stacks all four edits under
    // one another at that edit's x.
    PlaceAligned(c_->key, kGroupInnerLeft, y, column);
    for (QLineEdit* key : c_->keys) {
        key->move(c_->keys[0]->x(), y);
        y += key->height();
    }
    // The buttons and the box stand in the right half beside the keys.
    const int right = kGroupInnerLeft + half;
    c_->generate->setGeometry(right, keysTop, kButtonWidth, kRowHeight + 2);
    // E.g. keysTop 60 puts the clear button at 60 + 22 + 8 = 90 and the box at 60 + 2 * 30 = 120.
    c_->clear->setGeometry(right, keysTop + kRowHeight + 2 * kRowGap, kButtonWidth, kRowHeight + 2);
    c_->hide->setGeometry(right, keysTop + 2 * (kRowHeight + 2 * kRowGap), kButtonWidth,
                          kRowHeight);
    // The keys set the group's height; the buttons stand beside them and end above their bottom.
    const int height = y + 2 * kRowGap;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(true);
    return height;
}

int PagePK4::PlaceParamGroup(int top, int width) {
    QGroupBox& group = *c_->param;
    SetRowHelp(c_->duty1, 1121);
    SetRowHelp(c_->duty2, 1122);
    SetRowHelp(c_->answer, 1123);
    SetRowHelp(c_->noAnswer, 1124);
    // duty2 is left out because it sits on duty1's line and not in the caption column.
    const int column = CaptionColumn({&c_->duty1, &c_->answer, &c_->noAnswer});
    int y = kGroupInnerTop;
    PlaceAligned(c_->duty1, kGroupInnerLeft, y, column);
    // Type 2 follows on the same line and ends short of the group's right edge.
    const int left = c_->duty1.unit->geometry().right() + 1;
    // At least the row's natural width, even when the group leaves less room.
    const int duty2Width = std::max(width - kGroupInnerLeft - left, RowWidth(c_->duty2));
    y += shell::PlaceRow(left, y, -duty2Width, c_->duty2.upDown, c_->duty2.editor, c_->duty2.unit,
                         c_->duty2.caption, c_->duty2.back) +
         kRowGap;
    y += PlaceAligned(c_->answer, kGroupInnerLeft, y, column) + kRowGap;
    y += PlaceAligned(c_->noAnswer, kGroupInnerLeft, y, column) + kRowGap;
    const int height = y + kRowGap;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(true);
    return height;
}

void PagePK4::TrackEdits(QLineEdit& edit, HexGroups groups) {
    // textEdited fires only on user changes, not on setText, so redraws and the completion on exit
    // never mark an edit.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [this, &edit, groups] {
        c_->edited.insert(&edit);
        // A text shown as stored takes on the edit's groups once the user changes it.
        if (edit.inputMask().isEmpty()) {
            // The digits are read before the mask is set, because setting the mask can change the
            // text.
            const QString digits = HexGroupsOf(edit.text(), groups);
            edit.setInputMask(HexGroupsMask(groups));
            edit.setText(digits);
        }
    });
}

namespace {

// A stored text that the groups cannot hold shows as it is, without the mask, until it is edited.
void ShowStoredHexGroups(QLineEdit& edit, const std::string& stored, HexGroups groups) {
    // E.g. a stored identifier with 13 digits or with a "G" in it is shown raw, without the mask.
    if (FitsHexGroups(stored, groups)) {
        edit.setInputMask(HexGroupsMask(groups));
        edit.setText(ShownHexGroups(stored, groups));
    } else {
        edit.setInputMask({});
        edit.setText(shell::ToQString(stored));
    }
}

}  // namespace

void PagePK4::Redraw_PK4() {
    if (!ModelHas(cmd::gi) || !c_) {
        return;
    }
    // All edits count as unchanged until the user types, so an unload right after this keeps the
    // stored texts.
    c_->edited.clear();
    const model::T_ComDevice_Config& config = Host().Config();
    c_->hide->setChecked(hideKey_);
    // Called directly as well, since setChecked emits nothing when the state does not change.
    CB_PK4_KeyHideClick();
    // The identifier is field 1 of gi at index 0; the keys are field 1 of gk at indexes 1 to 4.
    ShowStoredHexGroups(EditOf(c_->identifier), config.ParamText(cmd::gi, 0, 1), kIdentGroups);
    for (std::size_t k = 0; k < c_->keys.size(); ++k) {
        ShowStoredHexGroups(*c_->keys[k], config.ParamText(cmd::gk, static_cast<int>(k) + 1, 1),
                            kKeyGroups);
    }
    // gd holds the two test periods and gt the answer wait and the limit on missing answers, as
    // fields 1 and 2 at index 0.
    SetNumber(c_->duty1, cmd::gd, 1, config.ParamNum(cmd::gd, 0, 1));
    SetNumber(c_->duty2, cmd::gd, 2, config.ParamNum(cmd::gd, 0, 2));
    SetNumber(c_->answer, cmd::gt, 1, config.ParamNum(cmd::gt, 0, 1));
    SetNumber(c_->noAnswer, cmd::gt, 2, config.ParamNum(cmd::gt, 0, 2));
}

void PagePK4::UnLoad_PK4() {
    if (!ModelHas(cmd::gi) || !c_) {
        return;
    }
    model::T_ComDevice_Config& config = Host().Config();
    // A changed text is stored as leaving its edit completes it, whether or not the focus has
    // left; an unchanged one stays as read.
    const QLineEdit& identifier = EditOf(c_->identifier);
    // E.g. a half-typed identifier "12 4" still in focus is stored as "120400000000".
    if (c_->edited.contains(&identifier)) {
        config.SetParamText(cmd::gi, 0, 1,
                            StoredHexGroups(PositionalText(identifier), kIdentGroups));
    }
    for (std::size_t k = 0; k < c_->keys.size(); ++k) {
        if (c_->edited.contains(c_->keys[k])) {
            config.SetParamText(cmd::gk, static_cast<int>(k) + 1, 1,
                                StoredHexGroups(PositionalText(*c_->keys[k]), kKeyGroups));
        }
    }
    // An empty or non-numeric number edit stores 0, leaving the range for the check to judge.
    config.SetParamNum(cmd::gd, 0, 1, NumberOr(EditOf(c_->duty1), 0));
    config.SetParamNum(cmd::gd, 0, 2, NumberOr(EditOf(c_->duty2), 0));
    config.SetParamNum(cmd::gt, 0, 1, NumberOr(EditOf(c_->answer), 0));
    config.SetParamNum(cmd::gt, 0, 2, NumberOr(EditOf(c_->noAnswer), 0));
}

bool PagePK4::Check_PK4(bool) {
    // The redraw refreshes the edits after the check stores a default.
    return RunPageCheck(Host(), Sheet(), rules::Pk4Rules(), [this] { Redraw_PK4(); });
}

void PagePK4::E_PK4_IdentExit() {
    QLineEdit& edit = EditOf(c_->identifier);
    // An unmasked raw stored text is left as it is.
    if (!edit.inputMask().isEmpty()) {
        edit.setText(CompletedHexGroups(PositionalText(edit), kIdentGroups));
    }
}

void PagePK4::E_PK4_KeyExit(QLineEdit& key) {
    if (!key.inputMask().isEmpty()) {
        key.setText(CompletedHexGroups(PositionalText(key), kKeyGroups));
    }
    // A key left showing in clear returns to "*" when hiding is on.
    key.setEchoMode(hideKey_ ? QLineEdit::Password : QLineEdit::Normal);
}

void PagePK4::B_PK4_KeyGenerateClick() {
    for (QLineEdit* key : c_->keys) {
        key->setText(RandomHexGroups(kKeyGroups));
        // setText does not fire textEdited, so the generated keys are marked by hand.
        c_->edited.insert(key);
    }
}

void PagePK4::B_PK4_KeyClearClick() {
    // All four keys are set to the built-in channel key from model::Secrets(), in shown form, and
    // are marked as edited.
    const QString key = ShownHexGroups(model::Secrets().channelKey, kKeyGroups);
    for (QLineEdit* edit : c_->keys) {
        edit->setText(key);
        c_->edited.insert(edit);
    }
}

void PagePK4::CB_PK4_KeyHideClick() {
    // The state is kept in hideKey_ as well, for E_PK4_KeyExit to read.
    hideKey_ = c_->hide->isChecked();
    for (QLineEdit* key : c_->keys) {
        ShowHidden(*key, hideKey_);
    }
}

}  // namespace zorvel::pages

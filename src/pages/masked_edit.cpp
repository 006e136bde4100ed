/*
 * Builds line edits whose text shows as "*" while they lack the focus and in clear while they have
 * it. Both MakeMaskedEdit variants make the edit, one through MakeEdit with a length limit and one
 * here with a Qt input mask, then pass it to HideOutsideFocus, which sets the star style and keeps
 * switching the echo mode on each focus change.
 */
#include "pages/masked_edit.h"

#include <QLineEdit>
#include <QProxyStyle>

#include "pages/page_rows.h"
#include "shell/focus_colouring.h"

namespace zorvel::pages {
namespace {

// Masks with "*" whatever the platform's own password character is.
class StarMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the password character is replaced; every other hint comes from the base style.
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QLineEdit& HideOutsideFocus(QLineEdit& edit) {
    // The star style is set before the echo mode, so the text is never drawn with the platform's
    // own mask character.
    UseStarMask(edit);
    edit.setEchoMode(QLineEdit::Password);
    // The handler holds the edit by reference; it runs for as long as the edit stays bound to the
    // focus handler.
    shell::OnFocusChange(edit, [&edit](bool entered) {
        edit.setEchoMode(entered ? QLineEdit::Normal : QLineEdit::Password);
    });
    return edit;
}

}  // namespace

QLineEdit& MakeMaskedEdit(QWidget& parent, const char* name, int width, int maxLength,
                          shell::InputFilter filter) {
    return HideOutsideFocus(*MakeEdit(parent, name, width, maxLength, filter));
}

QLineEdit& MakeMaskedEdit(QWidget& parent, const char* name, int width, const QString& inputMask,
                          shell::InputFilter filter) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->resize(width, kRowHeight);
    edit->setInputMask(inputMask);
    shell::BindMaskFilter(*edit, filter);
    return HideOutsideFocus(*edit);
}

void UseStarMask(QLineEdit& edit) {
    auto* style = new StarMaskStyle;
    // Parenting the style to the edit makes Qt delete it together with the edit; each call makes a
    // new style.
    style->setParent(&edit);
    edit.setStyle(style);
}

void ShowHidden(QLineEdit& edit, bool hidden) {
    // A focused edit always shows its text in clear, even when hidden is true.
    edit.setEchoMode(hidden && !edit.hasFocus() ? QLineEdit::Password : QLineEdit::Normal);
}

}  // namespace zorvel::pages

/*
 * Connects the grid editors to the program's settings, hint controller and input filters by
 * handing editors::SetEditorHooks three callbacks.
 */
#include "window/editor_wiring.h"

#include "editors/editor_hooks.h"
#include "shell/hint_controller.h"
#include "shell/input_filters.h"
#include "shell/reg_device.h"

namespace zorvel::window {
namespace {

InputFilter FilterOf(editors::EditCharClass chars) {
    switch (chars) {
        case editors::EditCharClass::Digit:
            return InputFilter::Digital;
        case editors::EditCharClass::Text:
            return InputFilter::Text;
        case editors::EditCharClass::Phone:
            return InputFilter::PhoneNumber;
        case editors::EditCharClass::Hex:
            return InputFilter::Hex;
    }
    // Reached only for a value outside the four named classes, which then gets the text filter.
    return InputFilter::Text;
}

}  // namespace

void WireEditorHooks(const T_RegDevice& settings, HintController& hints) {
    // The callbacks keep settings and hints by reference, so both must outlive the hooks; HideHint
    // is read at each call, so a later change to it is seen.
    editors::SetEditorHooks({
        .hideHint = [&settings] { return settings.HideHint; },
        .setHintsShown = [&hints](bool shown) { hints.SetHintsShown(shown); },
        .bindInputFilter =
            [](QLineEdit& edit, editors::EditCharClass chars) {
                BindInputFilter(edit, FilterOf(chars));
            },
    });
}

}  // namespace zorvel::window

/*
 * Wires the configuration button and creates the settings dialog on first use, with actions that
 * toggle hints and reload the reader library.
 */
#include <QPushButton>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "platform/ibutton_library.h"
#include "shell/reg_device.h"
#include "window/main_window.h"
#include "window/settings/dialog_config.h"

namespace zorvel::window {

void TFormMain::BuildDialogConfig() {
    if (auto* button = findChild<QPushButton*>("B_Config")) {
        connect(button, &QPushButton::clicked, this, &TFormMain::mnu_ConfigClick);
    }
}

// Made when first needed: start-up does not wait for a dialog the user may never open.
TDialogConfig& TFormMain::DialogConfig() {
    if (DialogConfig_ != nullptr) {
        return *DialogConfig_;
    }
    TDialogConfig::Actions actions{
        .showHints = [this](bool shown) { hints_->SetHintsShown(shown); },
        .reloadReader =
            [this] {
                // The library is reloaded only when the current model has the ua parameter; the
                // port from the settings is narrowed to 16 bits.
                if (model::FindParam(model::cmd::ua, model::CurrentModel()) >= 0) {
                    platform::LoadTMEX(static_cast<std::uint16_t>(settings_.PortTM),
                                       settings_.TmexLibrary);
                }
            },
    };
    DialogConfig_ = new TDialogConfig(this, settings_, std::move(actions));
    return *DialogConfig_;
}

// Every click reuses the same dialog and calls FormShow before running it.
void TFormMain::mnu_ConfigClick() {
    TDialogConfig& dialog = DialogConfig();
    dialog.FormShow();
    dialogs_->Run(dialog, dialog.windowTitle());
}

}  // namespace zorvel::window

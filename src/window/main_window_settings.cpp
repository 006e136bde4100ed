#include <QPushButton>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "platform/ibutton_library.h"
#include "shell/reg_device.h"
#include "window/main_window.h"
#include "window/settings/dialog_config.h"

namespace zorvel::window {

void TFormMain::BuildDialogConfig() {
    TDialogConfig::Actions actions{
        .showHints = [this](bool shown) { hints_->SetHintsShown(shown); },
        .reloadReader =
            [this] {
                if (model::FindParam(model::cmd::ua, model::CurrentModel()) >= 0) {
                    platform::LoadTMEX(static_cast<std::uint16_t>(settings_.PortTM),
                                       settings_.TmexLibrary);
                }
            },
    };
    DialogConfig_ = new TDialogConfig(this, settings_, std::move(actions));
    if (auto* button = findChild<QPushButton*>("B_Config")) {
        connect(button, &QPushButton::clicked, this, &TFormMain::mnu_ConfigClick);
    }
}

void TFormMain::mnu_ConfigClick() {
    DialogConfig_->FormShow();
    dialogs_->Run(*DialogConfig_, DialogConfig_->windowTitle());
}

}  // namespace zorvel::window

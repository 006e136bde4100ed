/*
 * Holds the program's modal dialogs, creating each one on first request as a child of the main
 * window. Every modal runs through a replaceable runner whose default calls exec. The Ask methods
 * fill a dialog, run it with the message text passed to the runner as well, and return the
 * runner's result.
 */
#include "shell/dialog_service.h"

#include <QMessageBox>

#include "shell/form_about.h"
#include "shell/form_debug.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/form_error_message.h"
#include "shell/form_ok_message.h"

namespace zorvel::shell {
namespace {

class ExecRunner : public ModalRunner {
  public:
    // The question text is ignored; only the dialog's exec result is returned.
    int Run(QDialog& dialog, const QString&) override { return dialog.exec(); }
};

// Start-up does not wait for dialogs that may never be shown.
template <typename Dialog>
Dialog& MadeOnce(Dialog*& dialog, QWidget* parent) {
    // The pointer lives in the service, so later calls reuse the same dialog.
    if (dialog == nullptr) {
        dialog = new Dialog(parent);
    }
    return *dialog;
}

}  // namespace

DialogService::DialogService(QWidget* mainWindow)
    : mainWindow_(mainWindow),
      execRunner_(std::make_unique<ExecRunner>()),
      runner_(execRunner_.get()) {}

DialogService::~DialogService() = default;

TFormErrorMessage& DialogService::ErrorMessage() {
    return MadeOnce(errorMessage_, mainWindow_);
}

TFormOkMessage& DialogService::OkMessage() {
    return MadeOnce(okMessage_, mainWindow_);
}

TFormDialogSetKeyConfig& DialogService::KeyConfig() {
    return MadeOnce(keyConfig_, mainWindow_);
}

TFormDebug& DialogService::Debug() {
    return MadeOnce(debug_, mainWindow_);
}

TFormAbout& DialogService::About() {
    return MadeOnce(about_, mainWindow_);
}

int DialogService::Run(QDialog& dialog, const QString& question) {
    return runner_->Run(dialog, question);
}

int DialogService::AskError(const QString& error, const QString& recommendation, bool showFix,
                            bool showContinue) {
    ErrorMessage().SetMessages(error, recommendation, showFix, showContinue);
    // errorMessage_ is set here, because ErrorMessage() has just created it if it was missing.
    return Run(*errorMessage_, error);
}

int DialogService::AskErrorContinue(const QString& error, const QString& recommendation,
                                    bool showDefault) {
    ErrorMessage().SetErrorContinue(error, recommendation, showDefault);
    return Run(*errorMessage_, error);
}

int DialogService::AskOk(const QString& message, const QString& recommendation, bool twoButtons,
                         int captionNumber, int alignment) {
    OkMessage().SetMessages(message, recommendation, twoButtons, captionNumber, alignment);
    return Run(*okMessage_, message);
}

int DialogService::Inform(const QString& text) {
    // A new box is built for each call, titled with the main window's title and parented to it.
    QMessageBox box(QMessageBox::Information, mainWindow_->windowTitle(), text, QMessageBox::Ok,
                    mainWindow_);
    box.setObjectName("InformationBox");
    return Run(box, text);
}

void DialogService::SetRunner(ModalRunner* runner) {
    // A null argument restores the exec runner, so runner_ is never null.
    runner_ = runner != nullptr ? runner : execRunner_.get();
}

}  // namespace zorvel::shell

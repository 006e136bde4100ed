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
    int Run(QDialog& dialog, const QString&) override { return dialog.exec(); }
};

}  // namespace

DialogService::DialogService(QWidget* mainWindow)
    : mainWindow_(mainWindow),
      execRunner_(std::make_unique<ExecRunner>()),
      runner_(execRunner_.get()),
      errorMessage_(new TFormErrorMessage(mainWindow)),
      okMessage_(new TFormOkMessage(mainWindow)),
      keyConfig_(new TFormDialogSetKeyConfig(mainWindow)),
      debug_(new TFormDebug(mainWindow)),
      about_(new TFormAbout(mainWindow)) {}

DialogService::~DialogService() = default;

int DialogService::Run(QDialog& dialog, const QString& question) {
    return runner_->Run(dialog, question);
}

int DialogService::AskError(const QString& error, const QString& recommendation, bool showFix,
                            bool showContinue) {
    errorMessage_->SetMessages(error, recommendation, showFix, showContinue);
    return Run(*errorMessage_, error);
}

int DialogService::AskErrorContinue(const QString& error, const QString& recommendation,
                                    bool showDefault) {
    errorMessage_->SetErrorContinue(error, recommendation, showDefault);
    return Run(*errorMessage_, error);
}

int DialogService::AskOk(const QString& message, const QString& recommendation, bool twoButtons,
                         int captionNumber, int alignment) {
    okMessage_->SetMessages(message, recommendation, twoButtons, captionNumber, alignment);
    return Run(*okMessage_, message);
}

int DialogService::Inform(const QString& text) {
    QMessageBox box(QMessageBox::Information, mainWindow_->windowTitle(), text, QMessageBox::Ok,
                    mainWindow_);
    box.setObjectName("InformationBox");
    return Run(box, text);
}

void DialogService::SetRunner(ModalRunner* runner) {
    runner_ = runner != nullptr ? runner : execRunner_.get();
}

}  // namespace zorvel::shell

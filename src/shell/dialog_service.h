#pragma once

#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace zorvel::shell {

class TFormAbout;
class TFormDebug;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;
class TFormOkMessage;

// Shows a prepared dialog modally and gives its result. Tests install scripted answers.
class ModalRunner {
  public:
    virtual ~ModalRunner() = default;
    // question: the dialog's main text, for the record of what was asked.
    virtual int Run(QDialog& dialog, const QString& question) = 0;
};

// The program's dialogs, each created when first needed and then reused, and the one way they are
// shown modally.
class DialogService {
  public:
    explicit DialogService(QWidget* mainWindow);
    ~DialogService();
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    TFormErrorMessage& ErrorMessage();
    TFormOkMessage& OkMessage();
    TFormDialogSetKeyConfig& KeyConfig();
    TFormDebug& Debug();
    TFormAbout& About();

    // Shows the dialog modally through the runner.
    int Run(QDialog& dialog, const QString& question);

    // The error dialog with SetMessages, shown; gives 1, 4 or 2.
    int AskError(const QString& error, const QString& recommendation, bool showFix,
                 bool showContinue);
    // The error dialog with SetErrorContinue, shown; gives 1, 4 or 2.
    int AskErrorContinue(const QString& error, const QString& recommendation, bool showDefault);
    // The information dialog with SetMessages, shown; gives 1 or 2.
    int AskOk(const QString& message, const QString& recommendation, bool twoButtons,
              int captionNumber, int alignment);

    // A plain information box with an OK button.
    int Inform(const QString& text);

    // Replaces the modal loop; nullptr puts the real one back. The runner is not owned.
    void SetRunner(ModalRunner* runner);

  private:
    QWidget* mainWindow_;
    std::unique_ptr<ModalRunner> execRunner_;
    ModalRunner* runner_;
    // Owned by the main window once made.
    TFormErrorMessage* errorMessage_ = nullptr;
    TFormOkMessage* okMessage_ = nullptr;
    TFormDialogSetKeyConfig* keyConfig_ = nullptr;
    TFormDebug* debug_ = nullptr;
    TFormAbout* about_ = nullptr;
};

}  // namespace zorvel::shell

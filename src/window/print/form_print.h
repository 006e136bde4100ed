#pragma once

#include "window/shell_kit.h"

#include <QDialog>

class QCheckBox;

namespace zorvel::window::print {

// Where the form goes; the dialog's result.
enum class PrintTarget { Cancel = 0, Printer = 1, Preview = 2, Pdf = 3 };

// The print step: where the form goes and whether secrets are printed in clear.
class TFormPrint : public QDialog {
  public:
    explicit TFormPrint(QWidget* parent);

    // Before each show: secrets masked.
    void Prepare();
    bool WithSecrets() const;

  private:
    QCheckBox* CB_PrintSecrets_;
};

}  // namespace zorvel::window::print

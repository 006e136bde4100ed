#pragma once

#include <QDialog>

namespace zorvel::shell {

// The about box: logo, program name, version and the maker.
class TFormAbout : public QDialog {
  public:
    explicit TFormAbout(QWidget* parent);
};

}  // namespace zorvel::shell

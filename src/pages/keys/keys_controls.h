#pragma once

#include <QKeyEvent>
#include <functional>

#include "editors/check_list_editors.h"
#include "pages/page_rows.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zorvel::editors {
class TKeySG;
}

namespace zorvel::pages {

// The check list of partitions to clear from all keys: Enter hides it and applies, Escape hides
// it without; leaving it counts as Escape.
class TClearPartsCLB final : public editors::TEditCLB {
    Q_OBJECT

  public:
    explicit TClearPartsCLB(QWidget* parent) : TEditCLB(nullptr, parent) {}

    // Called with true for Enter, false for Escape.
    std::function<void(bool apply)> OnEnd;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The controls of the page: the grid made with the page, the others by its first Create_Keys on
// a model with keys.
struct KeysControls {
    QGroupBox* cry = nullptr;
    Row cryMode, cryCode;
    editors::TKeySG* grid = nullptr;
    QCheckBox* hideCodes = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* clearNow = nullptr;
    TClearPartsCLB* clearList = nullptr;
};

}  // namespace zorvel::pages

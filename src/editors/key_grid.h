#pragma once

#include "editors/edit_grid.h"

namespace zorvel::editors {

// The keys grid: rows coloured by key type, codes in a fixed-width font and hidden behind stars
// unless HideCodes is off or the code cell is being looked at.
class TKeySG final : public TEditSG {
    Q_OBJECT

  public:
    TKeySG(model::T_ComDevice_Config& config, QTableWidget* templateGrid);

    // Mirrors the page's "Скрывать коды" check box; repaint after a change.
    bool HideCodes = true;

    QString PrepareEditor(int tag, PopupEditor* cellObject, int row, int col) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;

  private:
    void DrawCode(QPainter& painter, int row, const QRect& rect);
};

}  // namespace zorvel::editors

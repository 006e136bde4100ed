#pragma once

#include "editors/edit_grid.h"

namespace zorvel::editors {

// The grid column of a logical loops-grid column on the current model: models 18 to 20 have no
// delay column (logical 2 maps to 0, 3..5 to 2..4); other values than 0..5 map to 0.
int ShleifColumn(int logical);

// The loops grid: rows coloured by loop type; the type list offers only what fits the row.
class TShleifSG final : public TEditSG {
    Q_OBJECT

  public:
    TShleifSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid);

    QString PrepareEditor(int tag, PopupEditor* cellObject, int row, int col) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;

  private:
    int LoopOfRow(int row) const;
    void PrepareTypeList(class TEditLB& list, int row);
    void PrepareRadioList(class TEditLB& list, int row);
};

}  // namespace zorvel::editors

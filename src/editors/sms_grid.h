#pragma once

#include "editors/edit_grid.h"

namespace zorvel::editors {

// The SMS recipients grid: rows coloured by event set or sending mode; the event-set column's
// check marks come from the configuration.
class TSmsSG final : public TEditSG {
    Q_OBJECT

  public:
    TSmsSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    void SetChecksFromCell(int col, int row, TEditCLB* checkList) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

}  // namespace zorvel::editors

#pragma once

#include <functional>

#include "editors/edit_grid.h"
#include "model/options/option_tables.h"

// The grids whose descendants only colour their rows and indent a column.
namespace zorvel::editors {

// Partitions grid: plain rows, column 1 indented.
class TPartsSG final : public TEditSG {
    Q_OBJECT

  public:
    TPartsSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

// Relays grid: rows in the colours of the relay's type, column 1 indented.
class TReleSG final : public TEditSG {
    Q_OBJECT

  public:
    TReleSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

// SMS-by-key recipients grid: plain rows, column 1 indented.
class TSmskSG final : public TEditSG {
    Q_OBJECT

  public:
    TSmskSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

// Dialing phones grid: rows in the colour of the row's phone type (`dn`.1) in the tables of
// data mode 0, which the dialing page that owns those tables supplies.
class TGsmSG final : public TEditSG {
    Q_OBJECT

  public:
    TGsmSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    std::function<model::OptionColour(int storedType)> PhoneTypeBackground;

    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

// Extenders grid: row r shows the r-th expander that has a type, in that type's colour; the
// title row keeps the string grid's own drawing.
class TExtenderSG final : public TEditSG {
    Q_OBJECT

  public:
    TExtenderSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
        : TEditSG(config, templateGrid) {}

    void DrawCell(QPainter& painter, int col, int row, const QRect& rect) override;
};

}  // namespace zorvel::editors

#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

#include "editors/row_coloured_grids.h"
#include "pages/page_rows.h"

namespace zorvel::pages {

// The controls of the page "Реле": made anew by Create_Rele on a model without relays or
// after one, otherwise kept.
struct ReleControls {
    QTableWidget* placeholder = nullptr;
    editors::TReleSG* grid = nullptr;  // SG_Reles
    QCheckBox* activeKts = nullptr;
    QCheckBox* activeTamper = nullptr;
    Row sirenaRadio;

    // Deletes the controls of an earlier build; the sheet owns them otherwise.
    void DeleteWidgets() {
        delete placeholder;
        delete grid;
        delete activeKts;
        delete activeTamper;
        for (QWidget* control : {static_cast<QWidget*>(sirenaRadio.caption), sirenaRadio.editor,
                                 static_cast<QWidget*>(sirenaRadio.back)}) {
            delete control;
        }
    }
};

// The grid's columns.
inline constexpr int kReleTypeCol = 1;
inline constexpr int kReleDelayCol = 2;
inline constexpr int kRelePartsCol = 3;

}  // namespace zorvel::pages

#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
class TShleifSG;
}  // namespace zorvel::editors

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> ShleifsHints();

// The hint of the loops grid's partition column.
inline constexpr int kPartitionColumnHint = 516;

struct ShleifsControls;

// The page "Шлейфы": one grid row per loop with its type, entry delay, alias, partition and, on
// the radio model, radio sensor; above the grid the radio module, below it the exit delay, the
// "ВХОД" message and the loop latching. A grid cell is stored as soon as its popup closes; the
// controls outside the grid by UnLoad_Shleifs.
class PageShleifs : public Page {
  public:
    explicit PageShleifs(PageHost& host);
    ~PageShleifs() override;

    void Create_Shleifs();
    void Redraw_Shleifs();
    void UnLoad_Shleifs();
    bool Check_Shleifs(bool mode);

    // The cell save operations of grid row r: each stores the value and rewrites the cells it
    // affects. type is a loop type code; item is the radio list's item index.
    void Shleifs_SaveType(int r, int type);
    void Shleifs_SaveDelay(int r, int seconds);
    void Shleifs_SaveName(int r, const QString& name);
    void Shleifs_SavePart(int r, int partition);
    void Shleifs_SaveRadio(int r, int item);

    // The close handlers of the column popups.
    void SHL_SG_LB_Type_Exit(editors::PopupEditor* sender);
    void SHL_SG_ME_Delay_Exit(editors::PopupEditor* sender);
    void SHL_SG_ME_Name_Exit(editors::PopupEditor* sender);
    void SHL_SG_LB_Part_Exit(editors::PopupEditor* sender);
    void SHL_SG_LB_Radio_Exit(editors::PopupEditor* sender);

    // The loop that grid row r shows.
    int LoopOfRow(int r) const;

    void Create() override { Create_Shleifs(); }
    void Redraw() override { Redraw_Shleifs(); }
    void UnLoad() override { UnLoad_Shleifs(); }
    bool Check(bool mode) override { return Check_Shleifs(mode); }

  private:
    void BuildControls();
    // Each lays out its part of the page; the height it takes (0 when hidden).
    int Create_Shleifs_Radio(int width);
    int Create_Shleifs_Bottom(int width, int bottom);
    void Create_Shleifs_Grid(int top, int bottom, int width);
    void Create_Shleifs_Columns();
    void SizeColumns(bool scrolls);

    void DrawRow(int r);
    // The type, delay and partition cells of row r, from the stored type.
    void DrawTypeCells(int r);
    void DrawDelayCell(int r, int type);
    void DrawPartitionCell(int r, int type);
    void RefillRadioList();

    std::unique_ptr<ShleifsControls> c_;
    std::vector<int> loops_;  // the loop of each row, row r at r - 1
};

}  // namespace zorvel::pages

#pragma once

#include <memory>

#include "model/partition_set.h"
#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
}

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> ReleHints();

struct ReleControls;

// The page "Реле": one grid row per relay with its type, working time and partitions; below the
// grid the panic loop and tamper switches and, on the radio model, the siren relay on a radio
// sensor failure.
class PageRele : public Page {
  public:
    explicit PageRele(PageHost& host);
    ~PageRele() override;

    void Create_Rele();
    void Redraw_Rele();
    void UnLoad_Rele();
    bool Check_Rele(bool mode);

    // Relay r takes the p-th relay type the model offers (p from 1); its working time and
    // partitions follow the type.
    void Reles_SaveType(int r, int p);
    void Reles_SaveDelay(int r, int seconds);
    void Reles_SaveParts(int r, const model::PartitionSet& set);

    // The close handlers of the grid's popups.
    void RELE_SG_CB_Type_Exit(editors::PopupEditor* sender);
    void RELE_SG_ME_Delay_Exit(editors::PopupEditor* sender);
    void RELE_SG_CLB_Part_Exit(editors::PopupEditor* sender);
    void RELE_SG_LB_Part_Exit(editors::PopupEditor* sender);

    void Create() override { Create_Rele(); }
    void Redraw() override { Redraw_Rele(); }
    void UnLoad() override { UnLoad_Rele(); }
    bool Check(bool mode) override { return Check_Rele(mode); }

  private:
    void BuildControls();
    void BuildGrid(int width);
    void PlaceBottomRows(int width);
    // The working time and partitions cells of relay r as its type has them.
    void ShowDelayCell(int r);
    void ShowPartsCell(int r);

    std::unique_ptr<ReleControls> c_;
};

}  // namespace zorvel::pages

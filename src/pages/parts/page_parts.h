#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
class TPartsSG;
}  // namespace zorvel::editors

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> PartsHints();

// The page "Разделы": the exit delay of each partition, on the models that keep one per
// partition. Its grid stores a cell as soon as its popup closes, so the page has no unload step.
class PageParts : public Page {
  public:
    explicit PageParts(PageHost& host);
    ~PageParts() override;

    void Create_Parts();
    void Redraw_Parts();
    bool Check_Parts(bool mode);

    // Stores partition p's exit delay and shows it in the partition's row.
    void ZONE_SaveDelay(int p, int seconds);
    // The delay popup's close handler: stores the typed delay however the popup closed.
    void ZONE_SG_ME_Delay_Exit(editors::PopupEditor* sender);

    void Create() override { Create_Parts(); }
    void Redraw() override { Redraw_Parts(); }
    void UnLoad() override {}
    bool Check(bool mode) override { return Check_Parts(mode); }
    // This page has no show handler.
    void SheetShown() override {}

  private:
    editors::TPartsSG* grid_ = nullptr;
    // The grid while the model has no partitions page: out of the window, kept for the next
    // model that has one.
    std::unique_ptr<editors::TPartsSG> parked_;
};

}  // namespace zorvel::pages

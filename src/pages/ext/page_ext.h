#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
}

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> ExtHints();

struct ExtControls;

// The page "Расширения": the software update settings, the RS-485 channels with the radio channel
// on RS-485, the module ИМ-18(STM) and the expanders connected to the device. It has no check.
class PageEXT : public Page {
  public:
    explicit PageEXT(PageHost& host);
    ~PageEXT() override;

    void Create_EXT();
    void Redraw_EXT();
    void UnLoad_EXT();

    // The close handler of the partition list: stores the confirmed partition.
    void EXT_SG_LB_Part_Exit(editors::PopupEditor* sender);
    // Stores the partition of the expander that grid row shows and writes it into the row.
    void Extender_SavePart(int row, int partition);

    void Create() override { Create_EXT(); }
    void Redraw() override { Redraw_EXT(); }
    void UnLoad() override { UnLoad_EXT(); }
    bool Check(bool) override { return true; }
    // This page has no show handler.
    void SheetShown() override {}

  private:
    void BuildControls();
    int PlaceUpdateGroup(int top, int width);
    int PlaceChannelGroup(int top, int width);
    void PlaceExpanderGroup(int top, int width);
    void FillChannelLists();

    std::unique_ptr<ExtControls> c_;
};

}  // namespace zorvel::pages

#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Расширения": extensions.
class PageEXT : public Page {
  public:
    explicit PageEXT(PageHost& host) : Page(host, PageId::EXT, "Tab_EXT", "Расширения") {}

    void Create_EXT() { ShowTabByModel(); }
    void Redraw_EXT() {}
    void UnLoad_EXT() {}
    bool Check_EXT(bool) { return true; }

    void Create() override { Create_EXT(); }
    void Redraw() override { Redraw_EXT(); }
    void UnLoad() override { UnLoad_EXT(); }
    bool Check(bool mode) override { return Check_EXT(mode); }
    // This page has no show handler.
    void SheetShown() override {}
};

}  // namespace zorvel::pages

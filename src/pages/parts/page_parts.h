#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Разделы": partitions.
class PageParts : public Page {
  public:
    explicit PageParts(PageHost& host) : Page(host, PageId::Parts, "Tab_Parts", "Разделы") {}

    void Create_Parts() { ShowTabByModel(); }
    void Redraw_Parts() {}
    void UnLoad_Parts() {}
    bool Check_Parts(bool) { return true; }

    void Create() override { Create_Parts(); }
    void Redraw() override { Redraw_Parts(); }
    void UnLoad() override { UnLoad_Parts(); }
    bool Check(bool mode) override { return Check_Parts(mode); }
    // This page has no show handler.
    void SheetShown() override {}
};

}  // namespace zorvel::pages

#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Шлейфы": loops.
class PageShleifs : public Page {
  public:
    explicit PageShleifs(PageHost& host) : Page(host, PageId::Shleifs, "Tab_Shleifs", "Шлейфы") {}

    void Create_Shleifs() { ShowTabByModel(); }
    void Redraw_Shleifs() {}
    void UnLoad_Shleifs() {}
    bool Check_Shleifs(bool) { return true; }

    void Create() override { Create_Shleifs(); }
    void Redraw() override { Redraw_Shleifs(); }
    void UnLoad() override { UnLoad_Shleifs(); }
    bool Check(bool mode) override { return Check_Shleifs(mode); }
};

}  // namespace zorvel::pages

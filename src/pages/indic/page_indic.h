#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Индикация": indication.
class PageIndic : public Page {
  public:
    explicit PageIndic(PageHost& host) : Page(host, PageId::Indic, "Tab_Indic", "Индикация") {}

    void Create_Indic() { ShowTabByModel(); }
    void Redraw_Indic() {}
    void UnLoad_Indic() {}
    bool Check_Indic(bool) { return true; }

    void Create() override { Create_Indic(); }
    void Redraw() override { Redraw_Indic(); }
    void UnLoad() override { UnLoad_Indic(); }
    bool Check(bool mode) override { return Check_Indic(mode); }
};

}  // namespace zorvel::pages

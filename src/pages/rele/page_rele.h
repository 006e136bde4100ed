#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Реле": relays.
class PageRele : public Page {
  public:
    explicit PageRele(PageHost& host) : Page(host, PageId::Rele, "Tab_Rele", "Реле") {}

    void Create_Rele() { ShowTabByModel(); }
    void Redraw_Rele() {}
    void UnLoad_Rele() {}
    bool Check_Rele(bool) { return true; }

    void Create() override { Create_Rele(); }
    void Redraw() override { Redraw_Rele(); }
    void UnLoad() override { UnLoad_Rele(); }
    bool Check(bool mode) override { return Check_Rele(mode); }
};

}  // namespace zorvel::pages

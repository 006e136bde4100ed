#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "IP/UDP": the IP channel.
class PagePK4 : public Page {
  public:
    explicit PagePK4(PageHost& host) : Page(host, PageId::PK4, "Tab_PK4", "IP/UDP") {}

    void Create_PK4() { ShowTabByModel(); }
    void Redraw_PK4() {}
    void UnLoad_PK4() {}
    bool Check_PK4(bool) { return true; }

    void Create() override { Create_PK4(); }
    void Redraw() override { Redraw_PK4(); }
    void UnLoad() override { UnLoad_PK4(); }
    bool Check(bool mode) override { return Check_PK4(mode); }
};

}  // namespace zorvel::pages

#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Ethernet": Ethernet.
class PageLAN : public Page {
  public:
    explicit PageLAN(PageHost& host) : Page(host, PageId::LAN, "Tab_LAN", "Ethernet") {}

    void Create_LAN() { ShowTabByModel(); }
    void Redraw_LAN() {}
    void UnLoad_LAN() {}
    bool Check_LAN(bool) { return true; }

    void Create() override { Create_LAN(); }
    void Redraw() override { Redraw_LAN(); }
    void UnLoad() override { UnLoad_LAN(); }
    bool Check(bool mode) override { return Check_LAN(mode); }
};

}  // namespace zorvel::pages

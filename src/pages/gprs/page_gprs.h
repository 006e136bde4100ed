#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "GPRS": GPRS.
class PageGPRS : public Page {
  public:
    explicit PageGPRS(PageHost& host) : Page(host, PageId::GPRS, "Tab_GPRS", "GPRS") {}

    void Create_GPRS() { ShowTabByModel(); }
    void Redraw_GPRS() {}
    void UnLoad_GPRS() {}
    bool Check_GPRS(bool) { return true; }

    void Create() override { Create_GPRS(); }
    void Redraw() override { Redraw_GPRS(); }
    void UnLoad() override { UnLoad_GPRS(); }
    bool Check(bool mode) override { return Check_GPRS(mode); }
};

}  // namespace zorvel::pages

#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "GSM-дозвон": GSM dialing.
class PageGSM : public Page {
  public:
    explicit PageGSM(PageHost& host) : Page(host, PageId::GSM, "Tab_GSM", "GSM-дозвон") {}

    void Create_GSM() { ShowTabByModel(); }
    void Redraw_GSM() {}
    void UnLoad_GSM() {}
    bool Check_GSM(bool) { return true; }

    void Create() override { Create_GSM(); }
    void Redraw() override { Redraw_GSM(); }
    void UnLoad() override { UnLoad_GSM(); }
    bool Check(bool mode) override { return Check_GSM(mode); }
};

}  // namespace zorvel::pages

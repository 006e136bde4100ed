#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "SMS-К": SMS commands.
class PageSMSK : public Page {
  public:
    explicit PageSMSK(PageHost& host) : Page(host, PageId::SMSK, "Tab_SMSK", "SMS-К") {}

    void Create_SMSK() { ShowTabByModel(); }
    void Redraw_SMSK() {}
    void UnLoad_SMSK() {}
    bool Check_SMSK(bool) { return true; }

    void Create() override { Create_SMSK(); }
    void Redraw() override { Redraw_SMSK(); }
    void UnLoad() override { UnLoad_SMSK(); }
    bool Check(bool mode) override { return Check_SMSK(mode); }
};

}  // namespace zorvel::pages

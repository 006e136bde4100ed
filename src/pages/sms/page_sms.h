#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "SMS": SMS recipients.
class PageSMS : public Page {
  public:
    explicit PageSMS(PageHost& host) : Page(host, PageId::SMS, "Tab_SMS", "SMS") {}

    void Create_SMS() { ShowTabByModel(); }
    void Redraw_SMS() {}
    void UnLoad_SMS() {}
    bool Check_SMS(bool) { return true; }

    void Create() override { Create_SMS(); }
    void Redraw() override { Redraw_SMS(); }
    void UnLoad() override { UnLoad_SMS(); }
    bool Check(bool mode) override { return Check_SMS(mode); }
};

}  // namespace zorvel::pages

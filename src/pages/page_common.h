/*
 * The "Общие" page with empty Redraw and UnLoad steps: Create only calls ShowTabByModel, Check
 * ignores its mode and passes, and each virtual step forwards to its page-named counterpart.
 */
#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Общие": general settings of the device.
class PageCommon : public Page {
  public:
    explicit PageCommon(PageHost& host) : Page(host, PageId::Common, "Tab_Common", "Общие") {}

    void Create_Common() { ShowTabByModel(); }
    void Redraw_Common() {}
    void UnLoad_Common() {}
    // Always true, so this page never stops a check.
    bool Check_Common(bool) { return true; }

    void Create() override { Create_Common(); }
    void Redraw() override { Redraw_Common(); }
    void UnLoad() override { UnLoad_Common(); }
    bool Check(bool mode) override { return Check_Common(mode); }
};

}  // namespace zorvel::pages

/*
 * The "Режимы" page with empty Redraw and UnLoad steps: Create only calls ShowTabByModel, Check
 * ignores its mode and passes, and each virtual step forwards to its page-named counterpart.
 */
#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Режимы": operating modes.
class PageMode : public Page {
  public:
    explicit PageMode(PageHost& host) : Page(host, PageId::Mode, "Tab_Mode", "Режимы") {}

    void Create_Mode() { ShowTabByModel(); }
    void Redraw_Mode() {}
    void UnLoad_Mode() {}
    // Always true, so this page never stops a check.
    bool Check_Mode(bool) { return true; }

    void Create() override { Create_Mode(); }
    void Redraw() override { Redraw_Mode(); }
    void UnLoad() override { UnLoad_Mode(); }
    bool Check(bool mode) override { return Check_Mode(mode); }
};

}  // namespace zorvel::pages

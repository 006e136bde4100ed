#pragma once

#include "pages/page.h"

namespace zorvel::pages {

// The page "Ключи": keys.
class PageKeys : public Page {
  public:
    explicit PageKeys(PageHost& host) : Page(host, PageId::Keys, "Tab_Keys", "Ключи") {}

    void Create_Keys() { ShowTabByModel(); }
    void Redraw_Keys() {}
    void UnLoad_Keys() {}
    bool Check_Keys(bool) { return true; }

    void Create() override { Create_Keys(); }
    void Redraw() override { Redraw_Keys(); }
    void UnLoad() override { UnLoad_Keys(); }
    bool Check(bool mode) override { return Check_Keys(mode); }
};

}  // namespace zorvel::pages

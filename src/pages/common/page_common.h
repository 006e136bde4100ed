#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> CommonHints();

struct CommonControls;

// The page "Общие": the file keys, the password, the SIM cards' numbers and balance control. On
// models without SIM cards the groups of the page "Режимы" stack below its password panel.
class PageCommon : public Page {
  public:
    explicit PageCommon(PageHost& host);
    ~PageCommon() override;

    void Create_Common();
    // Each builds one group at top across width, or hides it; the height used (0 when hidden).
    int Create_CommonMain(bool show, int top, int width);
    int Create_PhoneNumber(bool show, int top, int width);
    int Create_PhoneBalance(bool show, int top, int width);
    void Redraw_Common();
    void UnLoad_Common();
    bool Check_Common(bool mode);

    // The top for a group another page stacks on this sheet: below the last group shown.
    int NextGroupTop() const { return nextGroupTop_; }

    void Create() override { Create_Common(); }
    void Redraw() override { Redraw_Common(); }
    void UnLoad() override { UnLoad_Common(); }
    bool Check(bool mode) override { return Check_Common(mode); }

  private:
    void BuildControls();
    void MakePasswordRow();

    std::unique_ptr<CommonControls> c_;
    int captionColumn_ = 0;
    int nextGroupTop_ = 0;
};

}  // namespace zorvel::pages

#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> ModeHints();

struct ModeControls;

// The page "Режимы": SIM card switching, guard, general and converter modes. On models without
// SIM cards its tab is hidden and its groups other than the SIM group stand on "Общие".
class PageMode : public Page {
  public:
    explicit PageMode(PageHost& host);
    ~PageMode() override;

    void Create_Mode();
    // Each builds one group at top across width, or hides it; the height used (0 when hidden).
    int Create_Mode_SIM(bool show, int top, int width);
    int Create_Mode_Konvert(bool show, int top, int width);
    int Create_Mode_Guard(bool show, int top, int width);
    int Create_Mode_Common(bool show, int top, int width);
    void Redraw_Mode();
    void UnLoad_Mode();
    bool Check_Mode(bool mode);

    // Enables the return delay and main SIM rows exactly in the reserved mode.
    void RB_Mode_SIM_Select(bool reserved);
    // The tilt sensor's value label.
    void TB_Mode_AccelChange();
    void CB_Mode_DevMode_Change();
    void Mode_Type18kHz_Enable();
    // Remembers whether "arming forbidden without a link" is checked.
    void CB_Mode_LockNoIPClick();
    // A channel switched on or off: on restores the remembered check; the box ends enabled.
    void Mode_LockNoIP_GPRS_Enable(bool on);
    void Mode_LockNoIP_LAN_Enable(bool on);

    void Create() override { Create_Mode(); }
    bool BuildsOnAnotherSheet() const override;
    void Redraw() override { Redraw_Mode(); }
    void UnLoad() override { UnLoad_Mode(); }
    bool Check(bool mode) override { return Check_Mode(mode); }

  private:
    void BuildControls(QWidget& home);
    void SetModelTexts();

    std::unique_ptr<ModeControls> c_;
};

}  // namespace zorvel::pages

#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> IndicHints();

struct IndicControls;

// The page "Индикация": the duty message, the remote indicator, the indication and sounders and,
// for models that have it, the SNMP service.
class PageIndic : public Page {
  public:
    explicit PageIndic(PageHost& host);
    ~PageIndic() override;

    void Create_Indic();
    // Each builds one group at top across width, or hides it; the height used (0 when hidden).
    int Create_Indic_DUTY(bool show, int top, int width);
    int Create_Indic_Guard1(bool show, int top, int width);
    int Create_Indic_Guard2(bool show, int top, int width);
    int Create_Indic_SNMP(bool show, int top, int width);
    void Redraw_Indic();
    void UnLoad_Indic();
    bool Check_Indic(bool mode);

    // Enables the period row exactly while the duty message is on.
    void CB_Indic_DutyActiveClick();
    // The row background of the duty switch and the caption of the external buzzer toggle their
    // box and focus it.
    void L_Indic_DutyActive_Click();
    void L_Indic_ExtZumm_Click();
    // The buzzer's value label.
    void TB_Indic_IntZummerChange();
    // Stores the remote indicator's partition at once.
    void E_Indic_ZoneChange();
    // The siren partitions list closed: stores its checked partitions.
    void PARTS_CLB_Exit();

    void Create() override { Create_Indic(); }
    void Redraw() override { Redraw_Indic(); }
    void UnLoad() override { UnLoad_Indic(); }
    bool Check(bool mode) override { return Check_Indic(mode); }

  private:
    void BuildControls();
    int AlignedColumn() const;

    std::unique_ptr<IndicControls> c_;
};

}  // namespace zorvel::pages

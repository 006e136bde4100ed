#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> GprsHints();

struct GprsControls;

// The page "GPRS": GPRS on or off, the APN, login and password of each SIM card, and three
// console servers per SIM card, those of SIM card 2 optionally mirroring those of SIM card 1.
class PageGPRS : public Page {
  public:
    explicit PageGPRS(PageHost& host);
    ~PageGPRS() override;

    void Create_GPRS();
    void Redraw_GPRS();
    void UnLoad_GPRS();
    bool Check_GPRS(bool mode);

    // The three servers of SIM card s (1 or 2): configuration to controls and back.
    void Redraw_GPRS_Server(int s);
    void Unload_GPRS_Server(int s);

    // Enables the controls by the GPRS switch and the "=" box; tells the page "Режимы".
    void GPRS_EnableElements();
    // Applies the "=" box: mirrors the servers of SIM card 1 into SIM card 2 while it is checked.
    void GPRS_EqualElements();

    void RB_GPRS_ActiveClick();
    void CB_GPRS_EqualClick();
    void L_GPRS_Equal_Click();
    // An address or port edit of any server changed: mirrored while "=" is checked.
    void Event_GPRS_ServerChange();
    void Event_GPRS_PortChange();
    // The IP or DNS radio of server n (1..6) was switched.
    void RB_GPRS_IP_ServerClick(int n);
    void RB_GPRS_DNS_ServerClick(int n);

    void Create() override { Create_GPRS(); }
    void Redraw() override { Redraw_GPRS(); }
    void UnLoad() override { UnLoad_GPRS(); }
    bool Check(bool mode) override { return Check_GPRS(mode); }

  private:
    void BuildControls();
    void PlaceControls();
    void ServerRadioClick(int n);
    bool Equal() const;
    void RedrawPorts();
    // The user chose on or off: a kept stored mode gives way to the switch.
    void ForgetKeptMode();

    std::unique_ptr<GprsControls> c_;
    // Set while Redraw_GPRS shows the configuration: the switch, the "=" box and the mirroring
    // of the servers wait for its end.
    bool redrawing_ = false;
    // Set while servers are mirrored, so that the copies do not mirror again.
    bool mirroring_ = false;
    // A stored mode other than on or off, shown as off and saved as read until the user chooses.
    int keptMode_ = 0;
};

}  // namespace zorvel::pages

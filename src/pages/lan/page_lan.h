#pragma once

#include <memory>

#include "pages/page.h"

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> LanHints();

struct LanControls;

// The page "Ethernet" ("LAN" on models with Wi-Fi): the local network off, on Ethernet or on
// Wi-Fi, the device's addresses, the DNS server, the Wi-Fi network and three console servers.
class PageLAN : public Page {
  public:
    explicit PageLAN(PageHost& host);
    ~PageLAN() override;

    void Create_LAN();
    void Redraw_LAN();
    void UnLoad_LAN();
    bool Check_LAN(bool mode);

    // Shows and enables the groups by the mode; tells the page "Режимы".
    void LAN_EnableElements();
    // The address, mask and gateway rows are enabled exactly with a static address.
    void LAN_DHCP_Disable(bool isStatic);
    // The DNS server's address is enabled exactly when it is given by hand.
    void LAN_DNS_Auto_Disable(bool manual);

    void RB_LAN_ActiveClick();
    void RB_LAN_DHCP_Click();
    void RB_LAN_DNS_Click();
    // The IP or DNS radio of server k (1..3) was switched.
    void RB_LAN_IP_DNS_ServerClick(int k);

    void Create() override { Create_LAN(); }
    void Redraw() override { Redraw_LAN(); }
    void UnLoad() override { UnLoad_LAN(); }
    bool Check(bool mode) override { return Check_LAN(mode); }

  private:
    void BuildControls();
    void PlaceControls();
    int Mode() const;

    std::unique_ptr<LanControls> c_;
};

}  // namespace zorvel::pages

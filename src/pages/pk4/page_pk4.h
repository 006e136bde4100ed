#pragma once

#include <memory>

#include "pages/page.h"
#include "pages/pk4/hex_groups.h"

class QLineEdit;

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> Pk4Hints();

struct Pk4Controls;

// The page "IP/UDP": the device's identifier and channel key on the monitoring console and the
// timing of its IP exchanges. Key generation and clearing change only the key edits; UnLoad_PK4
// stores them.
class PagePK4 : public Page {
  public:
    explicit PagePK4(PageHost& host);
    ~PagePK4() override;

    void Create_PK4();
    void Redraw_PK4();
    void UnLoad_PK4();
    bool Check_PK4(bool mode);

    // Leaving the identifier or a key edit completes its groups with "0".
    void E_PK4_IdentExit();
    void E_PK4_KeyExit(QLineEdit& key);
    // Fills the key edits with keys from the system's cryptographic generator.
    void B_PK4_KeyGenerateClick();
    // Fills the key edits with the console's default key of the settings.
    void B_PK4_KeyClearClick();
    // The key edits show "*" while the box is checked, except the one being edited.
    void CB_PK4_KeyHideClick();

    void Create() override { Create_PK4(); }
    void Redraw() override { Redraw_PK4(); }
    void UnLoad() override { UnLoad_PK4(); }
    bool Check(bool mode) override { return Check_PK4(mode); }

  private:
    void BuildControls();
    // Notes the user's changes of an identifier or key edit.
    void TrackEdits(QLineEdit& edit, HexGroups groups);
    int PlaceIdentGroup(int top, int width);
    int PlaceParamGroup(int top, int width);

    std::unique_ptr<Pk4Controls> c_;
    bool hideKey_ = true;
};

}  // namespace zorvel::pages

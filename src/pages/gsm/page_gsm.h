#pragma once

#include <QString>
#include <memory>

#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
}

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> GsmHints();

struct GsmControls;

// The page "GSM-дозвон": the phones the device dials over GSM, the type of each, how the calls
// are made and the CSD protocol. Phones and types are stored when their popups close, the data
// mode when the user picks it, the protocol by UnLoad_GSM.
class PageGSM : public Page {
  public:
    explicit PageGSM(PageHost& host);
    ~PageGSM() override;

    void Create_GSM();
    void Redraw_GSM();
    void UnLoad_GSM();
    bool Check_GSM(bool mode);

    // Fills the phone-type list and the type cells with the names of the current data mode; the
    // stored types do not change.
    void GSM_PhoneType_Rebuld();
    // Store an accepted popup's value for line i.
    void GSM_SavePhone(int i, const QString& text);
    void GSM_SaveType(int i, int value);
    // The popups' close handlers.
    void GSM_SG_ME_Phone_Exit(editors::PopupEditor* sender);
    void GSM_SG_CB_Type_Exit(editors::PopupEditor* sender);
    // The user picked the data mode at index.
    void CB_GSM_DataModeChange(int index);

    void Create() override { Create_GSM(); }
    void Redraw() override { Redraw_GSM(); }
    void UnLoad() override { UnLoad_GSM(); }
    bool Check(bool mode) override { return Check_GSM(mode); }

  private:
    void BuildControls();
    void BuildGrid();
    // The data mode code of the configuration.
    int DataMode();

    std::unique_ptr<GsmControls> c_;
};

}  // namespace zorvel::pages

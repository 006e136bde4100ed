#pragma once

#include <QString>
#include <memory>

#include "model/partition_set.h"
#include "pages/page.h"

namespace zorvel::editors {
class PopupEditor;
}

namespace zorvel::pages {

// The hint entries of the page.
std::span<const shell::R_HELP_Type> SmskHints();

struct SmskControls;

// The page "SMS-К": the phones that get an SMS when one of their chosen keys (at most five) arms
// or disarms.
class PageSMSK : public Page {
  public:
    explicit PageSMSK(PageHost& host);
    ~PageSMSK() override;

    void Create_SMSK();
    void Redraw_SMSK();
    // Nothing to store: every cell is stored when its popup closes.
    void UnLoad_SMSK() {}
    bool Check_SMSK(bool mode);

    // Each stores one cell of recipient i and rewrites it.
    void SMSK_SavePhone(int i, const QString& text);
    void SMSK_SaveKeys(int i, const model::PartitionSet& keySet);
    // Writes the caption of key k into the key list.
    void SMSK_Redraw_KeyName(int k);

    // The close handlers of the grid's popups.
    void SMSK_SG_ME_Phone_Exit(editors::PopupEditor* sender);
    void SMSK_SG_CLB_Keys_Exit(editors::PopupEditor* sender);

    void Create() override { Create_SMSK(); }
    void Redraw() override { Redraw_SMSK(); }
    void UnLoad() override { UnLoad_SMSK(); }
    bool Check(bool mode) override { return Check_SMSK(mode); }

  private:
    std::unique_ptr<SmskControls> c_;
    // The grid while the model has no recipients: out of the window, kept for the next model that
    // has them.
    std::unique_ptr<SmskControls> parked_;
};

}  // namespace zorvel::pages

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
std::span<const shell::R_HELP_Type> SmsHints();

struct SmsControls;

// The page "SMS": the phones that get SMS about events, each with a sending mode or, on models
// whose configuration has event sets, with event groups and partitions; the device alias, the
// channel mode, the text encoding and the radio-sensor fault message. The grid's layout is
// chosen when the page is built.
class PageSMS : public Page {
  public:
    explicit PageSMS(PageHost& host);
    ~PageSMS() override;

    void Create_SMS();
    void Redraw_SMS();
    void UnLoad_SMS();
    bool Check_SMS(bool mode);

    // Each stores one cell of recipient i and rewrites the cells it affects.
    void SMS_SavePhone(int i, const QString& text);
    void SMS_SaveType(int i, int value);
    void SMS_SaveEvents(int i, const model::PartitionSet& eventSet);
    void SMS_SaveParts(int i, const model::PartitionSet& partitionSet);

    // The close handlers of the grid's popups.
    void SMS_SG_ME_Phone_Exit(editors::PopupEditor* sender);
    void SMS_SG_CB_Type_Exit(editors::PopupEditor* sender);
    void SMS_SG_CLB_Events_Exit(editors::PopupEditor* sender);
    void SMS_SG_CLB_Part_Exit(editors::PopupEditor* sender);

    // Whether the grid shows event groups and partitions (fixed by Create_SMS).
    bool EventSetLayout() const { return eventSets_; }

    void Create() override { Create_SMS(); }
    void Redraw() override { Redraw_SMS(); }
    void UnLoad() override { UnLoad_SMS(); }
    bool Check(bool mode) override { return Check_SMS(mode); }

  private:
    void BuildControls();
    void Create_SMS_Grid(int top, int width);
    void Create_SMS_Radio();
    // Repaints the other cells of row i in the row's colour.
    void RewriteRow(int i);

    std::unique_ptr<SmsControls> c_;
    // The controls while the model has no recipients: out of the window, kept for the next model
    // that has them.
    std::unique_ptr<SmsControls> parked_;
    bool eventSets_ = false;
};

}  // namespace zorvel::pages

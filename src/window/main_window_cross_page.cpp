#include "window/main_window.h"

#include "pages/common/page_common.h"
#include "pages/mode/page_mode.h"
#include "pages/smsk/page_smsk.h"

// A page never holds another: what one page asks of another arrives here and goes to the page
// that owns the controls.
namespace zorvel::window {

using pages::PageId;

int TFormMain::Common_NextGroupTop() {
    return static_cast<pages::PageCommon&>(PageOf(PageId::Common)).NextGroupTop();
}

void TFormMain::Mode_LockNoIP_GPRS_Enable(bool on) {
    static_cast<pages::PageMode&>(PageOf(PageId::Mode)).Mode_LockNoIP_GPRS_Enable(on);
}

void TFormMain::Mode_LockNoIP_LAN_Enable(bool on) {
    static_cast<pages::PageMode&>(PageOf(PageId::Mode)).Mode_LockNoIP_LAN_Enable(on);
}

void TFormMain::SMSK_Redraw_KeyName(int k) {
    static_cast<pages::PageSMSK&>(PageOf(PageId::SMSK)).SMSK_Redraw_KeyName(k);
}

}  // namespace zorvel::window

#pragma once

#include "rules/page_id.h"

class QRect;
class QString;
class QWidget;

namespace zorvel::model {
class T_ComDevice_Config;
}
namespace zorvel::shell {
class DialogService;
class T_RegDevice;
}  // namespace zorvel::shell

namespace zorvel::pages {

class Page;
using rules::PageId;

// What a page may ask of the main window. Cross-page calls go through here too.
class PageHost {
  public:
    virtual ~PageHost() = default;

    // The configuration the pages edit.
    virtual model::T_ComDevice_Config& Config() = 0;
    virtual shell::DialogService& Dialogs() = 0;
    // The program settings.
    virtual const shell::T_RegDevice& Settings() const = 0;
    // The sheet of a page: models without SIM cards show the modes on "Общие".
    virtual QWidget& SheetOf(PageId id) = 0;
    // The calls one page makes on another; the host forwards each to the page that owns it.
    virtual int Common_NextGroupTop() = 0;
    virtual void Mode_LockNoIP_GPRS_Enable(bool on) = 0;
    virtual void Mode_LockNoIP_LAN_Enable(bool on) = 0;
    virtual void SMSK_Redraw_KeyName(int k) = 0;
    // Shows or hides the tab of a page's sheet.
    virtual void SetTabVisible(QWidget& sheet, bool visible) = 0;
    // Names the tab of a page's sheet.
    virtual void SetTabCaption(QWidget& sheet, const QString& caption) = 0;
    // Brings the sheet to the front and gives the control (when not null) the focus.
    virtual void GotoItem(QWidget& sheet, QWidget* control) = 0;
    // The focus colouring of a control's row.
    virtual void Event_Enter(QWidget& sender) = 0;
    virtual void Event_Exit(QWidget& sender) = 0;
    // Shows a short message over a rectangle of a control, in the control's coordinates and font
    // one point smaller, for two seconds.
    virtual void ShowMessText(QWidget& over, const QRect& area, const QString& text) = 0;
};

}  // namespace zorvel::pages

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "pages/page_host.h"
#include "pages/page_order.h"
#include "shell/hint_table.h"

namespace zorvel::pages {

// One tab page: owns its sheet and controls and runs the four steps of the page pattern for the
// current model. Create must be repeatable: it replaces what an earlier run created. The page's
// hint entries join the hint lookup when it is constructed.
class Page {
  public:
    Page(PageHost& host, PageId id, const char* sheetName, const QString& caption,
         std::span<const shell::R_HELP_Type> hints = {});
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    PageId Id() const { return id_; }
    QWidget& Sheet() { return *sheet_; }
    const QString& Caption() const { return caption_; }

    // Builds the page for the current model, showing or hiding its tab.
    virtual void Create() = 0;
    // Configuration to controls.
    virtual void Redraw() = 0;
    // Controls to configuration.
    virtual void UnLoad() = 0;
    // Validates the page's part of the configuration; false after a fault the user did not let
    // pass. mode is passed through unchanged.
    virtual bool Check(bool mode) = 0;

    // Whether a build for the current model puts controls on another page's sheet: such a page is
    // built together with the others before the window is first shown.
    virtual bool BuildsOnAnotherSheet() const { return false; }

    // The sheet's show handler: gives the focus back to the control that had it last.
    virtual void SheetShown() { RestoreLastFocus(); }

    // The page's enter handler on the control: it becomes the last focused control and its row
    // lights up; leaving gives the row its colours back.
    void TrackFocus(QWidget& control);
    QWidget* LastFocused() const { return lastFocused_; }

  protected:
    PageHost& Host() { return host_; }
    // Shows or hides the tab by the page-set rule of the current model.
    void ShowTabByModel();
    void RestoreLastFocus();
    // For controls that leave the window: the sheet's show handler no longer goes back to them.
    void ForgetLastFocus() { lastFocused_ = nullptr; }
    // Whether the controls of the last build serve this one too: they were made from the same
    // model facts (shape). Remembers the shape for the next build.
    bool ShapeStays(std::vector<int> shape);

  private:
    PageHost& host_;
    PageId id_;
    QWidget* sheet_;
    QString caption_;
    QPointer<QWidget> lastFocused_;
    std::vector<int> builtShape_;
    bool built_ = false;
};

}  // namespace zorvel::pages

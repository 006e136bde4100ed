#pragma once

#include <QObject>
#include <QProxyStyle>

class QTabWidget;

// The application's hint handling (My_onShowHint): tabs show their page's hint, grid columns the
// hint of the editor bound to the column, everything else its own; hints appear after the pointer
// rested 1000 ms and stay while it stays; "HideHint" switches them off.
namespace zorvel::shell {

// The header item of a grid column holds the column's editor (a QObject*) under this role; the
// column's hint is that editor's hint.
inline constexpr int kColumnEditorRole = Qt::UserRole + 1;

inline constexpr int kHintDelayMs = 1000;

// Style of the whole program: the hint delay, "*" as the password character, tabs narrow
// enough that every page of a model finds room in the one row of tabs, and the menu bar's
// overflow button's icon read when first drawn.
class ShellStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

class HintController : public QObject {
  public:
    explicit HintController(QObject* parent = nullptr) : QObject(parent) {}

    // The tab widget whose tabs take their pages' hints (PagesParam).
    void SetPages(QTabWidget* pages) { pages_ = pages; }
    void SetHintsShown(bool shown) { shown_ = shown; }
    bool HintsShown() const { return shown_; }

    // The hint for the pointer at pos (in watched's coordinates): My_onShowHint.
    QString My_onShowHint(QWidget& watched, const QPoint& pos, QRect& area) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTabWidget* pages_ = nullptr;
    bool shown_ = true;
};

}  // namespace zorvel::shell

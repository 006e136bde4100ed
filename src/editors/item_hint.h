#pragma once

#include <QRect>
#include <QString>

class QLabel;

// The shared hint window in which the list editors show the long text of the focused item.
namespace zorvel::editors {

// The size the hint window needs for text wrapped at maxWidth, widened by 6 and heightened by 2.
QSize ItemHintSize(const QString& text, int maxWidth);

// Shows text in the hint window at the rectangle given in screen coordinates.
void ShowItemHint(const QRect& screenRect, const QString& text);

// Hides the hint window.
void ReleaseItemHint();

// The last step of every popup close handler: releases the hint window and sets the
// application's hint display back to the opposite of "HideHint".
void FinishPopupClose();

// The hint window itself, created on first use.
QLabel& ItemHintWindow();

}  // namespace zorvel::editors

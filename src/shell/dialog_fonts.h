#pragma once

#include <QColor>
#include <QFont>

// Fonts and colours the dialogs share.
namespace zorvel::shell {

enum FontStyle : unsigned {
    kPlain = 0,
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
};

// A font of the family at a pixel size. A Windows family asks for its stand-in by name: asking for
// a family the system lacks costs a search of every font on each first use.
QFont PixelFont(const QString& family, int pixelSize, unsigned style = kPlain);

// The font of the program's forms, also Qt's own dialogs and menus.
QFont FormFont();

inline const QColor kMaroon{128, 0, 0};
inline const QColor kWindowsGreen{0, 128, 0};
inline const QColor kLime{0, 255, 0};

// Sets the label's text colour.
void SetTextColour(QWidget& widget, const QColor& colour);
// Fills the widget's background with the colour.
void SetBackground(QWidget& widget, const QColor& colour);

// The Windows fonts the windows were laid out with map to metric-compatible fonts the system has.
void InstallFontSubstitutes();

}  // namespace zorvel::shell

/*
 * Builds pixel-sized fonts from style bits, sets widget text and background colours through their
 * palettes, and maps Windows families to installed ones. PixelFont resolves the family through
 * QFont::substitute, so substitutes must be installed before fonts are made for the mapping to
 * apply.
 */
#include "shell/dialog_fonts.h"

#include <QPalette>
#include <QWidget>

namespace zorvel::shell {

QFont PixelFont(const QString& family, int pixelSize, unsigned style) {
    // QFont::substitute gives the family's first registered substitute, or the family itself when
    // none is registered.
    QFont font(QFont::substitute(family));
    font.setPixelSize(pixelSize);
    // style is a FontStyle bitmask: kBold | kUnderline, which is 5, gives bold and underlined but
    // not italic.
    font.setBold((style & kBold) != 0);
    font.setItalic((style & kItalic) != 0);
    font.setUnderline((style & kUnderline) != 0);
    return font;
}

QFont FormFont() {
    return PixelFont("MS Sans Serif", 12);
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    // Without autoFillBackground a widget does not paint its palette's Window colour, so the
    // colour would not show.
    widget.setAutoFillBackground(true);
    widget.setPalette(palette);
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Tahoma", "Liberation Sans");
}

}  // namespace zorvel::shell

/*
 * Maps a model option colour to a QColor. The Window and WindowText kinds take the application
 * palette's Base and Text, and the Rgb kind is built from the colour's red, green and blue fields.
 */
#include "editors/qt_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace zorvel::editors {

QColor ToQColor(const model::OptionColour& colour) {
    const QPalette palette = QGuiApplication::palette();
    switch (colour.kind) {
        case model::OptionColour::Kind::Window:
            return palette.color(QPalette::Base);
        case model::OptionColour::Kind::WindowText:
            return palette.color(QPalette::Text);
        case model::OptionColour::Kind::Rgb:
            break;
    }
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace zorvel::editors

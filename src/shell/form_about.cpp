/*
 * Builds the about box entirely in code: a logo painted at run time, then three framed text labels
 * stacked below it. Every element has the same width and is centred in the fixed-size dialog, with
 * an 8-pixel gap between elements.
 */
#include "shell/form_about.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "shell/dialog_fonts.h"

namespace zorvel::shell {
namespace {

// Elements are centred: the left edge is (377 - 361) / 2 = 8.
constexpr int kWidth = 377;
constexpr int kElementWidth = 361;
constexpr int kLogoHeight = 105;

// The logo is drawn on a pixmap: a vertical gradient, an outlined polygon at the left and the
// title in bold italic starting at x 95.
QPixmap Logo() {
    QPixmap logo(kElementWidth, kLogoHeight);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kLogoHeight);
    sky.setColorAt(0, QColor(20, 50, 110));
    sky.setColorAt(1, QColor(60, 120, 200));
    p.fillRect(logo.rect(), sky);
    p.setPen(QPen(QColor(255, 210, 60), 6));
    p.setBrush(Qt::NoBrush);
    const QPointF shield[] = {{40, 15}, {80, 25}, {80, 60}, {40, 92}, {0 + 20, 60}, {20, 25}};
    p.drawPolygon(shield, 6);
    p.setPen(Qt::white);
    p.setFont(PixelFont("Arial", 44, kBold | kItalic));
    p.drawText(QRect(95, 0, kElementWidth - 100, kLogoHeight), Qt::AlignVCenter | Qt::AlignLeft,
               "ЗОРВЕЛ");
    // The painter is ended before the pixmap is returned, so the painting on it is finished.
    p.end();
    return logo;
}

QLabel* AddElement(QWidget* parent, const char* name, int top, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry((kWidth - kElementWidth) / 2, top, kElementWidth, height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* AddText(QWidget* parent, const char* name, const QString& text, int top, int height,
                int pixelSize, QFrame::Shadow shadow) {
    QLabel* label = AddElement(parent, name, top, height);
    label->setText(text);
    label->setFont(PixelFont("Arial", pixelSize));
    label->setFrameStyle(QFrame::Panel | shadow);
    label->setLineWidth(2);
    return label;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormAbout");
    setWindowTitle("O программе");  // the first letter is a Latin "O"
    setFont(PixelFont("Tahoma", 13));
    setFixedSize(kWidth, 301);
    // Tops follow 8-pixel gaps: the logo spans 8 to 113, then texts start at 121, 165 and 209; the
    // last ends at 293, inside the height of 301.
    AddElement(this, "img1", 8, kLogoHeight)->setPixmap(Logo());
    AddText(this, "ST_Desk", "Конфигуратор устройств \"Зорвел\"", 121, 36, 19, QFrame::Raised);
    // The version is joined by literal concatenation, so ZORVEL_VERSION must expand to a string
    // literal.
    AddText(this, "ST_Version", "Версия : " ZORVEL_VERSION, 165, 36, 19, QFrame::Raised);
    AddText(this, "ST_Maker", "Quorla, 2026\nsupport@quorla.example", 209, 84, 20, QFrame::Sunken);
}

}  // namespace zorvel::shell

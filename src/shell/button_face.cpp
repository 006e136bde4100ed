/*
 * Paints each button face into a pixmap used as the button's icon. The pixmap is inset from the
 * button, framed in the image's corner colour (or red when there is no image), filled with the
 * face colour inside, and then gets the tag's image masked by that corner colour and the caption
 * in the space left over. Focus in paints the face yellow and focus out paints it in the button
 * colour, using the tables that PaintButtonFaceOfTag stored; a button with no stored tables
 * ignores focus. A face asked for while the button is hidden is remembered and drawn in showEvent.
 */
#include "shell/button_face.h"

#include <QApplication>
#include <QPainter>
#include <cstdlib>

#include "shell/dialog_fonts.h"
#include "shell/focus_colouring.h"

namespace zorvel::shell {
namespace {

constexpr int kFaceInset = 6;  // the face bitmap is this much narrower and lower than the button
// The width of the outer ring that shows the image's transparent colour, or red, around the face
// colour.
constexpr int kFrame = 2;
constexpr int kSideGlyphLeft = 4;
constexpr int kTopGlyphTop = 6;

QColor FaceColour() {
    return QApplication::palette().color(QPalette::Button);
}

// Where the image goes on the face, and the rectangle left for the caption.
void PlaceImage(GlyphLayout layout, bool hasCaption, const QSize& face, const QSize& image,
                QPoint& at, QRect& captionArea) {
    // With no caption the image is centred on the whole face, and captionArea keeps the caller's
    // value.
    if (!hasCaption) {
        at = QPoint((face.width() - image.width()) / 2, (face.height() - image.height()) / 2);
        return;
    }
    switch (layout) {
        case GlyphLayout::Left:
            at = QPoint(kSideGlyphLeft, (face.height() - image.height()) / 2);
            // For example, a 100x40 face with a 16x16 image puts the image at (4,12) and gives the
            // caption x = 20 and width 80.
            captionArea = QRect(at.x() + image.width(), 0, face.width() - at.x() - image.width(),
                                face.height());
            break;
        case GlyphLayout::Top:
            at = QPoint((face.width() - image.width()) / 2, kTopGlyphTop);
            // For example, a 60x50 face with a 24x24 image puts the image at (18,6) and gives the
            // caption y = 30 and height 20.
            captionArea = QRect(0, at.y() + image.height(), face.width(),
                                face.height() - at.y() - image.height());
            break;
    }
}

}  // namespace

BitButton::BitButton(const QString& name, int tag, GlyphLayout layout, QWidget* parent)
    : QPushButton(parent), tag_(tag), layout_(layout) {
    setObjectName(name);
}

void BitButton::SetFaceTables(const ImageList& images, CaptionTable captions) {
    images_ = &images;
    captions_ = captions;
}

void BitButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    Event_ButtonEnter(*this);
}

void BitButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    Event_ButtonExit(*this);
}

void BitButton::showEvent(QShowEvent* event) {
    if (pendingImages_ != nullptr) {
        // The deferred face is drawn before the base showEvent, with the caption stored when it
        // was asked for, so the first visible frame already has it.
        PaintButtonFace(*this, *pendingImages_, pendingColour_, caption_);
    }
    QPushButton::showEvent(event);
}

void PaintButtonFace(BitButton& button, const ImageList& images, const QColor& faceColour,
                     const QString& caption) {
    button.setText(QString());
    button.caption_ = caption;
    button.setAccessibleName(caption);
    // This is recorded before the hidden check, so FaceOn reflects the latest request even when
    // drawing waits for showEvent.
    button.faceOn_ = faceColour == kFocusYellow;
    // Start-up does not draw the faces of buttons that it does not show.
    if (button.isHidden()) {
        button.pendingImages_ = &images;
        button.pendingColour_ = faceColour;
        return;
    }
    button.pendingImages_ = nullptr;
    // For example, an 80x30 button gets a 74x24 face; a button 6 pixels or less in either
    // dimension gets none.
    const QSize faceSize = button.size() - QSize(kFaceInset, kFaceInset);
    if (faceSize.isEmpty()) {
        return;
    }
    QPixmap face(faceSize);
    QPainter p(&face);
    const QRect inner = face.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    const int tag = button.Tag();
    QRect captionArea = inner;
    // A tag outside 1..images.size() gets a red frame and no image, and its caption fills the
    // inner rectangle.
    if (tag > 0 && static_cast<std::size_t>(tag) <= images.size()) {
        const QPixmap& image = images[tag - 1];
        // The image's top-left pixel counts as its transparent colour: it fills the outer ring and
        // is masked out of the image.
        const QColor transparent = image.toImage().pixelColor(0, 0);
        p.fillRect(face.rect(), transparent);
        p.fillRect(inner, faceColour);
        QPoint at;
        PlaceImage(button.Layout(), !caption.isEmpty(), faceSize, image.size(), at, captionArea);
        QPixmap masked = image;
        masked.setMask(image.createMaskFromColor(transparent));
        p.drawPixmap(at, masked);
    } else {
        p.fillRect(face.rect(), kRedFrame);
        p.fillRect(inner, faceColour);
    }
    if (!caption.isEmpty()) {
        p.setFont(button.font());
        p.setPen(button.palette().color(QPalette::ButtonText));
        p.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    p.end();
    // Updates are off while the icon size and the icon change, so the button repaints once.
    button.setUpdatesEnabled(false);
    button.setIconSize(faceSize);
    button.setIcon(QIcon(face));
    button.setUpdatesEnabled(true);
}

void ButtonFaceOn(BitButton& button, const ImageList& images, const QString& caption) {
    if (button.Tag() != 0) {
        PaintButtonFace(button, images, kFocusYellow, caption);
    }
}

void ButtonFaceOff(BitButton& button, const ImageList& images, const QString& caption) {
    if (button.Tag() != 0) {
        PaintButtonFace(button, images, FaceColour(), caption);
    }
}

QString CaptionOfTag(CaptionTable captions, int tag) {
    // Negative tags share the captions of their absolute values; tag 0, or a tag past the table,
    // gives an empty caption.
    const auto index = static_cast<std::size_t>(std::abs(tag));
    if (index == 0 || index > captions.size()) {
        return {};
    }
    return QString::fromUtf8(captions[index - 1]);
}

void PaintButtonFaces(QWidget& form, const ImageList& images, CaptionTable captions) {
    for (BitButton* button : form.findChildren<BitButton*>()) {
        // Buttons of child dialogs have their own tables.
        if (button->window() == form.window()) {
            PaintButtonFaceOfTag(*button, images, captions);
        }
    }
}

void PaintButtonFaceOfTag(BitButton& button, const ImageList& images, CaptionTable captions) {
    if (button.Tag() == 0) {
        return;  // tag 0 keeps its face
    }
    button.SetFaceTables(images, captions);
    const QString caption = CaptionOfTag(captions, button.Tag());
    // The button holding its window's focus is painted yellow; any other button gets the button
    // colour.
    if (button.window()->focusWidget() == &button) {
        ButtonFaceOn(button, images, caption);
    } else {
        ButtonFaceOff(button, images, caption);
    }
}

void Event_ButtonEnter(BitButton& button) {
    if (button.Images() != nullptr) {
        ButtonFaceOn(button, *button.Images(), CaptionOfTag(button.Captions(), button.Tag()));
    }
}

void Event_ButtonExit(BitButton& button) {
    if (button.Images() != nullptr) {
        ButtonFaceOff(button, *button.Images(), CaptionOfTag(button.Captions(), button.Tag()));
    }
}

void PlaceButtonPair(BitButton& left, BitButton& right, int clientWidth, int top, QSize size) {
    // For example, a client width of 300 and 80-wide buttons give gap 46, with the left button at
    // x = 46 and the right at x = 172.
    const int gap = (clientWidth - 2 * size.width()) / 3;
    left.setGeometry(QRect(QPoint(gap, top), size));
    right.setGeometry(QRect(QPoint(2 * gap + size.width(), top), size));
    for (BitButton* button : {&left, &right}) {
        button->setFont(PixelFont("Arial", 16, kBold));
    }
}

}  // namespace zorvel::shell

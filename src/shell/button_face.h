#pragma once

#include <QColor>
#include <QPushButton>
#include <span>

#include "shell/glyph_images.h"

// Bitmap buttons whose faces the program paints itself: image, caption, yellow while focused.
namespace zorvel::shell {

using CaptionTable = std::span<const char* const>;

// Where the image sits against the caption.
enum class GlyphLayout { Left, Top };

// A button with a tag choosing its image and caption; tag 0 keeps the button's own face.
class BitButton : public QPushButton {
    Q_OBJECT

  public:
    BitButton(const QString& name, int tag, GlyphLayout layout, QWidget* parent);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    GlyphLayout Layout() const { return layout_; }
    // The caption last painted (the button's own text is cleared by painting).
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }

    // The image list and caption table of the button's form; set by PaintButtonFaces.
    void SetFaceTables(const ImageList& images, CaptionTable captions);
    const ImageList* Images() const { return images_; }
    CaptionTable Captions() const { return captions_; }
    // Whether the face was painted yellow (focused) the last time.
    bool FaceOn() const { return faceOn_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    friend void PaintButtonFace(BitButton&, const ImageList&, const QColor&, const QString&);

    int tag_;
    GlyphLayout layout_;
    QString caption_;
    const ImageList* images_ = nullptr;
    CaptionTable captions_;
    bool faceOn_ = false;
    // The face asked for while the button was hidden, drawn when it is shown.
    const ImageList* pendingImages_ = nullptr;
    QColor pendingColour_;
};

inline const QColor kRedFrame{255, 0, 0};

// Draws the face: image tag - 1 with its caption, or a red frame when the list has no such image.
// A hidden button's face is drawn when it is shown.
void PaintButtonFace(BitButton& button, const ImageList& images, const QColor& faceColour,
                     const QString& caption);
void ButtonFaceOn(BitButton& button, const ImageList& images, const QString& caption);
void ButtonFaceOff(BitButton& button, const ImageList& images, const QString& caption);

// Paints every bitmap button of the form whose tag is not 0 with the caption of its tag.
void PaintButtonFaces(QWidget& form, const ImageList& images, CaptionTable captions);
// The same for one button made after its form's buttons were painted.
void PaintButtonFaceOfTag(BitButton& button, const ImageList& images, CaptionTable captions);

// A dialog's pair of buttons of one size, side by side at top with equal gaps across the client
// width, in the dialogs' bold caption font.
void PlaceButtonPair(BitButton& left, BitButton& right, int clientWidth, int top, QSize size);

// The caption of a tag (its absolute value) in the table, or empty.
QString CaptionOfTag(CaptionTable captions, int tag);

// Event_ButtonEnter / Event_ButtonExit: the face of the button with the caption of its tag.
void Event_ButtonEnter(BitButton& button);
void Event_ButtonExit(BitButton& button);

}  // namespace zorvel::shell

#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// The image lists of the painted buttons (IL_Buttons), drawn by the program itself. Every image's
// top-left pixel holds its transparent colour, which also frames the painted face.
namespace zorvel::shell {

// Images drawn when first asked for: a window shows few of its list's images at first.
class ImageList {
  public:
    using Drawer = std::function<QPixmap()>;

    explicit ImageList(std::vector<Drawer> drawers);
    ImageList(std::initializer_list<QPixmap> images);

    std::size_t size() const { return drawers_.size(); }
    const QPixmap& operator[](std::size_t index) const;

  private:
    std::vector<Drawer> drawers_;
    mutable std::vector<std::optional<QPixmap>> images_;
};

inline constexpr QSize kMainGlyphSize{90, 32};
inline constexpr QSize kDialogGlyphSize{24, 22};

// Images 0..13 of the main window (tags 1..14).
const ImageList& MainButtonImages();
// The error dialog: default, continue, fix.
const ImageList& ErrorButtonImages();
// The information dialog: refuse, finish, continue.
const ImageList& OkButtonImages();
// The question dialog: save, do not save, refuse, restore, do not restore.
const ImageList& QuestionButtonImages();

}  // namespace zorvel::shell

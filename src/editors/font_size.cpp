/*
 * Copies font and sizes it from like: in points when like has a point size, in pixels otherwise.
 */
#include "editors/font_size.h"

namespace zorvel::editors {

QFont WithSizeOf(QFont font, const QFont& like, int change) {
    if (like.pointSizeF() > 0) {
        font.setPointSizeF(like.pointSizeF() + change);
    } else {
        font.setPixelSize(like.pixelSize() + change);
    }
    return font;
}

}  // namespace zorvel::editors

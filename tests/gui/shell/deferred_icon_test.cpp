/*
 * Checks that DeferredIcon gives an icon that calls its reader only on first use and then answers
 * every query as the icon the reader returned, and that ShellStyle's toolbar extension icons match
 * its base style's. ExpectSameIcon compares two icons over several sizes and all three modes,
 * through sizes, pixmaps, painting, available sizes and nullness.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "shell/deferred_icon.h"
#include "shell/hint_controller.h"

namespace zorvel::shell {
namespace {

// Paints into a white 40 by 40 canvas, room for a 32 by 32 area at (3, 5), so two icons compare
// pixel by pixel.
QImage Painted(const QIcon& icon, const QRect& area, QIcon::Mode mode) {
    QPixmap canvas(40, 40);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, area, Qt::AlignCenter, mode);
    painter.end();
    return canvas.toImage();
}

// Whatever is asked of it, the icon answers as the one it stands for, which it reads once.
void ExpectSameIcon(const QIcon& deferred, const QIcon& real) {
    // 12 by 20 is not square, to cover scaling into an uneven area.
    for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32), QSize(12, 20)}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            EXPECT_EQ(deferred.actualSize(size, mode), real.actualSize(size, mode));
            EXPECT_EQ(deferred.pixmap(size, mode).toImage(), real.pixmap(size, mode).toImage());
            const QRect area(QPoint(3, 5), size);
            EXPECT_EQ(Painted(deferred, area, mode), Painted(real, area, mode));
        }
    }
    EXPECT_EQ(deferred.availableSizes(), real.availableSizes());
    EXPECT_EQ(deferred.isNull(), real.isNull());
}

TEST(DeferredIcon, IsReadOnFirstUseOnlyAndDrawsAsTheIconItStandsFor) {
    ShellStyle style;
    const QIcon real = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(real.isNull());
    int reads = 0;
    const QIcon deferred = DeferredIcon([&] {
        ++reads;
        return real;
    });
    // Building the icon has not read it yet.
    EXPECT_EQ(reads, 0);
    ExpectSameIcon(deferred, real);
    // All the queries of ExpectSameIcon together made one read.
    EXPECT_EQ(reads, 1);
}

TEST(DeferredIcon, TheMenuBarsOverflowIconIsTheStylesOwn) {
    ShellStyle style;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        ExpectSameIcon(style.standardIcon(icon), style.baseStyle()->standardIcon(icon));
    }
}

}  // namespace
}  // namespace zorvel::shell

#include "shell/label_width.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace zorvel::shell {
namespace {

// The width remembered for a text follows the label's font and text as they change: the same
// text in a larger or bold font, another text, and the first ones again.
TEST(LabelWidth, FollowsTheLabelsFontAndText) {
    QLabel label;
    QFont bold = label.font();
    bold.setBold(true);
    QFont large = label.font();
    large.setPixelSize(QFontInfo(large).pixelSize() + 8);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : {QString("Время работы(сек.)"), QString("WW"), QString()}) {
            for (const QFont& font : {QFont(label.font()), bold, large}) {
                label.setFont(font);
                label.setText(text);
                EXPECT_EQ(LabelTextWidth(label),
                          QFontMetrics(label.font()).horizontalAdvance(label.text()))
                    << text.toStdString() << " " << font.toString().toStdString();
            }
        }
    }
    label.setFont(large);
    label.setText("Время работы(сек.)");
    const int largeWidth = LabelTextWidth(label);
    label.setFont(bold);
    EXPECT_LT(LabelTextWidth(label), largeWidth);
}

}  // namespace
}  // namespace zorvel::shell

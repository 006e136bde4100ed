#include "shell/qt_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

namespace zorvel::shell {
namespace {

// Every byte of the code page shows as the character its UTF-8 form names, the zero byte
// included, and comes back as the same byte.
TEST(QtText, EveryByteShowsAsItsCharacterAndComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const QString shown = ToQString(all);
    EXPECT_EQ(shown, QString::fromStdString(text::Cp1251ToUtf8(all)));
    EXPECT_EQ(shown.size(), 256);
    EXPECT_EQ(ToCp1251(shown), all);
    EXPECT_EQ(ToQString("\xC7\xEE\xF0\xE2\xE5\xEB \xB9"), QString::fromUtf8("Зорвел №"));
    EXPECT_TRUE(ToQString("").isEmpty());
    EXPECT_EQ(ToQString("").isNull(), QString::fromStdString("").isNull());
}

}  // namespace
}  // namespace zorvel::shell

#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "gui/shell/user_keys.h"
#include "shell/ip_address_input.h"
#include "shell/refused_input.h"

namespace zorvel::shell {
namespace {

struct IpCase {
    const char* shown;   // the text the field showed before
    const char* script;  // the user's keys, see Play
    const char* after;   // the text it shows afterwards
};

const IpCase kCases[] = {
    // Each group typed and ended by "." is the number typed, whatever the field showed.
    {"000.000.000.000", "<home>192.168.1.5<out>", "192.168.001.005"},
    {"010.020.030.040", "<home>1.2.3.4<out>", "001.002.003.004"},
    {"010.020.030.040", "<all>10.0.0.1<out>", "010.000.000.001"},
    {"010.020.030.040", "<at:9>7<out>", "010.020.007.040"},
    // A click elsewhere ends the group being typed.
    {"192.168.001.010", "<home>19<at:9>5<out>", "019.168.005.010"},
    // A group not yet left shows what was typed so far.
    {"000.000.000.000", "<home>192.168.1.5", "192.168.001.5"},
    // Twelve digits in a row fill the groups one after the other; a fourth digit goes on in the
    // next group; the last group takes no more.
    {"000.000.000.000", "<home>192168001005", "192.168.001.005"},
    {"000.000.000.000", "<home>1921.5<out>", "192.001.005.000"},
    {"000.000.000.000", "<home>1.2.3.4567.<out>", "001.002.003.456"},
    // The numeric keypad of a Russian keyboard gives ",".
    {"000.000.000.000", "<home>10,1,2,3<out>", "010.001.002.003"},
    // Blanks and letters are not part of an address.
    {"000.000.000.000", "<home>1 0a.1<out>", "010.001.000.000"},
    // Backspace and Delete remove digits, stepping over the dots.
    {"192.168.001.010", "<end><bs>1<out>", "192.168.001.011"},
    {"192.168.001.010", "<end><bs><bs><bs><bs>5<out>", "192.168.005.000"},
    {"192.168.001.010", "<at:12><bs>5<out>", "192.168.005.010"},
    {"192.168.001.010", "<home><del><out>", "092.168.001.010"},
    {"192.168.001.010", "<at:3><del><out>", "192.068.001.010"},
    // A selection loses its digits and keeps its dots.
    {"192.168.001.010", "<sel:4,3>9<out>", "192.009.001.010"},
    {"192.168.001.010", "<sel:2,3><del><out>", "019.068.001.010"},
    {"192.168.001.010", "<all><del><out>", "000.000.000.000"},
    {"192.168.001.010", "<sel:4,3><cut><out>", "192.000.001.010"},
    // A whole address pasted replaces the address, wherever the caret stands.
    {"192.168.001.010", "<at:5><paste:10.0.0.1>", "010.000.000.001"},
    {"192.168.001.010", "<paste: 10 . 20 . 30 . 40 >", "010.020.030.040"},
    {"000.000.000.000", "<paste:10,0,0,1>", "010.000.000.001"},
    // Part of an address is pasted as if typed.
    {"000.000.000.000", "<home><paste:172>.<paste:16><out>", "172.016.000.000"},
    {"000.000.000.000", "<home><paste:1x2><out>", "012.000.000.000"},
};

class IpAddressInputTest : public ::testing::TestWithParam<IpCase> {};

TEST_P(IpAddressInputTest, TypingGivesTheAddressTyped) {
    const IpCase& c = GetParam();
    QLineEdit edit;
    edit.resize(160, 22);
    BindIpAddressInput(edit);
    edit.setText(c.shown);
    testing::Play(edit, c.script);
    EXPECT_EQ(edit.text(), c.after) << c.script;
}

INSTANTIATE_TEST_SUITE_P(Keys, IpAddressInputTest, ::testing::ValuesIn(kCases));

TEST(IpAddressInput, TabSelectsTheAddressSoTypingReplacesIt) {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* ip = new QLineEdit(&window);
    BindIpAddressInput(*ip);
    ip->setText("192.168.001.010");
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ip);
    QTest::keyClicks(ip, "10.0.0.1");
    QTest::keyClick(ip, Qt::Key_Tab);
    EXPECT_EQ(ip->text(), "010.000.000.001");
    EXPECT_TRUE(ip->isModified());
}

TEST(IpAddressInput, RefusedCharactersAreNamed) {
    QLineEdit edit;
    BindIpAddressInput(edit);
    edit.setText("000.000.000.000");
    RefusalHintWindow().hide();
    QTest::keyClicks(&edit, "1a");
    ASSERT_TRUE(RefusalHintWindow().isVisible());
    EXPECT_EQ(RefusalHintWindow().text(),
              "символ «a» не допускается в этом поле: только цифры и точки");
}

TEST(IpAddressInput, AnAddressSetByTheProgramStaysAsSetUntilTyped) {
    QLineEdit edit;
    BindIpAddressInput(edit);
    edit.setText("1.2.3.4");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.text(), "1.2.3.4");
    EXPECT_FALSE(edit.isModified());
}

}  // namespace
}  // namespace zorvel::shell

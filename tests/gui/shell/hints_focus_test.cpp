/*
 * Exercises the shell's hint, focus-colouring, button-face and row-layout helpers on real Qt
 * widgets. The hint tests bind numbered help texts to controls and check the order of the help
 * table. They then call HintController::My_onShowHint on a tab bar and a grid viewport, and check
 * that its event filter swallows tooltip events while hints are switched off. The focus tests
 * share a form where two labels are buddies of one line edit, so entering or leaving that edit
 * recolours both labels. The button tests paint BitButton faces from an image list by tag and
 * follow the yellow face as focus moves, and the last test checks PlaceRow's arithmetic.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "shell/button_face.h"
#include "shell/focus_colouring.h"
#include "shell/hint_controller.h"
#include "shell/hint_table.h"
#include "shell/place_row.h"

namespace zorvel::shell {
namespace {

// Number 999 has no table entry, so SetHelp leaves the control's own tooltip and a help context of
// 0. Number 10 sets both the context and a tooltip taken from the table.
TEST(Hints, SetHelpBindsKnownNumbersOnly) {
    QLineEdit control;
    control.setToolTip("own");
    SetHelp(control, 999);
    EXPECT_EQ(control.toolTip(), "own");
    EXPECT_EQ(HelpContext(control), 0);
    SetHelp(control, 10);
    EXPECT_EQ(HelpContext(control), 10);
    // Three parts after splitting means the table text for number 10 holds exactly two line
    // breaks.
    EXPECT_EQ(control.toolTip().split('\n').size(), 3);
    EXPECT_TRUE(control.toolTip().startsWith("Открытие имеющегося конфигурационного файла:"));
}

TEST(Hints, TheShellNumbersComeFirst) {
    std::vector<int> numbers;
    // Only the first eleven entries are read, so this pins the shell's numbers to the head of the
    // table in this order: 1, then 10 to 19.
    for (const R_HELP_Type& entry : HelpTable().first(11)) {
        numbers.push_back(entry.Number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // FindHelp returns a C string, so STREQ compares contents, not pointers.
    EXPECT_STREQ(FindHelp(14), "Установка конфигурации в состояние \"по-умолчанию\"");
}

TEST(Hints, TabsTakeTheHintOfTheirPageSkippingHiddenTabs) {
    QTabWidget pages;
    for (const char* hint : {"first", "second", "third"}) {
        auto* page = new QWidget;
        page->setToolTip(hint);
        pages.addTab(page, hint);
    }
    // With tab 1 hidden, tab 2 sits where tab 1 would be, yet its hint must still come from page 2
    // ("third"), not from the hidden page.
    pages.setTabVisible(1, false);
    pages.show();
    HintController hints;
    hints.SetPages(&pages);
    QRect area;
    const QRect third = pages.tabBar()->tabRect(2);
    // My_onShowHint returns the hint text and fills area with the rectangle the hint belongs to;
    // for a tab that is the tab's own rect.
    EXPECT_EQ(hints.My_onShowHint(*pages.tabBar(), third.center(), area), "third");
    EXPECT_EQ(area, third);
    EXPECT_EQ(hints.My_onShowHint(*pages.tabBar(), pages.tabBar()->tabRect(0).center(), area),
              "first");
}

TEST(Hints, GridColumnsTakeTheHintOfTheirEditor) {
    QTableWidget grid(3, 2);
    QLineEdit editor;
    editor.setToolTip("column editor");
    auto* header = new QTableWidgetItem("B");
    // The header item carries a pointer to the column's editor under kColumnEditorRole, which the
    // controller follows to borrow that editor's tooltip.
    header->setData(kColumnEditorRole, QVariant::fromValue<QObject*>(&editor));
    grid.setHorizontalHeaderItem(1, header);
    grid.show();
    HintController hints;
    QRect area;
    const QPoint inSecond(grid.columnViewportPosition(1) + 3, 3);
    EXPECT_EQ(hints.My_onShowHint(*grid.viewport(), inSecond, area), "column editor");
    // Point (3,3) lies in column 0, which has no header item with an editor, so the hint is empty.
    EXPECT_EQ(hints.My_onShowHint(*grid.viewport(), QPoint(3, 3), area), "");
}

TEST(Hints, HideHintSwallowsEveryHint) {
    QLineEdit control;
    control.setToolTip("text");
    control.show();
    HintController hints;
    control.installEventFilter(&hints);
    // With hints off, the installed filter consumes the ToolTip event, so no tooltip appears.
    // Sending the same event after switching them on shows the control's own text.
    hints.SetHintsShown(false);
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&control, &event);
    EXPECT_FALSE(QToolTip::isVisible());
    hints.SetHintsShown(true);
    QApplication::sendEvent(&control, &event);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "text");
    // QToolTip is application-wide, so it is hidden here to keep later tests from seeing it.
    QToolTip::hideText();
}

TEST(Hints, StyleWaitsASecondAndMasksWithStars) {
    ShellStyle style;
    // 1000 is the tooltip wake-up delay in milliseconds; the password mask character is '*'.
    EXPECT_EQ(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
    EXPECT_EQ(style.styleHint(QStyle::SH_LineEdit_PasswordCharacter), '*');
}

// caption and unit both name edit as their buddy, while other has no buddy and serves as the
// control for what must not change.
class FocusColouringTest : public ::testing::Test {
  protected:
    QWidget form;
    QLabel* caption = new QLabel("Caption", &form);
    QLabel* unit = new QLabel("s", &form);
    QLabel* other = new QLabel("Other", &form);
    QLineEdit* edit = new QLineEdit(&form);
    void SetUp() override {
        caption->setBuddy(edit);
        unit->setBuddy(edit);
    }
};

TEST_F(FocusColouringTest, EnterLightsTheRowAndExitRestoresClassColours) {
    // Event_Enter paints the edit's Base and the Window of every buddy label yellow. Event_Exit
    // returns labels to the application's Button colour and the edit to its Base colour.
    Event_Enter(form, *edit);
    EXPECT_EQ(caption->palette().color(QPalette::Window), kFocusYellow);
    EXPECT_EQ(unit->palette().color(QPalette::Window), kFocusYellow);
    EXPECT_EQ(edit->palette().color(QPalette::Base), kFocusYellow);
    EXPECT_NE(other->palette().color(QPalette::Window), kFocusYellow);
    Event_Exit(form, *edit);
    EXPECT_EQ(caption->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // A read-only edit takes the Button colour as its normal background. Colour mode then
    // overrides it with the colour passed in.
    edit->setReadOnly(true);
    HighlightControl(*edit, HighlightMode::Normal);
    EXPECT_EQ(edit->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Button));
    HighlightControl(*edit, HighlightMode::Colour, Qt::cyan);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::cyan));
}

TEST_F(FocusColouringTest, LabelClickFocusesAnEnabledBuddyOnly) {
    form.show();
    // Focus only sticks in an active window, so the test waits for activation before clicking.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    BindLabelClick(*caption);
    edit->setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton);
    // While its buddy is disabled, a click on the label must not move the focus.
    EXPECT_FALSE(edit->hasFocus());
    edit->setEnabled(true);
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
}

QColor PixelOfFace(const BitButton& button, QPoint at) {
    // Faces are painted into the button's icon, so a pixel is read from the icon rendered at the
    // button's icon size.
    return button.icon().pixmap(button.iconSize()).toImage().pixelColor(at);
}

TEST(ButtonFaces, ATagBeyondTheImagesGetsARedFrame) {
    // The list holds one image, so tag 1 indexes images[0] (tags count from 1) and tag 2 lies
    // beyond the list.
    const ImageList images = {MainButtonImages()[0]};
    QWidget form;
    auto* known = new BitButton("known", 1, GlyphLayout::Top, &form);
    auto* unknown = new BitButton("unknown", 2, GlyphLayout::Top, &form);
    auto* own = new BitButton("own", 0, GlyphLayout::Top, &form);
    own->setText("mine");
    for (BitButton* b : {known, unknown, own}) {
        b->resize(120, 66);
    }
    const std::array<const char*, 2> captions{"One", "Two"};
    // Captions are also picked by tag: tag 1 takes captions[0]. The button's own text is cleared
    // because the caption goes into the face.
    PaintButtonFaces(form, images, captions);
    EXPECT_EQ(PixelOfFace(*unknown, {0, 0}), kRedFrame);
    EXPECT_EQ(PixelOfFace(*known, {0, 0}), images[0].toImage().pixelColor(0, 0));
    // Away from the image's corner, a face without focus shows the palette's Button colour; the
    // next test contrasts this with kFocusYellow.
    EXPECT_EQ(PixelOfFace(*known, {3, 3}), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(known->Caption(), "One");
    EXPECT_EQ(known->text(), "");
    EXPECT_EQ(own->text(), "mine");  // tag 0 keeps its own face
    EXPECT_TRUE(own->icon().isNull());
}

TEST(ButtonFaces, TabbingMovesTheYellowFace) {
    QWidget form;
    auto* save = new BitButton("B_Save", 4, GlyphLayout::Top, &form);
    auto* reset = new BitButton("B_Default", 6, GlyphLayout::Top, &form);
    save->setGeometry(0, 0, 120, 66);
    reset->setGeometry(130, 0, 120, 66);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // save holds the focus before the faces are painted, so it starts with its face on.
    save->setFocus();
    // Tags 4 and 6 take captions[3] and captions[5].
    const std::array<const char*, 6> captions{"1", "2", "3", "Сохранить", "5", "По-умолчанию"};
    PaintButtonFaces(form, MainButtonImages(), captions);
    EXPECT_TRUE(save->FaceOn());
    EXPECT_FALSE(reset->FaceOn());
    // Moving the focus with Tab must move the lit face as well: the old button's face goes off and
    // the new one turns yellow.
    QTest::keyClick(save, Qt::Key_Tab);
    EXPECT_TRUE(reset->hasFocus());
    EXPECT_FALSE(save->FaceOn());
    EXPECT_TRUE(reset->FaceOn());
    EXPECT_EQ(PixelOfFace(*reset, {3, 3}), kFocusYellow);
}

TEST(PlaceRow, LaysOutARowOfExactWidth) {
    QWidget page;
    auto* caption = new QLabel("Задержка", &page);
    auto* editor = new QLineEdit(&page);
    auto* upDown = new QWidget(&page);
    auto* unit = new QLabel("сек", &page);
    auto* back = new QLabel(&page);
    editor->setGeometry(0, 0, 60, 24);
    upDown->resize(16, 24);
    // A width of -300 gives a row exactly 300 wide. Caption, editor, up-down and unit sit side by
    // side from x=10, the unit stretches to end at 310, the back label spans the whole row, and
    // the returned height is the editor's 24.
    const int h = PlaceRow(10, -100, -300, upDown, editor, unit, caption, back);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(editor->y(), 76);  // a negative top is the row's bottom edge
    EXPECT_EQ(caption->x(), 10);
    EXPECT_EQ(editor->x(), 10 + caption->width());
    EXPECT_EQ(upDown->x(), editor->x() + 60);
    EXPECT_EQ(unit->x(), upDown->x() + 16);
    EXPECT_EQ(unit->x() + unit->width(), 10 + 300);
    EXPECT_EQ(back->geometry(), QRect(10, 76, 300, 24));
    // With no editor and no other controls, the row has height 0.
    EXPECT_EQ(PlaceRow(0, 0, 0, nullptr, nullptr, nullptr, caption, nullptr), 0);
}

}  // namespace
}  // namespace zorvel::shell

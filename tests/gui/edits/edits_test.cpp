#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

#include "editors/shleif_grid.h"
#include "gui/edits/edits_fixture.h"
#include "gui/pages/grid_actions.h"

namespace zorvel::shell::testing {
namespace {

namespace cmd = model::cmd;

constexpr int kEntryDelayItem = 1;  // "входной" in the loop type list

editors::TShleifSG& Loops(TFormMain& main) {
    return *main.findChild<editors::TShleifSG*>("SG_Shleifs");
}
QString LoopType(TFormMain& main, int row) {
    return Loops(main).Cell(editors::ShleifColumn(1), row);
}

// Three pages edited: a field typed in until it is left, a check box, a grid popup. Each is one
// step; undo and redo walk them across the pages, the menu names them, a save keeps the history
// and clears the mark, and the file holds exactly what the pages showed.
TEST_F(EditsTest, EditsOnThreePagesUndoneRedoneSavedAndReopened) {
    const QString file = ValidFile("start.ini");
    TFormMain& main = Start({file});
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(Find<QAction>("mnu_Undo").isEnabled());
    const QString loopType = LoopType(main, 3);

    TypeInto("E_Common_PhoneNumber1", "89001234567");
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(MenuText("mnu_Undo").startsWith("Отменить: Номер"))
        << MenuText("mnu_Undo").toStdString();
    EXPECT_TRUE(MenuText("mnu_Undo").endsWith(" (ph[1])"));

    GoToTab("Tab_Rele");
    auto& box = Find<QCheckBox>("CB_Rele_ActiveKTS");
    const bool boxWas = box.isChecked();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    QCoreApplication::processEvents();
    EXPECT_NE(box.isChecked(), boxWas);

    GoToTab("Tab_Shleifs");
    pages::testing::PickItem(Loops(main), editors::ShleifColumn(1), 3, kEntryDelayItem);
    QCoreApplication::processEvents();
    ASSERT_NE(LoopType(main, 3), loopType);

    Press(Qt::Key_Z);
    EXPECT_EQ(LoopType(main, 3), loopType);
    Press(Qt::Key_Z);
    EXPECT_EQ(box.isChecked(), boxWas);
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "89001234567");
    EXPECT_TRUE(MenuText("mnu_Redo").startsWith("Повторить: "));
    Press(Qt::Key_Y);
    EXPECT_NE(box.isChecked(), boxWas);
    EXPECT_EQ(LoopType(main, 3), loopType);
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Shleifs"));

    const QString target = PathOf("saved.ini");
    Save(main, target);
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(main.History().CanUndo());
    EXPECT_TRUE(main.History().CanRedo());
    EXPECT_TRUE(RecoveryFiles().isEmpty());

    runner_.Then(ChooseFile(target));
    main.B_OpenClick();
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "89001234567");
    EXPECT_NE(Find<QCheckBox>("CB_Rele_ActiveKTS").isChecked(), boxWas);
    EXPECT_EQ(LoopType(main, 3), loopType);
    EXPECT_FALSE(main.History().CanUndo());
    EXPECT_FALSE(Marked());
}

}  // namespace
}  // namespace zorvel::shell::testing

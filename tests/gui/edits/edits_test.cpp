#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "editors/shleif_grid.h"
#include "gui/edits/edits_fixture.h"
#include "gui/pages/grid_actions.h"

namespace zorvel::window::testing {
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

// A change of model with edits on the pages lists them, secrets masked; refusing keeps them and
// the model, "Не сохранять" goes on.
TEST_F(EditsTest, AChangeOfModelAsksAndRefusingKeepsTheEdits) {
    TFormMain& main = Start({ValidFile("start.ini")});
    TypeInto("E_Common_Password", "73190", true, true);
    TypeInto("E_Common_PhoneNumber1", "89001234567");
    std::vector<QStringList> rows;
    QString details;
    AnswerQuestion(TFormQuestion::kRefuse, &rows, &details);
    Find<QAction>("mnu_Device3").trigger();

    ASSERT_EQ(runner_.asked, std::vector<QString>{"TFormQuestion"});
    EXPECT_EQ(runner_.questions.back(), "Сохранить изменения конфигурации?");
    EXPECT_TRUE(details.contains("с файлом \"start.ini\": 2.")) << details.toStdString();
    ASSERT_EQ(rows.size(), 2u);
    for (const QStringList& row : rows) {
        EXPECT_FALSE(row.join('|').contains("73190")) << row.join('|').toStdString();
    }
    EXPECT_TRUE(rows[0][2] == "********" || rows[1][2] == "********");
    EXPECT_TRUE(rows[0].join('|').endsWith("|89001234567") ||
                rows[1].join('|').endsWith("|89001234567"));

    EXPECT_EQ(model::CurrentModel(), 12);
    EXPECT_TRUE(Find<QAction>("mnu_Device12").isChecked());
    EXPECT_FALSE(Find<QAction>("mnu_Device3").isChecked());
    EXPECT_EQ(Text("E_Common_Password"), "73190");
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "89001234567");
    EXPECT_TRUE(Marked());

    AnswerQuestion(TFormQuestion::kDontSave);
    Find<QAction>("mnu_Device3").trigger();
    EXPECT_EQ(model::CurrentModel(), 3);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(main.History().CanUndo());
    EXPECT_TRUE(RecoveryFiles().isEmpty());
}

// Whatever a file holds, opening it shows no mark and closing asks nothing: the pages give back
// what a save of the unedited file writes. An edit undone gives it back exactly.
TEST_F(EditsTest, EveryModelOpensUnmarkedAndAnUndoneEditLeavesNothingToAsk) {
    TFormMain& main = Start();
    std::mt19937 rng(38);
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        SCOPED_TRACE(int(m));
        const QString path = PathOf(QString("random%1.ini").arg(m));
        {
            const model::ScopedCurrentModel current(m);
            model::T_ComDevice_Config config(m);
            zorvel::testing::FillWithRandomValues(config, rng);
            WriteFile(path, QByteArray::fromStdString(pages::testing::SavedText(config)));
        }
        runner_.asked.clear();
        runner_.Then(ChooseFile(path));
        main.B_OpenClick();
        ASSERT_EQ(runner_.asked, std::vector<QString>{"OpenDialog1"});
        EXPECT_FALSE(Marked());
        const std::string opened = main.History().Current();

        TypeInto("E_Common_KEY", "7");
        EXPECT_TRUE(Marked());
        Press(Qt::Key_Z);
        EXPECT_FALSE(Marked());
        EXPECT_TRUE(main.MayDropEdits());
        EXPECT_EQ(main.History().Current(), opened);
        EXPECT_EQ(runner_.asked.size(), 1u);
    }
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(runner_.asked.size(), 1u);
}

// "Сохранить" in the question saves as the save button does; a cancelled save drops nothing.
// "По-умолчанию" asks its own question first.
TEST_F(EditsTest, TheQuestionSavesAndAFailedSaveKeepsTheWindowAndTheEdits) {
    TFormMain& main = Start({ValidFile("start.ini")});
    TypeInto("E_Common_PhoneNumber1", "89001234567");
    AnswerQuestion(TFormQuestion::kSave);
    runner_.Then(ChooseFile({}));
    main.close();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(Marked());
    runner_.Answer(TFormOkMessage::kMain);
    AnswerQuestion(TFormQuestion::kRefuse);
    main.B_DefaultClick();
    EXPECT_EQ(runner_.questions.back(), "Сохранить изменения конфигурации?");
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "89001234567");

    const QString target = PathOf("saved.ini");
    AnswerQuestion(TFormQuestion::kSave);
    runner_.Then(ChooseFile(target));
    runner_.Answer(TFormOkMessage::kMain);
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(ReadFile(target).contains("89001234567"));
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_TRUE(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty());
}

// Ctrl+Z while typing undoes the typing as the field does; once the field is left, it undoes
// the field's edit. Opening the menu ends the typing, so that its item names it.
TEST_F(EditsTest, TypingInAFieldIsTheFieldsOwnUntilItIsLeft) {
    TFormMain& main = Start();
    TypeInto("E_Common_PhoneNumber1", "123", false);
    Press(Qt::Key_Z);
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "");
    EXPECT_FALSE(main.History().CanUndo());
    EXPECT_FALSE(Marked());

    TypeInto("E_Common_PhoneNumber1", "5");
    EXPECT_TRUE(main.History().CanUndo());
    TypeInto("E_Common_PhoneNumber1", "", false);
    Press(Qt::Key_Z);
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "");
    Press(Qt::Key_Y);
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "5");

    TypeInto("E_Common_PhoneNumber2", "77", false);
    auto& menu = Find<QMenu>("mnu_Edit");
    menu.popup(main.mapToGlobal(QPoint(40, 20)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(MenuText("mnu_Undo").endsWith(" (ph[2])")) << MenuText("mnu_Undo").toStdString();
    menu.close();
}

// The recovery file follows the pages: written by every edit and by its timer while a field is
// being typed in, gone when the pages are back as saved and when the window closes.
TEST_F(EditsTest, TheRecoveryFileFollowsTheUnsavedChanges) {
    const QString file = ValidFile("start.ini");
    TFormMain& main = Start({file});
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    TypeInto("E_Common_PhoneNumber1", "89001234567");
    RecoveryRecord record = RecoveryOnDisk();
    EXPECT_EQ(record.text.toStdString(), main.History().Current());
    EXPECT_EQ(record.saved.toStdString(), main.History().Saved());
    EXPECT_EQ(record.path, file);
    EXPECT_EQ(record.model, 12);
    EXPECT_LE(record.time.secsTo(QDateTime::currentDateTime()), 5);

    Press(Qt::Key_Z);
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    Press(Qt::Key_Y);
    EXPECT_EQ(RecoveryFiles().size(), 1);

    TypeInto("E_Common_PhoneNumber2", "4242", false);
    Find<QTimer>("T_Recovery").setInterval(10);
    QTest::qWait(100);
    EXPECT_TRUE(RecoveryOnDisk().text.contains("4242"));
    EXPECT_FALSE(main.History().Current().find("4242") != std::string::npos);

    AnswerQuestion(TFormQuestion::kDontSave);
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace zorvel::window::testing

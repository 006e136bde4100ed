#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "editors/edit_grid.h"
#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "pages_fixture.h"
#include "window/findings_window.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

class FindingsTest : public PagesTest {
  protected:
    QTreeWidget& List() { return *main_->Findings().findChild<QTreeWidget*>("LV_Findings"); }
    QString Summary() { return main_->Findings().findChild<QLabel*>("L_Findings_Summary")->text(); }
    QStringList Row(int i) {
        QStringList texts;
        for (int c = 0; c < List().columnCount(); ++c) {
            texts << List().topLevelItem(i)->text(c);
        }
        return texts;
    }
    // Enter on a row, as the user would press it.
    void Activate(int i) {
        List().setCurrentItem(List().topLevelItem(i));
        QTest::keyClick(&List(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString CurrentSheet() { return Find<QTabWidget>("PagesParam").currentWidget()->objectName(); }
    // Writes the configuration's text, as saving would, into the test folder.
    QString Save(const model::T_ComDevice_Config& config, const char* name) {
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, config.Model());
        const std::string bytes = files::JoinLines(lines);
        const QString path = QDir(dir_.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }
};

// The check lists every fault at once, in the order the check meets them; a row goes to its
// page and control, even after the list was sorted.
TEST_F(FindingsTest, CheckListsEveryFaultAndARowGoesToItsControl) {
    Show(12);
    Config().SetParamNum(cmd::ca, 0, 1, 0);
    Config().SetParamText(cmd::password, 0, 1, "12");
    main_->Redraw_All();
    main_->mnu_CheckAllClick();

    EXPECT_TRUE(main_->Findings().isVisible());
    ASSERT_EQ(List().topLevelItemCount(), 3);  // attempts, short password, file key
    EXPECT_EQ(Row(0)[0], "Режимы");
    EXPECT_EQ(Row(1)[1], "Пароль удаленного управления должен иметь длину 5 символов");
    EXPECT_EQ(Row(2)[1], "Не задан ключ шифрования файла конфигурации");
    EXPECT_TRUE(Summary().startsWith("Найдено ошибок: 3."));
    // Nothing was asked: the check did not stop at the first fault.
    EXPECT_TRUE(runner_.asked.empty());

    List().sortByColumn(1, Qt::AscendingOrder);
    for (int i = 0; i < List().topLevelItemCount(); ++i) {
        if (List().topLevelItem(i)->text(1).startsWith("Пароль")) {
            Activate(i);
        }
    }
    EXPECT_EQ(CurrentSheet(), "Tab_Common");
    EXPECT_EQ(QApplication::focusWidget(), &Find("E_Common_Password"));
}

// A fault of one loop goes to the grid cell of the row that shows the loop.
TEST_F(FindingsTest, ALoopFaultGoesToItsRowsCell) {
    Show(14);
    Config().SetExpanderLoopCount(1, 4);
    Config().SetExpanderFirstLoop(1, 20);
    Config().SetLoopMode(21, 1);
    Config().SetLoopDelay(21, 181);
    main_->Redraw_All();
    main_->mnu_CheckAllClick();
    ASSERT_GE(List().topLevelItemCount(), 1);
    EXPECT_EQ(Row(0)[0], "Шлейфы");
    Activate(0);
    EXPECT_EQ(CurrentSheet(), "Tab_Shleifs");
    auto& grid = Find<QTableWidget>("SG_Shleifs");
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(grid.currentRow(), 5);     // grid row 6 below the title row: loop 21
    EXPECT_EQ(grid.currentColumn(), 1);  // the delay column after the numbers
}

TEST_F(FindingsTest, AKeyRowGoesToItsGridCell) {
    Show(12);
    Config().SetKeyCode(9, "42");
    main_->Redraw_All();
    main_->mnu_CheckAllClick();
    ASSERT_GE(List().topLevelItemCount(), 1);
    EXPECT_EQ(Row(0)[0], "Ключи");
    Activate(0);
    EXPECT_EQ(CurrentSheet(), "Tab_Keys");
    auto& grid = Find<editors::TEditSG>("SG_Keys");
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(grid.Col(), 4);  // the partitions the key lacks
}

// A row names the page as its tab reads on the model, and opens up the disabled edit it goes to.
TEST_F(FindingsTest, ARowOfTheLocalNetworkNamesItsTabAndLetsTheEditBeCorrected) {
    const struct {
        model::ModelNumber model;
        const char* caption;
    } cases[] = {{13, "LAN"}, {12, "Ethernet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        Config().SetParamText(cmd::ip, 4, 1, "256,000,000,001");
        main_->Redraw_All();
        auto& tabs = Find<QTabWidget>("PagesParam");
        ASSERT_EQ(tabs.tabText(tabs.indexOf(&Find("Tab_LAN"))), c.caption);
        EXPECT_FALSE(Find("E_LAN_DNS").isEnabled());
        main_->mnu_CheckAllClick();
        int row = -1;
        for (int i = 0; i < List().topLevelItemCount(); ++i) {
            if (List().topLevelItem(i)->text(1).startsWith(
                    QString::fromUtf8("Недопустимый адрес DNS"))) {
                row = i;
            }
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(Row(row)[0], c.caption);
        Activate(row);
        EXPECT_EQ(CurrentSheet(), "Tab_LAN");
        EXPECT_EQ(QApplication::focusWidget(), &Find("E_LAN_DNS"));
        EXPECT_TRUE(Find("E_LAN_DNS").isEnabled());
    }
}

TEST_F(FindingsTest, ACleanConfigurationHasNoFaultRows) {
    Show(12);
    Config().SetParamText(cmd::password, 0, 1, "52871");
    Config().SetParamText(cmd::ks, 1, 1, "key");
    main_->Redraw_All();
    main_->mnu_CheckAllClick();
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(Summary(), "Ошибок не найдено.");
}

// The pages are compared as they stand, after their controls were unloaded.
TEST_F(FindingsTest, CompareListsTheDifferencesWithAFile) {
    Show(12);
    model::T_ComDevice_Config file(12);
    file.SetParamNum(cmd::ca, 0, 1, 7);
    file.SetParamText(cmd::password, 0, 1, "52871");
    const QString path = Save(file, "other.ini");

    main_->CompareWithFile(path);
    ASSERT_EQ(List().topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{"!!", "Команда смены пароля", "", "********"}));
    EXPECT_EQ(Row(1), (QStringList{"ca", "Количество попыток отправки сообщений", "3", "7"}));
    EXPECT_TRUE(Summary().startsWith("Различий с файлом \"other.ini\": 2."));
    EXPECT_EQ(model::CurrentModel(), 12);

    Activate(1);
    EXPECT_EQ(CurrentSheet(), "Tab_Mode");

    main_->CompareWithFile(path + ".missing");
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].dialog, "TFormErrorMessage");
}

// A file of another model is compared on what both models have, and the window says so.
TEST_F(FindingsTest, CompareWithAFileOfAnotherModel) {
    Show(12);
    model::ScopedCurrentModel other(5);
    const QString path = Save(model::T_ComDevice_Config(5), "model5.ini");
    model::SetCurrentModel(12);
    main_->CompareWithFile(path);
    EXPECT_TRUE(Summary().startsWith("Файл составлен для прибора")) << Summary().toStdString();
    EXPECT_EQ(model::CurrentModel(), 12);
}

}  // namespace
}  // namespace zorvel::pages::testing

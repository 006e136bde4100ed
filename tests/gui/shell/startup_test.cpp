#include <gtest/gtest.h>

#include "gui/settled_start.h"
#include "gui/shell/qt_print.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "model/current_model.h"
#include "model/device_models.h"
#include "window/main_window.h"
#include "window/startup.h"

namespace zorvel::window {
namespace {

// Whatever the system's locale, Qt's own dialogs speak Russian once the program has started.
TEST(StartUp, QtsOwnFileDialogSpeaksRussian) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const model::ScopedCurrentModel model(model::kDefaultModel);
    const auto configurator = StartConfigurator({});

    QFileDialog dialog(configurator->main.get(), "Открыть");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.findChild<QLabel*>("lookInLabel")->text(), "Перейти к:");
    EXPECT_EQ(dialog.findChild<QLabel*>("fileNameLabel")->text(), "&Имя файла:");
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), "&Открыть");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
              "%1 уже существует.\nЗаменить его?");
}

// Building a file dialog reads the file system; the start does without them.
TEST(StartUp, FileDialogsAreMadeWhenFirstNeeded) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const model::ScopedCurrentModel model(model::kDefaultModel);
    const auto configurator = StartConfigurator({});
    TFormMain& main = *configurator->main;
    main.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.findChild<QFileDialog*>(), nullptr);
    EXPECT_EQ(main.OpenDialog1().objectName(), "OpenDialog1");
    EXPECT_EQ(main.OpenDialog1().nameFilters().size(), 4);
    EXPECT_EQ(&main.OpenDialog1(), main.findChild<QFileDialog*>("OpenDialog1"));
    EXPECT_EQ(main.SaveDialog1().acceptMode(), QFileDialog::AcceptSave);
    main.hide();
}

// With the defaults only the first tab's pages are built before the window shows; a tab clicked
// before the rest are built is built at once, and the rest follow once the window has been painted,
// giving the configuration a build of every page gives and no mark of an edit.
TEST(StartUp, PagesBehindTheFirstTabAreBuiltBeforeTheUserReachesThem) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const QString savedFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const model::ScopedCurrentModel model(model::kDefaultModel);
    const auto configurator = StartConfigurator({});
    TFormMain& main = *configurator->main;
    main.show();
    EXPECT_EQ(main.findChild<QTableWidget*>("SG_Shleifs"), nullptr);
    EXPECT_EQ(main.findChild<QComboBox*>("CB_KEY_CryMode"), nullptr);

    auto& tabs = *main.findChild<QTabWidget*>("PagesParam");
    QTabBar& bar = *tabs.tabBar();
    const int loops = tabs.indexOf(main.findChild<QWidget*>("Tab_Shleifs"));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(loops).center());
    EXPECT_EQ(tabs.currentIndex(), loops);
    auto* grid = main.findChild<QTableWidget*>("SG_Shleifs");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_GT(grid->rowCount(), 1);
    EXPECT_EQ(main.findChild<QComboBox*>("CB_KEY_CryMode"), nullptr);

    ASSERT_TRUE(testing::SettleStart(main));
    EXPECT_NE(main.findChild<QComboBox*>("CB_KEY_CryMode"), nullptr);
    // The pages built late change nothing: the click ended no edit.
    EXPECT_FALSE(main.windowTitle().startsWith("* ")) << main.windowTitle().toStdString();
    const model::T_ComDevice_Config built = main.Config();
    main.Create_All();
    main.Redraw_All();
    EXPECT_TRUE(main.Config() == built);
    main.hide();
    QDir::setCurrent(savedFolder);
}

struct TabRow {
    QStringList captions;
    QList<bool> shown;
    bool operator==(const TabRow&) const = default;
};

// The state of the buttons on a sheet: name, checked, enabled.
QStringList ButtonsOf(const QWidget& sheet) {
    QStringList states;
    for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>()) {
        states << QString("%1 %2 %3")
                      .arg(button->objectName())
                      .arg(button->isChecked())
                      .arg(button->isEnabled());
    }
    return states;
}

TabRow TabRowOf(const QTabWidget& tabs) {
    TabRow row;
    for (int i = 0; i < tabs.count(); ++i) {
        row.captions << tabs.tabText(i);
        row.shown << tabs.isTabVisible(i);
    }
    return row;
}

// For every model the tab row shown before the pages put off are built, the network tab's own
// name included, is the row those pages give once they are built; so are the modes page's
// switches, some of which the network and GPRS pages set.
TEST(StartUp, TheTabRowIsRightBeforeThePagesPutOffAreBuilt) {
    const QString savedFolder = QDir::currentPath();
    int modesBuiltFirst = 0;
    for (const model::TDeviceImage& device : model::DeviceModelTable()) {
        if (device.Code.empty()) {
            continue;
        }
        SCOPED_TRACE(device.Number);
        QTemporaryDir dir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QDir::setCurrent(dir.path());
        const model::ScopedCurrentModel model(device.Number);
        const auto configurator = StartConfigurator({});
        TFormMain& main = *configurator->main;
        main.show();
        ASSERT_TRUE(main.PagesOwed());
        const auto& tabs = *main.findChild<QTabWidget*>("PagesParam");
        const TabRow first = TabRowOf(tabs);
        // The modes are built with the first tab where they go on its sheet; the network and GPRS
        // pages, built later, set some of their switches.
        const QWidget* modes = main.findChild<QWidget*>("GB_Mode_Common");
        const QWidget* modesSheet = modes ? modes->parentWidget() : nullptr;
        const QStringList switches = modesSheet ? ButtonsOf(*modesSheet) : QStringList();
        ASSERT_TRUE(testing::SettleStart(main));
        EXPECT_EQ(first, TabRowOf(tabs)) << first.captions.join('|').toStdString();
        if (modesSheet != nullptr) {
            EXPECT_EQ(switches, ButtonsOf(*modesSheet));
            ++modesBuiltFirst;
        }
        main.hide();
    }
    EXPECT_GT(modesBuiltFirst, 0);
    QDir::setCurrent(savedFolder);
}

}  // namespace
}  // namespace zorvel::window

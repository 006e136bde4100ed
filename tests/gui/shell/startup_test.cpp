#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "model/current_model.h"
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

}  // namespace
}  // namespace zorvel::window

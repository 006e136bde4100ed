/*
 * Builds the menu bar and handles its simpler commands. BuildMenu has to run first: it creates the
 * file items disabled, which BuildFileCommands later finds by name and enables, and the device
 * menu with its exclusive group, which Create_Menu fills from the model table once the settings
 * are known. Picking a device asks whether edits may be dropped, then rebuilds the configuration
 * and every page for the new model and starts a fresh history on its defaults.
 */
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>

#include "files/key_reference.h"
#include "model/device_models.h"
#include "shell/form_about.h"
#include "shell/form_debug.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/qt_text.h"
#include "shell/reg_device.h"
#include "window/backup/backup_texts.h"
#include "window/main_window.h"

namespace zorvel::window {

// The object name is how other code finds the item with findChild.
QAction* TFormMain::AddCommand(QMenu& menu, const char* name, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    return action;
}

void TFormMain::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mm_Main");
    QMenu* file = bar->addMenu("Файл");
    file->setObjectName("mnu_File");
    // Opening, saving and writing to the device are connected by BuildFileCommands, printing
    // by BuildPrintCommand.
    for (const auto& [name, text] :
         {std::pair{"mnu_Open", "&Открыть"}, std::pair{"mnu_Create", "&Создать"},
          std::pair{"mnu_Save", "&Сохранить"}, std::pair{"mnu_SaveToDevice", "&В устройство..."},
          std::pair{"mnu_Print", "&Печать"}}) {
        AddCommand(*file, name, text)->setEnabled(false);
    }
    file->addSeparator();
    connect(AddCommand(*file, "mnu_Compare", "Сравнить с файлом..."), &QAction::triggered, this,
            &TFormMain::mnu_CompareClick);
    connect(AddCommand(*file, "mnu_CheckAll", "Проверить"), &QAction::triggered, this,
            &TFormMain::mnu_CheckAllClick);
    connect(AddCommand(*file, "mnu_Backups", backup_texts::kMenuItem), &QAction::triggered, this,
            &TFormMain::mnu_BackupsClick);
    file->addSeparator();
    connect(AddCommand(*file, "mnu_Exit", "Вы&ход"), &QAction::triggered, this, &QWidget::close);

    BuildEditMenu();

    deviceMenu_ = bar->addMenu("Прибор");
    deviceMenu_->setObjectName("mnu_Device");
    deviceItems_ = new QActionGroup(this);
    // Exclusive, so checking one device item unchecks the rest.
    deviceItems_->setExclusive(true);

    QAction* config = bar->addAction("Настройки");
    config->setObjectName("mnu_Config");
    connect(config, &QAction::triggered, this, &TFormMain::mnu_ConfigClick);

    debugMenu_ = bar->addMenu("Отладка");
    debugMenu_->setObjectName("mnu_Debug");
    // Hidden until Create_Menu shows it when debug mode is set.
    debugMenu_->menuAction()->setVisible(false);
    connect(AddCommand(*debugMenu_, "mniN1", "Текст"), &QAction::triggered, this,
            &TFormMain::mniN1Click);
    connect(AddCommand(*debugMenu_, "mniN2", "Список ключей"), &QAction::triggered, this,
            &TFormMain::mniN2Click);

    QAction* about = bar->addAction("О программе");
    about->setObjectName("mnu1_Help");
    connect(about, &QAction::triggered, this, &TFormMain::mnu1_HelpClick);
}

void TFormMain::Create_Menu() {
    debugMenu_->menuAction()->setVisible(settings_.DebugMode);
    for (const model::TDeviceImage& row : model::DeviceModelTable()) {
        // Rows without a code get no menu item.
        if (row.Code.empty()) {
            continue;
        }
        QAction* item = deviceMenu_->addAction(ToQString(row.MenuText));
        item->setObjectName(QString("mnu_Device%1").arg(row.Number));
        item->setCheckable(true);
        // The model number kept in the item is what MNU_DeviceChange and Set_Menu read back.
        item->setData(row.Number);
        item->setChecked(row.Number == model::CurrentModel());
        deviceItems_->addAction(item);
        // The item is captured so the handler knows which model was chosen.
        connect(item, &QAction::triggered, this, [this, item] { MNU_DeviceChange(item); });
    }
}

void TFormMain::Set_Menu(model::ModelNumber model) {
    for (QAction* item : deviceItems_->actions()) {
        item->setChecked(item->data().toInt() == model);
    }
}

void TFormMain::MNU_DeviceChange(QAction* item) {
    const auto m = static_cast<model::ModelNumber>(item->data().toInt());
    // Choosing the current model again does nothing.
    if (m == model::CurrentModel()) {
        return;
    }
    // The exclusive group has already checked the new item; refusing puts the check back on the
    // current model.
    if (!MayDropEdits()) {
        Set_Menu(model::CurrentModel());
        return;
    }
    model::SetCurrentModel(m);
    settings_.SetDevice(m);
    Set_Menu(m);
    // The pages are hidden while they are recreated and redrawn for the new model, and shown again
    // at the end.
    PagesParam_->hide();
    config_.Rebuild(model::CurrentModel());
    // The key typed for encrypted files is cleared along with the model.
    dialogs_->KeyConfig().EditKEYConfig().clear();
    Create_All();
    Redraw_All();
    RefreshFindings();
    // The new model's defaults count as unedited: the status is reset and a fresh history starts.
    ShowDefaults();
    PagesParam_->show();
}

void TFormMain::mniN1Click() {
    dialogs_->Debug().ShowBuffer();
    dialogs_->Run(dialogs_->Debug(), dialogs_->Debug().windowTitle());
}

// Writes the key reference of the current model into the current folder. A file that cannot be
// created is reported as an error, not as a success.
void TFormMain::mniN2Click() {
    const QString name = ToQString(files::KeyReferenceFileName());
    const std::string text = files::KeyReferenceText();
    QFile file(QDir::current().filePath(name));
    // Counts as written only if the file opened and every byte of the text was written.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size());
    // Closed before the check, so the result dialog never appears with the file still open.
    file.close();
    if (!written) {
        dialogs_->AskError("Ошибка записи в файл - файл не может быть создан",
                           "Проверьте отсутствие запрета записи и наличие свободного места", true,
                           false);
        return;
    }
    dialogs_->Inform("Сформирован текстовый файл описания ключей прибора:\"" + name + "\"");
}

void TFormMain::mnu1_HelpClick() {
    dialogs_->Run(dialogs_->About(), dialogs_->About().windowTitle());
}

}  // namespace zorvel::window

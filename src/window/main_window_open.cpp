/*
 * Opens configurations from three sources: a start file found from the program's arguments, a file
 * dialog, and a file list shown in place of the pages. Each path reads the file into the shared
 * text buffer, deciphering .cry files with a key, then LoadFormFromFile loads config_ from it,
 * recreates and redraws the pages, and ShowOpenedFile sets the status, the caption and a fresh
 * edit history. ButtonVisible switches the window between the pages and list mode. The file
 * dialogs and the list widgets are made on first use.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "files/config_text_buffer.h"
#include "files/file_blocks.h"
#include "files/open_sequence.h"
#include "model/commands.h"
#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/focus_colouring.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/key_press_filter.h"
#include "shell/qt_text.h"
#include "shell/reg_device.h"
#include "window/crypto_load.h"
#include "window/device_write.h"
#include "window/file_path.h"
#include "window/main_window.h"
#include "window/open_list_dialog.h"
#include "window/open_start_file.h"
#include "window/save_config.h"

namespace zorvel::window {
namespace {

// The last filter, all supported formats, is selected when the open dialog is made.
const QStringList kOpenFilters{"Конфигурация прибора (*.ini)", "Конфигурация GSM-прибора (*.gsm)",
                               "Шифрованная конфигурация (*.cry)",
                               "Все поддерживаемые форматы (*.ini *.gsm *.cry)"};
// Saving offers no encrypted format.
const QStringList kSaveFilters{"Конфигурация прибора (*.ini)", "Конфигурация GSM-прибора (*.gsm)",
                               "Все поддерживаемые форматы (*.ini *.gsm)"};

QFileDialog* MakeFileDialog(QWidget* parent, const char* name, const QStringList& filters,
                            QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    // Opening accepts only an existing file; saving accepts any name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    // A typed name without an extension gets .ini.
    dialog->setDefaultSuffix("ini");
    return dialog;
}

}  // namespace

// The file dialogs are made when first needed: building one reads the file system and would
// lengthen every start.
QFileDialog& TFormMain::OpenDialog1() {
    if (OpenDialog1_ == nullptr) {
        OpenDialog1_ = MakeFileDialog(this, "OpenDialog1", kOpenFilters, QFileDialog::AcceptOpen);
        OpenDialog1_->selectNameFilter(kOpenFilters.last());
    }
    return *OpenDialog1_;
}

QFileDialog& TFormMain::SaveDialog1() {
    if (SaveDialog1_ == nullptr) {
        SaveDialog1_ = MakeFileDialog(this, "SaveDialog1", kSaveFilters, QFileDialog::AcceptSave);
    }
    return *SaveDialog1_;
}

// Most starts never show the list: its widgets are made when list mode is first entered.
OpenFileListView& TFormMain::FileList() {
    if (fileList_ != nullptr) {
        return *fileList_;
    }
    // The list calls OpenListFile on the chosen file; its result tells whether the file was
    // opened.
    const OpenListControls controls = BuildFileList();
    fileList_ = new OpenFileListView(controls, [this](const QString& path, bool encrypted) {
        return OpenListFile(path, encrypted);
    });
    connect(controls.cancel, &QPushButton::clicked, this, &TFormMain::B_CancelOpenListClick);
    connect(controls.directly, &QPushButton::clicked, this, &TFormMain::B_OpenDirectlyClick);
    // The three list buttons get their faces and captions from the main button tables, by tag.
    for (QPushButton* button : {controls.cancel, controls.open, controls.directly}) {
        PaintButtonFaceOfTag(static_cast<BitButton&>(*button), MainButtonImages(),
                             kMainButtonCaptions);
    }
    return *fileList_;
}

void TFormMain::BuildFileCommands() {
    auto find = [this](const char* name) { return findChild<QPushButton*>(name); };
    // Each command has a button and a menu item.
    const struct {
        const char* button;
        const char* item;
        void (TFormMain::*handler)();
    } commands[] = {{"B_Open", "mnu_Open", &TFormMain::B_OpenClick},
                    {"B_Save", "mnu_Save", &TFormMain::B_SaveClick},
                    {"B_SaveToDevice", "mnu_SaveToDevice", &TFormMain::B_SaveToDeviceClick},
                    {"B_Default", "mnu_Create", &TFormMain::B_DefaultClick}};
    // The buttons and menu items must already exist under these names, so BuildMenu has to run
    // before this.
    for (const auto& command : commands) {
        QPushButton* button = find(command.button);
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, command.handler);
        QAction* item = findChild<QAction*>(command.item);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, command.handler);
    }
    // The list's cancel button is the window's cancel button while the list is shown.
    new KeyPressFilter(*this, [this](int key) {
        if (key != Qt::Key_Escape || fileList_ == nullptr) {
            return false;
        }
        QPushButton* cancel = fileList_->Controls().cancel;
        if (!cancel->isVisible()) {
            return false;
        }
        cancel->click();
        return true;
    });
}

// The key is passed on in CP1251; plain files pass an empty key.
void TFormMain::LoadFormFromFile(const QString& fileKey) {
    files::LoadFormFromFile(config_, ToCp1251(fileKey));
    Create_All();
    Redraw_All();
    RefreshFindings();
}

void TFormMain::ShowOpenedFile(const QString& path, ConfigOrigin origin) {
    // The status shows the path, the origin, the file's date and one parameter of the
    // configuration just loaded.
    FormatStaticTextStatus(path, origin, QFileInfo(path).lastModified().date(),
                           ToQString(config_.ParamText(model::cmd::Zorvel, 0, 1)));
    SetCaption(path);
    // Last, because StartHistory unloads the pages to record the first state, so they must already
    // show the file.
    StartHistory(path, origin);
}

void TFormMain::LoadDefaults() {
    // config_ takes the current model's defaults before the pages are recreated.
    config_.Rebuild(model::CurrentModel());
    Create_All();
    Redraw_All();
    RefreshFindings();
    ShowDefaults();
}

void TFormMain::ShowDefaults() {
    FormatStaticTextStatus({}, ConfigOrigin::Defaults, {}, {});
    SetCaption({});
    StartHistory({}, ConfigOrigin::Defaults);
}

CryptoLoadResult TFormMain::LoadEncrypted(const QString& path, QString& key, bool exitOnCancel) {
    // The key typed in the key settings dialog is handed to the crypto loader first.
    key = dialogs_->KeyConfig().EditKEYConfig().text();
    return CryptoLoadFromFile(*dialogs_, path, key, exitOnCancel);
}

// Returns the path of the start file it opened, or an empty string when the defaults are shown
// instead.
QString TFormMain::OpenStartFile() {
    // The search uses the arguments, the debug mode and the current folder.
    const StartFile start = FindStartFile(arguments_, settings_.DebugMode, QDir::current());
    try {
        switch (start.kind) {
            case StartFileKind::Plain:
                files::OpenLoadFromFile(LocalPath(start.path));
                LoadFormFromFile({});
                ShowOpenedFile(start.path, ConfigOrigin::SavedFile);
                return start.path;
            case StartFileKind::Encrypted: {
                QString key;
                switch (LoadEncrypted(start.path, key, true)) {
                    case CryptoLoadResult::Loaded:
                        LoadFormFromFile(key);
                        ShowOpenedFile(start.path, ConfigOrigin::SavedFile);
                        return start.path;
                    case CryptoLoadResult::GivenUp:
                        // Giving up the key of the start file ends the program.
                        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
                        return {};
                    // A refused key falls through to the defaults, like a file that could not be
                    // read.
                    case CryptoLoadResult::Refused:
                        break;
                }
                break;
            }
            case StartFileKind::None:
                break;
        }
    } catch (const files::FileReadError&) {
        ReportOpenFault(*dialogs_);
    } catch (const files::NotConfigurationError&) {
        ReportNotConfiguration(*dialogs_, start.path);
    }
    // The model's defaults, as the defaults command makes them: reading an empty text would also
    // drop the header and the mark of the SMS event sets.
    files::SharedConfigText().Clear();
    LoadDefaults();
    return {};
}

void TFormMain::B_OpenClick() {
    if (!MayDropEdits()) {
        return;
    }
    // Whether the list or the file dialog is used is a setting kept per device model.
    const T_ModelSettings& modelSettings = settings_.Models[model::CurrentModel()];
    if (!modelSettings.ListModeOpenSave) {
        OpenFileDirectly();
        return;
    }
    QTreeWidget& list = *FileList().Controls().list;
    // The list is filled from the model's list folder before the window switches into list mode.
    fileList_->OpenFileList(modelSettings.ListPathSave);
    ButtonVisible(false);
    list.show();
    list.setFocus(Qt::OtherFocusReason);
    // The first file, if any, is made current and selected.
    if (QTreeWidgetItem* first = list.topLevelItem(0)) {
        list.setCurrentItem(first);
        first->setSelected(true);
    }
    fileList_->ListFileConfigSelectItem();
}

void TFormMain::OpenFileDirectly() {
    if (dialogs_->Run(OpenDialog1(), "Открыть") != QDialog::Accepted) {
        return;
    }
    // value(0) gives an empty path when nothing was selected.
    const QString path = OpenDialog1().selectedFiles().value(0);
    if (path.isEmpty()) {
        return;
    }
    OpenFile(path);
}

// A file that is refused leaves the configuration, the pages, the text buffer, the caption and the
// status as they were: nothing changes before the file's text is in hand.
void TFormMain::OpenFile(const QString& path) {
    try {
        // Whether to decipher is decided by the file name alone.
        if (IsEncryptedFileName(path)) {
            QString key;
            // A refused or given-up key returns before anything is loaded.
            if (LoadEncrypted(path, key, false) != CryptoLoadResult::Loaded) {
                return;
            }
            LoadFormFromFile(key);
        } else {
            files::OpenLoadFromFile(LocalPath(path));
            LoadFormFromFile({});
        }
    } catch (const files::FileReadError&) {
        ReportOpenFault(*dialogs_);
        return;
    } catch (const files::NotConfigurationError&) {
        ReportNotConfiguration(*dialogs_, path);
        return;
    }
    // Reached only when loading succeeded.
    ShowOpenedFile(path, ConfigOrigin::SavedFile);
    PagesParam_->hide();
    PagesParam_->show();
}

bool TFormMain::OpenListFile(const QString& path, bool encrypted) {
    QTreeWidget& list = *fileList_->Controls().list;
    try {
        if (encrypted) {
            QString key;
            // The list drops its focus colouring while the key dialog is up.
            HighlightControl(list, HighlightMode::Normal);
            const CryptoLoadResult result = LoadEncrypted(path, key, false);
            // Back from the key dialog the user is in the list again, focused and coloured.
            activateWindow();
            list.setFocus(Qt::ActiveWindowFocusReason);
            HighlightControl(list, HighlightMode::Focused);
            if (result != CryptoLoadResult::Loaded) {
                return false;
            }
            LoadFormFromFile(key);
            // A deciphered file from the list is marked as a device file, a plain one as a saved
            // file.
            ShowOpenedFile(path, ConfigOrigin::DeviceFile);
        } else {
            files::OpenLoadFromFile(LocalPath(path));
            LoadFormFromFile({});
            ShowOpenedFile(path, ConfigOrigin::SavedFile);
        }
    } catch (const files::FileReadError&) {
        ReportOpenFault(*dialogs_);
        return false;
    } catch (const files::NotConfigurationError&) {
        ReportNotConfiguration(*dialogs_, path);
        return false;
    }
    // Only a file that opened ends list mode; on failure the list stays for another choice.
    list.hide();
    ButtonVisible(true);
    return true;
}

void TFormMain::B_CancelOpenListClick() {
    FileList().Controls().list->hide();
    ButtonVisible(true);
}

void TFormMain::B_OpenDirectlyClick() {
    // Leaves list mode before the file dialog opens.
    B_CancelOpenListClick();
    OpenFileDirectly();
}

void TFormMain::ButtonVisible(bool show) {
    for (const char* name : {"B_Open", "B_Save", "B_Default"}) {
        findChild<QWidget*>(name)->setVisible(show);
    }
    PagesParam_->setVisible(show);
    // The device-write button is shown only if it is enabled.
    B_SaveToDevice_->setVisible(show && B_SaveToDevice_->isEnabled());
    for (const char* name : {"mnu_File", "mnu_Edit", "mnu_Device"}) {
        findChild<QMenu*>(name)->menuAction()->setVisible(show);
    }
    for (const char* name : {"mnu_Config", "mnu1_Help"}) {
        findChild<QAction*>(name)->setVisible(show);
    }
    if (show && fileList_ == nullptr) {
        return;  // list mode was never entered: none of its widgets exist to hide
    }
    // When list mode is entered for the first time, FileList builds the list here.
    const OpenListControls& list = FileList().Controls();
    for (QWidget* control :
         {static_cast<QWidget*>(list.cancel), static_cast<QWidget*>(list.open),
          static_cast<QWidget*>(list.directly), static_cast<QWidget*>(list.position)}) {
        control->setVisible(!show);
    }
    // The list's timer runs only while list mode is shown.
    if (show) {
        list.timer->stop();
    } else {
        list.timer->start();
    }
}

}  // namespace zorvel::window

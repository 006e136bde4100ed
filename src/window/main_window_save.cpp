/*
 * Saves the checked configuration to a file chosen by the user or to a device, proposes a file
 * name, and resets the pages to the defaults. Both save paths unload the pages into the
 * configuration and run the checks first, and they stop without writing on any failed check. A
 * file save marks the history as saved and records the new path and origin only after the write
 * succeeds. A device save passes the text and the backup place to WriteToDevice and reports the
 * outcome.
 */
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>

#include "files/config_writer.h"
#include "files/file_name_mask.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/form_ok_message.h"
#include "shell/qt_text.h"
#include "shell/reg_device.h"
#include "window/backup/verified_write.h"
#include "window/device_write.h"
#include "window/edits/edit_changes.h"
#include "window/main_window.h"
#include "window/save_config.h"

namespace zorvel::window {
namespace {

// The mask's text parts are converted to CP1251 bytes for ComposeFileName.
files::FileNameMask MaskOf(const T_ModelSettings& settings) {
    files::FileNameMask mask;
    mask.elements = settings.MaskIdent;
    mask.prefix = ToCp1251(settings.MaskPref);
    mask.delimiters = {ToCp1251(settings.MaskDelim1), ToCp1251(settings.MaskDelim2),
                       ToCp1251(settings.MaskDelim3)};
    mask.suffix = ToCp1251(settings.MaskSuff);
    return mask;
}

}  // namespace

// The text comes from config_, so callers unload the pages first, as both save paths do.
QByteArray TFormMain::ConfigurationText() const {
    return QByteArray::fromStdString(WrittenText(config_));
}

QString TFormMain::ProposedFileName() const {
    const T_ModelSettings& settings = settings_.Models[model::CurrentModel()];
    // With the mask mode off, the proposal is always the fixed name.
    if (!settings.MaskMode) {
        return "config.ini";
    }
    std::string alias;
    std::string identifier;
    // When pe is present, only the identifier is filled and the alias stays empty; otherwise both
    // oa and gi are needed, or both stay empty.
    if (config_.HasParam(model::cmd::pe)) {
        identifier = config_.ParamText(model::cmd::gi, 0, 1);
    } else if (config_.HasParam(model::cmd::oa) && config_.HasParam(model::cmd::gi)) {
        alias = config_.ParamText(model::cmd::oa, 0, 1);
        identifier = config_.ParamText(model::cmd::gi, 0, 1);
    }
    return ToQString(files::ComposeFileName(MaskOf(settings), alias, identifier));
}

void TFormMain::B_SaveClick() {
    SaveConfiguration();
}

bool TFormMain::SaveConfiguration() {
    // The checks run in mode false before any dialog is shown; a failed check returns false with
    // nothing written.
    UnLoad_All();
    if (!Check_All(false)) {
        return false;
    }
    const QByteArray text = ConfigurationText();
    const T_ModelSettings& settings = settings_.Models[model::CurrentModel()];
    // The dialog's first folder is chosen once per run; later it opens where the user left it.
    if (settings.ListModeOpenSave && !saveFolderSet_) {
        SaveDialog1().setDirectory(settings.ListPathSave);
        saveFolderSet_ = true;
    }
    // The proposed name is set again on each save, because the configuration may have changed
    // since the last one.
    SaveDialog1().selectFile(ProposedFileName());
    if (dialogs_->Run(SaveDialog1(), "Сохранить") != QDialog::Accepted) {
        return false;
    }
    // A dialog accepted with no file selected still gives up the save.
    const QString path = SaveDialog1().selectedFiles().value(0);
    if (path.isEmpty()) {
        return false;
    }
    // On a write fault the fault is reported, and the history, path and origin stay as they were.
    if (const FileFault fault = WriteFileSafely(path, text, false); fault != FileFault::None) {
        ReportFileFault(*dialogs_, fault);
        return false;
    }
    // What the check stored on the pages is an edit of its own; the history goes on.
    SettleEdit();
    // From here on, changes count against this file, and the SavedFile origin lets status and
    // recovery treat it as a saved file.
    history_.MarkSaved();
    openedPath_ = path;
    openedOrigin_ = ConfigOrigin::SavedFile;
    ShowEditState();
    ConfirmSaved(*dialogs_, "Конфигурация сохранена");
    return true;
}

// Made when first needed, as the other dialogs.
TFormLogicalDisks& TFormMain::LogicalDisks() {
    if (LogicalDisks_ == nullptr) {
        LogicalDisks_ = new TFormLogicalDisks(this);
    }
    return *LogicalDisks_;
}

void TFormMain::B_SaveToDeviceClick() {
    UnLoad_All();
    if (!Check_All(false)) {
        return;
    }
    TFormLogicalDisks& disks = LogicalDisks();
    disks.FormShow();
    // Any result other than choosing a disk abandons the device write.
    if (dialogs_->Run(disks, disks.windowTitle()) != TFormLogicalDisks::kChoose) {
        return;
    }
    const QString root = disks.ChosenRoot();
    if (root.isEmpty()) {
        return;
    }
    // The same backup place goes to both the write and its report.
    const BackupPlace place{settings_.BackupFolder, settings_.BackupKeep};
    ReportDeviceWrite(*dialogs_, WriteToDevice(root, ConfigurationText(), place), place);
}

void TFormMain::B_DefaultClick() {
    // The reset goes ahead only on the main button and when MayDropEdits allows it; the key
    // configuration's edit is cleared before the defaults load.
    if (dialogs_->AskOk("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?",
                        "(все введённые значения параметров будут потеряны)", true,
                        TFormOkMessage::kCaptionContinue,
                        TFormOkMessage::kAlignCentre) != TFormOkMessage::kMain ||
        !MayDropEdits()) {
        return;
    }
    PagesParam_->hide();
    dialogs_->KeyConfig().EditKEYConfig().clear();
    LoadDefaults();
    PagesParam_->show();
}

}  // namespace zorvel::window

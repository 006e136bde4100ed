/*
 * Keeps a copy of unsaved edits in a recovery folder so that a later start can offer them back.
 * SetRecoveryFolder opens a RecoverySession and starts a repeating timer that calls
 * KeepRecoveryFresh. KeepRecoveryFresh writes the pages' current text through WriteRecovery
 * whenever that text differs from the saved text. OfferRecovery shows each left record with its
 * details and a table of its changes. RestoreRecovery first rebuilds the pages from the record's
 * baseline and then loads the edited text over them.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTabWidget>
#include <QTimer>

#include "files/model_switch.h"
#include "files/open_sequence.h"
#include "model/config_compare.h"
#include "model/device_models.h"
#include "shell/form_question.h"
#include "shell/qt_text.h"
#include "window/edits/edit_changes.h"
#include "window/edits/edit_watcher.h"
#include "window/edits/recovery_file.h"
#include "window/main_window.h"

namespace zorvel::window {
namespace {

// While there are unsaved changes the recovery file follows the pages this often, besides after
// every edit.
constexpr int kRecoveryIntervalMs = 5000;

// OfferRecovery discards records whose model lies outside this range, so RecoveryDetails and
// RecordChanges are only given known model numbers.
bool IsDeviceModel(int m) {
    return m >= model::kFirstModel && m <= model::kLastModel;
}

// An empty path means the record started from the defaults, which are named in place of a file;
// the time uses the system locale's short format.
QString RecoveryDetails(const RecoveryRecord& record) {
    const QString file = record.path.isEmpty() ? QString("конфигурация \"по-умолчанию\"")
                                               : QDir::toNativeSeparators(record.path);
    return "Время: " + QLocale::system().toString(record.time, QLocale::ShortFormat) +
           "\nФайл: " + file + "\nПрибор: " +
           ToQString(model::DeviceModel(static_cast<model::ModelNumber>(record.model)).MenuText);
}

// The changes the record holds against the configuration it was opened or saved as.
std::vector<QStringList> RecordChanges(const RecoveryRecord& record) {
    // Both configurations are built and compared under the model the record was written with, not
    // the one current now.
    const model::ScopedCurrentModel asRecorded(static_cast<model::ModelNumber>(record.model));
    model::T_ComDevice_Config saved(model::CurrentModel());
    model::T_ComDevice_Config edited(model::CurrentModel());
    // The saved text is the baseline as last opened or saved, and the edited text is the pages;
    // ChangeRows turns their difference into table rows.
    files::ReadBackWrittenText(record.saved.toStdString(), saved);
    files::ReadBackWrittenText(record.text.toStdString(), edited);
    return ChangeRows(model::CompareConfigs(saved, edited));
}

}  // namespace

// Each call replaces the session with one for the new folder, but the timer is created and started
// only on the first call.
void TFormMain::SetRecoveryFolder(const QString& folder) {
    recoveryFolder_ = folder;
    recovery_ = std::make_unique<RecoverySession>(folder);
    if (T_Recovery_ == nullptr) {
        T_Recovery_ = new QTimer(this);
        T_Recovery_->setObjectName("T_Recovery");
        T_Recovery_->setInterval(kRecoveryIntervalMs);
        connect(T_Recovery_, &QTimer::timeout, this, &TFormMain::KeepRecoveryFresh);
        T_Recovery_->start();
    }
}

void TFormMain::WriteRecovery(const std::string& text) {
    // Nothing is written before a folder is set; text equal to the last written text is skipped
    // only while the session still has a file.
    if (recovery_ == nullptr || (text == recoveryText_ && recovery_->HasFile())) {
        return;
    }
    // The record holds the baseline and the edited text, with path, origin and model, so
    // RestoreRecovery can rebuild both steps.
    const RecoveryRecord record{QDateTime::currentDateTime(),
                                openedPath_,
                                static_cast<int>(openedOrigin_),
                                model::CurrentModel(),
                                QByteArray::fromStdString(history_.Saved()),
                                QByteArray::fromStdString(text)};
    // recoveryText_ changes only on a successful write, so a failed write is tried again on the
    // next call even with the same text.
    if (recovery_->Write(record)) {
        recoveryText_ = text;
    }
}

// Typing not yet ended by leaving its field is kept too.
void TFormMain::KeepRecoveryFresh() {
    // Ticks are ignored before the history starts, during a restore, and while any modal dialog is
    // open.
    if (!historyStarted_ || restoring_ || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // Text equal to the saved configuration writes nothing, so a file is not written just because
    // the timer ticked.
    const std::string text = WrittenText(UnloadedConfig());
    if (text != history_.Saved()) {
        WriteRecovery(text);
    }
}

// Each left file is offered, newest first, until one is restored. Refusing keeps a file for the
// next start; "Не восстанавливать" removes it.
void TFormMain::OfferRecovery() {
    for (LeftRecovery& left : FindLeftRecoveries(recoveryFolder_)) {
        const RecoveryRecord& record = left.Record();
        if (!IsDeviceModel(record.model)) {
            left.Discard();
            continue;
        }
        const QString message = "Найдена конфигурация, не сохранённая при прошлой работе программы";
        // The question offers only the restore and don't-restore answers, above a table of the
        // record's changes against its baseline.
        Question().SetQuestion(message, RecoveryDetails(record), ChangeHeaders(),
                               RecordChanges(record),
                               {TFormQuestion::kRestore, TFormQuestion::kDontRestore});
        const int answer = dialogs_->Run(Question(), message);
        if (answer == TFormQuestion::kRestore) {
            // After a restore the record's file is removed and no older record is offered.
            RestoreRecovery(record);
            left.Discard();
            return;
        }
        if (answer == TFormQuestion::kDontRestore) {
            left.Discard();
        }
    }
}

// The configuration it was opened as comes first, as if opened again; the edits follow as one
// step that undo takes back.
void TFormMain::RestoreRecovery(const RecoveryRecord& record) {
    // The model is switched first so that the pages are rebuilt for the model the record was made
    // with.
    files::SwitchCurrentModel(static_cast<model::ModelNumber>(record.model));
    PagesParam_->hide();
    // The baseline is loaded and the pages are built while the tabs are hidden, so the pages start
    // out exactly as the file was first opened.
    files::ReadBackWrittenText(record.saved.toStdString(), config_);
    Create_All();
    Redraw_All();
    RefreshFindings();
    PagesParam_->show();
    // Only a saved or device file with a path is shown as opened; any other origin, or an empty
    // path, is shown as the defaults.
    const bool fromFile =
        !record.path.isEmpty() && (record.origin == static_cast<int>(ConfigOrigin::SavedFile) ||
                                   record.origin == static_cast<int>(ConfigOrigin::DeviceFile));
    if (fromFile) {
        ShowOpenedFile(record.path, static_cast<ConfigOrigin>(record.origin));
    } else {
        ShowDefaults();
    }
    // The edited text goes over the baseline, and SettleEdit then records the difference.
    files::ReadBackWrittenText(record.text.toStdString(), config_);
    Redraw_All();
    SettleEdit();
}

}  // namespace zorvel::window

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QTabWidget>
#include <string>

#include "files/open_sequence.h"
#include "model/config_compare.h"
#include "rules/page_stores.h"
#include "shell/form_question.h"
#include "shell/qt_text.h"
#include "window/edits/edit_changes.h"
#include "window/edits/edit_watcher.h"
#include "window/edits/recovery_file.h"
#include "window/main_window.h"

namespace zorvel::window {
namespace {

const QString kUndo = "Отменить";
const QString kRedo = "Повторить";

QString CommandText(const QString& command, const QString& label) {
    if (label.isEmpty()) {
        return command;
    }
    QString shown = label;
    return command + ": " + shown.replace('&', "&&");
}

// Keeps the flag set while the window itself changes the pages.
class Restoring {
  public:
    explicit Restoring(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ~Restoring() { flag_ = was_; }
    Restoring(const Restoring&) = delete;
    Restoring& operator=(const Restoring&) = delete;

  private:
    bool& flag_;
    bool was_;
};

}  // namespace

void TFormMain::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu("Правка");
    edit->setObjectName("mnu_Edit");
    mnu_Undo_ = AddCommand(*edit, "mnu_Undo", kUndo);
    mnu_Undo_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    mnu_Redo_ = AddCommand(*edit, "mnu_Redo", kRedo);
    mnu_Redo_->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Y),
                             QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)});
    connect(mnu_Undo_, &QAction::triggered, this, &TFormMain::mnu_UndoClick);
    connect(mnu_Redo_, &QAction::triggered, this, &TFormMain::mnu_RedoClick);
    // Opening the menu ends the typing in a field, so that its items name what they would undo.
    connect(edit, &QMenu::aboutToShow, this, &TFormMain::SettleEdit);
    editWatcher_ = new EditWatcher(
        *this, [this] { SettleAfterInput(); }, [this] { SettleAfterInput(); });
    ShowEditState();
}

// A page whose building is still owed shows nothing the user changed: it counts as drawn and given
// back, as the core does for a file opened and saved unedited, without being built for it.
model::T_ComDevice_Config TFormMain::UnloadedConfig() {
    model::T_ComDevice_Config onPages = config_;
    for (pages::PageId id : pages::RedrawOrder()) {
        if (owed_[static_cast<int>(id)]) {
            rules::RedrawStores(id, config_);
        }
    }
    for (pages::PageId id : pages::UnLoadOrder()) {
        if (owed_[static_cast<int>(id)]) {
            rules::UnLoadNormalization(id, config_);
        } else {
            Unbuilt(id).UnLoad();
        }
    }
    model::T_ComDevice_Config unloaded = std::move(config_);
    config_ = std::move(onPages);
    return unloaded;
}

void TFormMain::SettleEdit() {
    if (!historyStarted_ || restoring_) {
        return;
    }
    model::T_ComDevice_Config now = UnloadedConfig();
    std::string text = WrittenText(now);
    // The step is named only when there is one: comparing the configurations is the dear part.
    if (text != history_.Current() &&
        history_.Record(std::move(text), StepLabel(model::CompareConfigs(*lastState_, now)))) {
        lastState_ = std::move(now);
        ShowEditState();
    }
    editWatcher_->FieldSettled();
}

// Input ends an edit unless a field is being typed in: that edit ends when the field loses the
// focus. Nothing settles while a dialog asks or the file list stands in for the pages.
void TFormMain::SettleAfterInput() {
    if (QApplication::activeModalWidget() != nullptr || !PagesParam_->isVisible() ||
        editWatcher_->TypingInField()) {
        return;
    }
    SettleEdit();
}

void TFormMain::StartHistory(const QString& path, ConfigOrigin origin) {
    openedPath_ = path;
    openedOrigin_ = origin;
    lastState_ = UnloadedConfig();
    history_.Reset(WrittenText(*lastState_));
    historyStarted_ = true;
    if (editWatcher_ != nullptr) {
        editWatcher_->FieldSettled();
    }
    ShowEditState();
}

// The state is read back as opening reads a file and the pages are drawn again; the tab and the
// focused control stay.
void TFormMain::RestoreState(const std::string& text) {
    {
        const Restoring restoring(restoring_);
        files::ReadBackWrittenText(text, config_);
        Redraw_All();
        lastState_ = UnloadedConfig();
        RefreshFindings();
    }
    editWatcher_->FieldSettled();
    ShowEditState();
}

void TFormMain::mnu_UndoClick() {
    if (!PagesParam_->isVisible()) {
        return;
    }
    SettleEdit();
    if (history_.CanUndo()) {
        RestoreState(history_.Undo());
    }
}

void TFormMain::mnu_RedoClick() {
    if (!PagesParam_->isVisible()) {
        return;
    }
    SettleEdit();
    if (history_.CanRedo()) {
        RestoreState(history_.Redo());
    }
}

void TFormMain::ShowEditState() {
    if (mnu_Undo_ != nullptr) {
        mnu_Undo_->setEnabled(history_.CanUndo());
        mnu_Undo_->setText(CommandText(kUndo, history_.UndoLabel()));
        mnu_Redo_->setEnabled(history_.CanRedo());
        mnu_Redo_->setText(CommandText(kRedo, history_.RedoLabel()));
    }
    SetCaption(captionPath_);
    if (history_.Modified()) {
        WriteRecovery(history_.Current());
    } else if (recovery_ != nullptr) {
        recovery_->Discard();
        recoveryText_.clear();
    }
}

TFormQuestion& TFormMain::Question() {
    if (question_ == nullptr) {
        question_ = new TFormQuestion(this);
    }
    return *question_;
}

bool TFormMain::MayDropEdits() {
    SettleEdit();
    if (!history_.Modified()) {
        return true;
    }
    model::T_ComDevice_Config saved(model::CurrentModel());
    files::ReadBackWrittenText(history_.Saved(), saved);
    const model::ConfigComparison comparison = model::CompareConfigs(saved, *lastState_);
    const QString message = "Сохранить изменения конфигурации?";
    const QString against = openedPath_.isEmpty()
                                ? QString("с конфигурацией \"по-умолчанию\"")
                                : "с файлом \"" + QFileInfo(openedPath_).fileName() + "\"";
    Question().SetQuestion(
        message,
        QString("Изменено параметров по сравнению %1: %2.\nБез сохранения изменения будут "
                "потеряны.")
            .arg(against)
            .arg(comparison.differences.size()),
        ChangeHeaders(), ChangeRows(comparison),
        {TFormQuestion::kSave, TFormQuestion::kDontSave, TFormQuestion::kRefuse});
    switch (dialogs_->Run(Question(), message)) {
        case TFormQuestion::kSave:
            return SaveConfiguration();
        case TFormQuestion::kDontSave:
            return true;
        default:
            return false;
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (!MayDropEdits()) {
        event->ignore();
        return;
    }
    if (recovery_ != nullptr) {
        recovery_->Discard();
    }
    QMainWindow::closeEvent(event);
}

}  // namespace zorvel::window

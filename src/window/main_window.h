#pragma once

#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/com_device_config.h"
#include "pages/page.h"
#include "pages/page_host.h"
#include "shell/dialog_service.h"
#include "shell/hint_controller.h"
#include "window/edits/edit_history.h"
#include "window/shell_kit.h"

class QAction;
class QActionGroup;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace zorvel::window::print {
class TFormPrint;
}

namespace zorvel::shell {
class BitButton;
class T_RegDevice;
class TFormQuestion;
}  // namespace zorvel::shell

namespace zorvel::window {

class EditWatcher;
class FindingsWindow;
class RecoverySession;
struct RecoveryRecord;
class TDialogConfig;
class TFormBackups;
struct Finding;
class OpenFileListView;
struct OpenListControls;
class TFormLogicalDisks;
enum class CryptoLoadResult;

// Where the configuration on the pages came from (the status line's text).
enum class ConfigOrigin { Defaults = 0, SavedFile = 1, DeviceFile = 2 };

// The main window: the tab pages with their button bar, the main menu with the model menu, the
// status line, and the orchestration of the pages' four steps.
class TFormMain : public QMainWindow, public pages::PageHost {
    Q_OBJECT

  public:
    // settings: already read from the store; arguments: the command line without the program
    // itself.
    TFormMain(T_RegDevice& settings, QStringList arguments);
    ~TFormMain() override;

    // PageHost.
    model::T_ComDevice_Config& Config() override { return config_; }
    DialogService& Dialogs() override { return *dialogs_; }
    const T_RegDevice& Settings() const override { return settings_; }
    void SetTabVisible(QWidget& sheet, bool visible) override;
    void SetTabCaption(QWidget& sheet, const QString& caption) override;
    void GotoItem(QWidget& sheet, QWidget* control) override;
    void Event_Enter(QWidget& sender) override;
    void Event_Exit(QWidget& sender) override;

    // The page pattern over all pages, in their fixed orders.
    void Create_All();
    void Redraw_All();
    void UnLoad_All();
    bool Check_All(bool mode);
    // A page whose building was put off (see owed_) is built first.
    pages::Page& PageOf(pages::PageId id);

    // PageHost: the calls one page makes on another (main_window_cross_page.cpp).
    QWidget& SheetOf(pages::PageId id) override { return PageOf(id).Sheet(); }
    int Common_NextGroupTop() override;
    void Mode_LockNoIP_GPRS_Enable(bool on) override;
    void Mode_LockNoIP_LAN_Enable(bool on) override;
    void SMSK_Redraw_KeyName(int k) override;

    // The model menu.
    void Create_Menu();
    void Set_Menu(model::ModelNumber model);
    void MNU_DeviceChange(QAction* item);

    // The status line and the read-only state: origin text, version and date, and "lock.txt"
    // beside the file (path empty: no file).
    void FormatStaticTextStatus(const QString& path, ConfigOrigin origin, const QDate& date,
                                const QString& version);
    bool ReadOnly() const { return readOnly_; }
    // Caption: the model's title, the arrow, and the path of the file opened last.
    void SetCaption(const QString& path);

    // Shows a short message over a rectangle of the window for two seconds.
    void ShowMessText(const QRect& area, const QFont& font, const QString& text);
    void ShowMessText(QWidget& over, const QRect& area, const QString& text) override;

    bool DebugMode() const;

    // Opening (main_window_open.cpp): the open dialog, or the list of the model's list folder.
    void B_OpenClick();
    void OpenFileDirectly();
    void B_CancelOpenListClick();
    void B_OpenDirectlyClick();
    // Page view (true) or list view (false).
    void ButtonVisible(bool show);
    // List mode's widgets are made when this is first called.
    OpenFileListView& FileList();
    QFileDialog& OpenDialog1();

    // Saving, defaults and writing to the device (main_window_save.cpp).
    void B_SaveClick();
    void B_SaveToDeviceClick();
    void B_DefaultClick();
    QFileDialog& SaveDialog1();
    TFormLogicalDisks& LogicalDisks();

    // Findings (main_window_findings.cpp): the configuration on the pages against a file, and
    // every fault of every check, listed in one window whose rows go to their controls.
    void mnu_CompareClick();
    void CompareWithFile(const QString& path);
    void mnu_CheckAllClick();
    FindingsWindow& Findings();

    // The copies of the devices' files (main_window_backups.cpp): one is opened on the pages or
    // compared with them.
    void mnu_BackupsClick();
    TFormBackups& Backups();

    // The settings dialog (main_window_settings.cpp).
    void mnu_ConfigClick();
    TDialogConfig& DialogConfig();

    // Printing the form (print/main_window_print.cpp): the print step, then the printer, the
    // preview or a PDF file. The configuration is only read.
    void B_PrintClick();

    // Unsaved changes, undo and redo (main_window_edits.cpp). Every edit of the pages is a state
    // of the history: the text a save would write.
    void mnu_UndoClick();
    void mnu_RedoClick();
    const EditHistory& History() const { return history_; }
    // Asks before edits that differ from the configuration as last opened or saved are dropped:
    // false when the user keeps them (refused, or the save failed).
    bool MayDropEdits();
    TFormQuestion& Question();

    // Recovery after a crash (main_window_recovery.cpp): the folder of the recovery files, set
    // before the first show (empty: none are kept or offered).
    void SetRecoveryFolder(const QString& folder);

    // Pages put off at start-up that are not built yet (see owed_).
    bool PagesOwed() const;

  signals:
    // The first show has run to its end.
    void FirstShown();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildPages();
    void BuildButtonBar();
    OpenListControls BuildFileList();
    void BuildMenu();
    bool StepPages(const QKeyEvent& key);
    QAction* AddCommand(QMenu& menu, const char* name, const QString& text);
    void FormShow();
    // The page as it is, built or not: for the page steps themselves.
    pages::Page& Unbuilt(pages::PageId id) { return *pages_[static_cast<int>(id)]; }
    // The tab of a page put off, shown and named as the page would.
    void ShowOwedTab(pages::PageId id);
    // Runs the Create and Redraw steps put off for the page, or for every such page in the page
    // orders.
    void BuildOwedPage(pages::PageId id);
    void BuildOwedPages();
    void mniN1Click();
    void mniN2Click();
    void mnu1_HelpClick();

    void BuildFileCommands();
    void BuildDialogConfig();
    void BuildPrintCommand();
    QFileDialog& SavePdfDialog1();
    // Opens the start file of the command line or the current folder; gives its path, or empty.
    QString OpenStartFile();
    // The text buffer into the configuration, with the key of an encrypted file; pages rebuilt.
    void LoadFormFromFile(const QString& fileKey);
    CryptoLoadResult LoadEncrypted(const QString& path, QString& key, bool exitOnCancel);
    bool DecipherForComparison(const QString& path, std::string& text);
    bool OpenListFile(const QString& path, bool encrypted);
    // Opens a configuration file on the pages; an unreadable one is reported.
    void OpenFile(const QString& path);
    void ShowOpenedFile(const QString& path, ConfigOrigin origin);
    void ShowDefaults();
    // The current model's defaults on the pages, shown as such.
    void LoadDefaults();
    QByteArray ConfigurationText() const;
    QString ProposedFileName() const;
    void GoToFinding(const Finding& finding);
    // Makes the shown findings again for a configuration that replaced the one they describe.
    void RefreshFindings();
    // Saving through the save dialog; true when the file was written.
    bool SaveConfiguration();

    void BuildEditMenu();
    // The configuration as a save would take it from the pages, the pages' own left as it was.
    model::T_ComDevice_Config UnloadedConfig();
    // A new state of the history when the pages differ from the current one.
    void SettleEdit();
    void SettleAfterInput();
    // The history starts over with the configuration just opened, made by default or restored.
    void StartHistory(const QString& path, ConfigOrigin origin);
    void RestoreState(const std::string& text);
    // The menu "Правка", the title's mark and the recovery file after a change of the history.
    void ShowEditState();
    void WriteRecovery(const std::string& text);
    void KeepRecoveryFresh();
    void OfferRecovery();
    void RestoreRecovery(const RecoveryRecord& record);

    T_RegDevice& settings_;
    QStringList arguments_;
    model::T_ComDevice_Config config_;
    std::unique_ptr<DialogService> dialogs_;
    HintController* hints_;
    std::array<std::unique_ptr<pages::Page>, pages::kPageCount> pages_;
    QTabWidget* PagesParam_ = nullptr;
    QLabel* StaticTextStatus_ = nullptr;
    QLabel* ST_MessText_ = nullptr;
    QTimer* T_HideToolTip_ = nullptr;
    BitButton* B_SaveToDevice_ = nullptr;
    QMenu* deviceMenu_ = nullptr;
    QActionGroup* deviceItems_ = nullptr;
    QMenu* debugMenu_ = nullptr;
    bool shown_ = false;
    // At start-up with the defaults only the pages the first tab shows are built before the window
    // is shown; the others are owed and built once the window has been painted, or as soon as
    // anything reaches them.
    bool deferPages_ = false;
    // The owed pages are built on the turn of the event loop after the window's first paint.
    bool buildOwedAfterPaint_ = false;
    // Until the first Create_All every page is owed: whatever reaches one first builds it.
    std::array<bool, pages::kPageCount> owed_ = [] {
        std::array<bool, pages::kPageCount> all;
        all.fill(true);
        return all;
    }();
    bool readOnly_ = false;
    OpenFileListView* fileList_ = nullptr;
    QFileDialog* OpenDialog1_ = nullptr;
    QFileDialog* SaveDialog1_ = nullptr;
    TFormLogicalDisks* LogicalDisks_ = nullptr;
    FindingsWindow* findings_ = nullptr;
    std::function<void()> findingsRun_;  // what made the findings shown
    TFormBackups* Backups_ = nullptr;
    TDialogConfig* DialogConfig_ = nullptr;
    bool saveFolderSet_ = false;  // the save dialog's first folder is chosen once per run
    print::TFormPrint* PrintStep_ = nullptr;
    QFileDialog* SavePdfDialog1_ = nullptr;

    EditHistory history_;
    bool historyStarted_ = false;
    bool restoring_ = false;  // the pages are being rebuilt or redrawn by the window itself
    // The configuration of the current state, from the history's start on.
    std::optional<model::T_ComDevice_Config> lastState_;
    QString captionPath_;
    QString openedPath_;  // the file last opened or saved
    ConfigOrigin openedOrigin_ = ConfigOrigin::Defaults;
    QAction* mnu_Undo_ = nullptr;
    QAction* mnu_Redo_ = nullptr;
    EditWatcher* editWatcher_ = nullptr;
    TFormQuestion* question_ = nullptr;
    QString recoveryFolder_;
    std::unique_ptr<RecoverySession> recovery_;
    std::string recoveryText_;  // the text last written to the recovery file
    QTimer* T_Recovery_ = nullptr;
};

}  // namespace zorvel::window

#include "window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "editors/editor_hooks.h"
#include "files/model_switch.h"
#include "pages/common/page_common.h"
#include "pages/ext/page_ext.h"
#include "pages/gprs/page_gprs.h"
#include "pages/gsm/page_gsm.h"
#include "pages/indic/page_indic.h"
#include "pages/keys/page_keys.h"
#include "pages/lan/page_lan.h"
#include "pages/mode/page_mode.h"
#include "pages/parts/page_parts.h"
#include "pages/pk4/page_pk4.h"
#include "pages/rele/page_rele.h"
#include "pages/shleifs/page_shleifs.h"
#include "pages/sms/page_sms.h"
#include "pages/smsk/page_smsk.h"
#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"
#include "shell/focus_colouring.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/hint_table.h"
#include "shell/reg_device.h"
#include "window/editor_wiring.h"
#include "window/edits/edit_watcher.h"
#include "window/edits/recovery_file.h"
#include "window/open_list_dialog.h"
#include "window/open_start_file.h"

namespace zorvel::window {
namespace {

constexpr QSize kClientSize{792, 551};
constexpr QRect kPagesGeometry{3, 3, 785, 478};
constexpr int kButtonTop = 483;
constexpr int kButtonHeight = 66;
constexpr int kButtonWidth = 180;
constexpr int kMessTextMs = 2000;
// List mode reads its pending files whenever the window is idle.
constexpr int kListTimerMs = 0;
constexpr std::array kListColumnWidths{25, 140, 185, 780};

struct ButtonPlace {
    const char* name;
    int tag;
    int slot;  // position in the bar, 0..3
    int hint;
    bool visible;
};

constexpr ButtonPlace kButtonBar[] = {
    {"B_Open", kTagOpen, 0, 10, true},    {"B_SaveToDevice", kTagSaveToDevice, 1, 12, true},
    {"B_Save", kTagSave, 2, 13, true},    {"B_Default", kTagDefault, 3, 14, true},
    {"B_Print", kTagPrint, 1, 11, false}, {"B_Config", kTagConfig, 2, 15, false},
};

int SlotLeft(int slot) {
    const int gap = (kClientSize.width() - 4 * kButtonWidth) / 5;
    return gap + slot * (kButtonWidth + gap);
}

}  // namespace

TFormMain::TFormMain(T_RegDevice& settings, QStringList arguments)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      arguments_(std::move(arguments)),
      config_(model::CurrentModel()),
      hints_(new HintController(this)) {
    setObjectName("TFormMain");
    setFont(FormFont());
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(kClientSize);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    hints_->SetHintsShown(!settings_.HideHint);
    WireEditorHooks(settings_, *hints_);
    BuildPages();
    BuildButtonBar();
    BuildMenu();
    dialogs_ = std::make_unique<DialogService>(this);
    BuildFileCommands();
    BuildDialogConfig();
    BuildPrintCommand();
    files::SetModelSwitchHandler([this](model::ModelNumber m) {
        Set_Menu(m);
        settings_.SetDevice(m);
    });
    // The menu bar keeps its height while list mode hides its menus, so the client area stays.
    menuBar()->setFixedHeight(menuBar()->sizeHint().height());
    // The fixed size before the native window exists: a dialog of the first show (a key, an
    // armed device) would otherwise find the window at the platform's default size.
    layout()->activate();
}

TFormMain::~TFormMain() {
    // The pages' focus handlers call back into the pages and this window; a focus change caused
    // by tearing the widgets down must not reach them after they are gone.
    restoring_ = true;
    delete editWatcher_;
    hide();
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
    }
    files::SetModelSwitchHandler({});
    editors::SetEditorHooks({});
    qApp->removeEventFilter(hints_);
}

void TFormMain::BuildPages() {
    PagesParam_ = new QTabWidget(centralWidget());
    PagesParam_->setObjectName("PagesParam");
    PagesParam_->setGeometry(kPagesGeometry);
    PagesParam_->setUsesScrollButtons(false);
    PagesParam_->setElideMode(Qt::ElideNone);
    PagesParam_->hide();
    PagesParam_->installEventFilter(this);
    pages_ = {
        std::make_unique<pages::PageCommon>(*this), std::make_unique<pages::PageMode>(*this),
        std::make_unique<pages::PageIndic>(*this),  std::make_unique<pages::PageShleifs>(*this),
        std::make_unique<pages::PageParts>(*this),  std::make_unique<pages::PageRele>(*this),
        std::make_unique<pages::PageKeys>(*this),   std::make_unique<pages::PageSMS>(*this),
        std::make_unique<pages::PageSMSK>(*this),   std::make_unique<pages::PageGSM>(*this),
        std::make_unique<pages::PagePK4>(*this),    std::make_unique<pages::PageGPRS>(*this),
        std::make_unique<pages::PageLAN>(*this),    std::make_unique<pages::PageEXT>(*this)};
    for (const auto& page : pages_) {
        PagesParam_->addTab(&page->Sheet(), page->Caption());
    }
    connect(PagesParam_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0) {
            PageOf(static_cast<pages::PageId>(index)).SheetShown();
        }
    });

    QWidget& common = Unbuilt(pages::PageId::Common).Sheet();
    StaticTextStatus_ = new QLabel(&common);
    StaticTextStatus_->setObjectName("StaticTextStatus");
    StaticTextStatus_->setGeometry(8, 4, kPagesGeometry.width() - 20, 22);
    StaticTextStatus_->setFont(PixelFont("Arial", 16, kBold));

    ST_MessText_ = new QLabel(centralWidget());
    ST_MessText_->setObjectName("ST_MessText");
    ST_MessText_->setAlignment(Qt::AlignCenter);
    ST_MessText_->setFont(PixelFont("Arial", 12));
    SetTextColour(*ST_MessText_, Qt::white);
    SetBackground(*ST_MessText_, Qt::red);
    ST_MessText_->hide();
    T_HideToolTip_ = new QTimer(this);
    T_HideToolTip_->setObjectName("T_HideToolTip");
    T_HideToolTip_->setSingleShot(true);
    connect(T_HideToolTip_, &QTimer::timeout, ST_MessText_, &QWidget::hide);
    hints_->SetPages(PagesParam_);
}

void TFormMain::BuildButtonBar() {
    for (const ButtonPlace& place : kButtonBar) {
        auto* button = new BitButton(place.name, place.tag, GlyphLayout::Top, centralWidget());
        button->setGeometry(SlotLeft(place.slot), kButtonTop, kButtonWidth, kButtonHeight);
        button->setFont(PixelFont("Arial", 15, kBold | kItalic));
        button->setVisible(place.visible);
        SetHelp(*button, place.hint);
        // The file commands are connected by BuildFileCommands.
        button->setEnabled(place.tag == kTagSaveToDevice);
        if (place.tag == kTagSaveToDevice) {
            B_SaveToDevice_ = button;
        }
    }
}

OpenListControls TFormMain::BuildFileList() {
    auto* list = new QTreeWidget(centralWidget());
    list->setObjectName("ListFileConfig");
    list->setGeometry(kPagesGeometry.adjusted(0, 0, 0, -24));
    list->setColumnCount(static_cast<int>(kListColumnWidths.size()));
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < static_cast<int>(kListColumnWidths.size()); ++i) {
        list->setColumnWidth(i, kListColumnWidths[i]);
    }
    SetHelp(*list, 16);
    list->hide();
    auto* position = new QLabel(centralWidget());
    position->setObjectName("LabelPozList");
    position->setGeometry(kPagesGeometry.left(), kPagesGeometry.bottom() - 20, 400, 20);
    position->hide();
    constexpr struct {
        const char* name;
        int tag;
        int slot;
    } kListButtons[] = {{"B_CancelOpenList", kTagCancelOpenList, 0},
                        {"B_OpenLIst", kTagOpenList, 2},
                        {"B_OpenDirectly", kTagOpenDirectly, 3}};
    std::array<QPushButton*, std::size(kListButtons)> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& place = kListButtons[i];
        auto* button = new BitButton(place.name, place.tag, GlyphLayout::Top, centralWidget());
        button->setGeometry(SlotLeft(place.slot), kButtonTop, kButtonWidth, kButtonHeight);
        button->setFont(PixelFont("Arial", 15, kBold | kItalic));
        button->hide();
        buttons[i] = button;
    }
    auto* timer = new QTimer(this);
    timer->setObjectName("TimerTestListConfig");
    timer->setInterval(kListTimerMs);
    // Made later than the button bar, they still follow it in the focus chain: where the focus goes
    // when it leaves the list (Tab, or the list hidden) stays as it was.
    QWidget* previous = findChild<QWidget*>(std::end(kButtonBar)[-1].name);
    for (QWidget* next : {static_cast<QWidget*>(list), static_cast<QWidget*>(buttons[0]),
                          static_cast<QWidget*>(buttons[1]), static_cast<QWidget*>(buttons[2])}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return {list, position, buttons[0], buttons[1], buttons[2], timer};
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
    FormShow();
}

// Opening the start file (or the defaults) builds the pages.
void TFormMain::FormShow() {
    FormatStaticTextStatus({}, ConfigOrigin::Defaults, {}, {});
    settings_.DebugMode = !arguments_.isEmpty() && arguments_.first().toLower() == "-debug";
    // Only the defaults put pages off: a file's pages may have words for the user on opening.
    deferPages_ =
        FindStartFile(arguments_, settings_.DebugMode, QDir::current()).kind == StartFileKind::None;
    const QString startFile = OpenStartFile();
    deferPages_ = false;
    Create_Menu();
    SetCaption(startFile);
    PagesParam_->show();
    qApp->installEventFilter(hints_);
    PaintButtonFaces(*this, MainButtonImages(), kMainButtonCaptions);
    OfferRecovery();
    buildOwedAfterPaint_ = PagesOwed();
    if (buildOwedAfterPaint_) {
        // A question asked above may have had the window painted already: it is painted again.
        update();
    }
    emit FirstShown();
}

bool TFormMain::PagesOwed() const {
    return std::find(owed_.begin(), owed_.end(), true) != owed_.end();
}

// The window is painted before the pages put off are built; anything that reaches one of them
// sooner builds it at once.
bool TFormMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::UpdateRequest && buildOwedAfterPaint_) {
        buildOwedAfterPaint_ = false;
        QTimer::singleShot(0, this, [this] { BuildOwedPages(); });
    }
    return handled;
}

// Tabs shown or hidden while the pages were hidden get their room when the pages are shown again.
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PagesParam_ && event->type() == QEvent::Show) {
        PagesParam_->tabBar()->updateGeometry();
    }
    if (watched == PagesParam_ && event->type() == QEvent::KeyPress &&
        StepPages(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// From the button bar the keys reach the window itself.
void TFormMain::keyPressEvent(QKeyEvent* event) {
    if (PagesParam_->isVisible() && StepPages(*event)) {
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the shown tabs only (Qt's own step would also land
// on a hidden page).
bool TFormMain::StepPages(const QKeyEvent& key) {
    const bool backTab = key.key() == Qt::Key_Backtab;
    if ((key.key() != Qt::Key_Tab && !backTab) || !key.modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    const int step = backTab || key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    const int count = PagesParam_->count();
    const int current = PagesParam_->currentIndex();
    int next = current;
    do {
        next = (next + step + count) % count;
    } while (next != current && !PagesParam_->isTabVisible(next));
    PagesParam_->setCurrentIndex(next);
    return true;
}

bool TFormMain::DebugMode() const {
    return settings_.DebugMode;
}

// Qt's tab bar forgets a pending relayout when it is told a visibility that it already has, so
// the tab row would keep an earlier model's layout: only real changes are passed on.
void TFormMain::SetTabVisible(QWidget& sheet, bool visible) {
    const int index = PagesParam_->indexOf(&sheet);
    if (PagesParam_->isTabVisible(index) != visible) {
        PagesParam_->setTabVisible(index, visible);
    }
}

void TFormMain::SetTabCaption(QWidget& sheet, const QString& caption) {
    PagesParam_->setTabText(PagesParam_->indexOf(&sheet), caption);
}

void TFormMain::Event_Enter(QWidget& sender) {
    shell::Event_Enter(*this, sender);
}

void TFormMain::Event_Exit(QWidget& sender) {
    shell::Event_Exit(*this, sender);
}

void TFormMain::ShowMessText(const QRect& area, const QFont& font, const QString& text) {
    QFont smaller = font;
    if (smaller.pointSize() > 1) {
        smaller.setPointSize(smaller.pointSize() - 1);
    } else if (smaller.pixelSize() > 1) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
    }
    ST_MessText_->setFont(smaller);
    ST_MessText_->setGeometry(area);
    ST_MessText_->setText(text);
    ST_MessText_->show();
    ST_MessText_->raise();
    T_HideToolTip_->start(kMessTextMs);
}

void TFormMain::ShowMessText(QWidget& over, const QRect& area, const QString& text) {
    ShowMessText(QRect(over.mapTo(centralWidget(), area.topLeft()), area.size()), over.font(),
                 text);
}

}  // namespace zorvel::window

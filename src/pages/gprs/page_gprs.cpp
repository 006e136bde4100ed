/*
 * Builds, lays out and runs the GPRS page: an on/off switch, APN, login and password edits for two
 * SIM cards, and three servers per SIM card, with an "=" box that makes the SIM 2 servers copy
 * those of SIM 1. BuildControls creates the widgets and a flat control list, PlaceControls puts
 * them in two columns with the "=" column between, Redraw_GPRS fills them from the host
 * configuration and UnLoad_GPRS writes them back. The redrawing_ and mirroring_ flags keep signal
 * handlers quiet while the code itself sets controls. keptMode_ keeps a stored switch value other
 * than on or zero until the user picks one. Check_GPRS asks about server names that read as
 * addresses before the common rule check runs.
 */
#include "pages/gprs/page_gprs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <vector>

#include "files/server_address.h"
#include "model/commands.h"
#include "pages/masked_edit.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_rows.h"
#include "pages/server_edits.h"
#include "pages/stored_text.h"
#include "rules/gprs_rules.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

constexpr int kSims = 2;
constexpr int kServersPerSim = 3;
constexpr int kServers = kSims * kServersPerSim;

// The controls of the page, rebuilt by every Create_GPRS.
struct GprsControls {
    QLabel* activeCaption = nullptr;
    QRadioButton* on = nullptr;
    QRadioButton* off = nullptr;
    // Beside the switch while it shows a stored mode the program does not know as off.
    QLabel* unknownMode = nullptr;
    std::array<QGroupBox*, kSims> sim{};
    // Index 0 is SIM 1 and index 1 is SIM 2; the row edits are made inside the matching SIM group.
    std::array<Row, kSims> apn, login, password;
    std::array<QGroupBox*, kSims> servers{};
    // Server n (1..6) is at index n-1; its box lies inside servers[0] for n 1..3 and inside
    // servers[1] for n 4..6.
    std::array<QGroupBox*, kServers> serverBox{};
    std::array<ServerEdits, kServers> server;
    QCheckBox* equal = nullptr;
    QLabel* equalLabel = nullptr;
    QLabel* equalBack = nullptr;
    // The controls the GPRS switch enables, in the order of their list; the servers of SIM card 2
    // are entries kServers2First..kServers2Last.
    std::vector<QWidget*> list;

    // Deletes only the top-level widgets: the edits, server boxes and server controls go with the
    // groups that parent them, and the press watcher goes with the " =" label. After this call the
    // pointers in list must not be used; BuildControls replaces the whole struct right away.
    void DeleteWidgets() {
        delete activeCaption;
        delete on;
        delete off;
        delete unknownMode;
        for (QGroupBox* group : {sim[0], sim[1], servers[0], servers[1]}) {
            delete group;
        }
        delete equal;
        delete equalLabel;
        delete equalBack;
    }
};

namespace {

// Each SIM adds its group, three captions and three editors, so the SIM parts fill entries 0..13.
// servers[0] and its 18 server controls fill entries 14..32, which puts servers[1] and its 18
// controls at 33..51. Changing the list order in BuildControls means moving these bounds.
constexpr int kServers2First = 33;  // 0-based entries of the control list
constexpr int kServers2Last = 51;
constexpr int kTextLength = 20;
constexpr int kRadioWidth = 60;
constexpr int kEqualColumn = 44;
constexpr int kServerBoxInner = 6;

// A UTF-8 text with its "%1" replaced by the number.
QByteArray Numbered(const char* text, int number) {
    return QString::fromUtf8(text).arg(number).toUtf8();
}

// Runs an action when the watched widget is pressed.
class PressWatcher : public QObject {
  public:
    PressWatcher(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

  protected:
    // The press is not consumed: the base filter returns false, so the label still receives the
    // event after the action has run.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            action_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

}  // namespace

PageGPRS::PageGPRS(PageHost& host) : Page(host, PageId::GPRS, "Tab_GPRS", "GPRS", GprsHints()) {}

PageGPRS::~PageGPRS() = default;

// Even when earlier controls are kept, they are placed again on every call, so a changed sheet
// width takes effect.
void PageGPRS::Create_GPRS() {
    BuildControls();
    PlaceControls();
    shell::SetHelp(Sheet(), 1200);
    ShowTabByModel();
}

// Replaces the controls of an earlier build.
void PageGPRS::BuildControls() {
    // The controls are the same for every model.
    const bool stays = ShapeStays({});
    // A later call keeps the existing controls while the shape is unchanged. Otherwise the old
    // widgets are deleted before a new set replaces c_.
    if (c_ && stays) {
        return;
    }
    if (c_) {
        c_->DeleteWidgets();
    }
    c_ = std::make_unique<GprsControls>();
    GprsControls& c = *c_;
    c.activeCaption = new QLabel("GPRS:", &Sheet());
    c.activeCaption->setObjectName("L_GPRS_Active");
    c.on = new QRadioButton("Вкл.", &Sheet());
    c.on->setObjectName("RB_GPRS_ON");
    c.off = new QRadioButton("Выкл.", &Sheet());
    c.off->setObjectName("RB_GPRS_OFF");
    for (QRadioButton* radio : {c.on, c.off}) {
        TrackFocus(*radio);
        shell::SetHelp(*radio, 1201);
        // toggled fires both for the radio losing the check and for the one gaining it, so one
        // switch runs RB_GPRS_ActiveClick twice. It works from the current state only, so the
        // second run gives the same result.
        QObject::connect(radio, &QRadioButton::toggled, radio, [this] { RB_GPRS_ActiveClick(); });
        // A click on the switch already checked is the user's choice as well.
        QObject::connect(radio, &QRadioButton::clicked, radio, [this] { ForgetKeptMode(); });
    }
    shell::SetHelp(*c.activeCaption, 1201);
    // Redraw_GPRS sets the text and visibility of this note; ForgetKeptMode hides it.
    c.unknownMode = new QLabel(&Sheet());
    c.unknownMode->setObjectName("L_GPRS_UnknownMode");
    c.unknownMode->hide();
    SetFontColour(*c.unknownMode, kInUseColour);
    shell::SetHelp(*c.unknownMode, 1201);

    for (int s = 1; s <= kSims; ++s) {
        const int i = s - 1;
        const QByteArray n = QByteArray::number(s);
        // The object names carry the SIM number, e.g. GB_GPRS_SIM2 and E_GPRS_APN2.
        c.sim[i] = MakeGroup(Sheet(), ("GB_GPRS_SIM" + n).constData(),
                             Numbered("Параметры GPRS SIM-карты №%1:", s).constData(), 1210);
        QWidget& sim = *c.sim[i];
        c.apn[i] = MakeRow(
            *this,
            *MakeEdit(sim, ("E_GPRS_APN" + n).constData(), 0, kTextLength, InputFilter::DottedText),
            "APN-сервер");
        c.login[i] = MakeRow(*this,
                             *MakeEdit(sim, ("E_GPRS_Login" + n).constData(), 0, kTextLength,
                                       InputFilter::DottedText),
                             s == 1 ? "Логин " : "Логин");
        c.password[i] = MakeRow(*this,
                                MakeMaskedEdit(sim, ("E_GPRS_Password" + n).constData(), 0,
                                               kTextLength, InputFilter::DottedText),
                                s == 1 ? "Пароль " : "Пароль");
        SetRowHelp(c.apn[i], 1211);
        SetRowHelp(c.login[i], 1212);
        SetRowHelp(c.password[i], 1213);
    }
    for (int s = 1; s <= kSims; ++s) {
        const int i = s - 1;
        c.servers[i] =
            MakeGroup(Sheet(), ("GB_GPRS_Servers" + QByteArray::number(s)).constData(),
                      Numbered("Серверы приема сообщений SIM-карты №%1", s).constData(), 1220);
        for (int k = 1; k <= kServersPerSim; ++k) {
            // n numbers the servers across both SIMs; for example SIM 2 with k 1 gives n = 4. The
            // handlers below capture n, while the arrays use n-1.
            const int n = kServersPerSim * i + k;
            QGroupBox* box =
                MakeGroup(*c.servers[i], ("GB_GPRS_Server" + QByteArray::number(n)).constData(),
                          Numbered("№%1:", k).constData(), 1221);
            c.serverBox[n - 1] = box;
            ServerEdits& server = c.server[n - 1];
            server = MakeServerEdits(*this, *box, "GPRS", n);
            SetServerHelp(server, 1222, 1223, 1224);
            // Both address edits and the port report their changes, so that while "=" is checked
            // the SIM 1 values are copied into SIM 2.
            for (QLineEdit* edit : {server.ipEdit, server.dnsEdit}) {
                QObject::connect(edit, &QLineEdit::textChanged, edit,
                                 [this] { Event_GPRS_ServerChange(); });
            }
            QObject::connect(server.port, &QLineEdit::textChanged, server.port,
                             [this] { Event_GPRS_PortChange(); });
            // Both radios lead to ServerRadioClick(n), which reads the current check state, so it
            // does not matter which of the two fired.
            QObject::connect(server.ipRadio, &QRadioButton::toggled, server.ipRadio,
                             [this, n] { RB_GPRS_IP_ServerClick(n); });
            QObject::connect(server.dnsRadio, &QRadioButton::toggled, server.dnsRadio,
                             [this, n] { RB_GPRS_DNS_ServerClick(n); });
        }
    }

    // The back label fills the whole "=" column. It is created before the box and the " =" label,
    // and PlaceControls lowers it beneath them.
    c.equalBack = new QLabel(&Sheet());
    c.equalBack->setObjectName("L_GPRS_Equal2");
    c.equalBack->setAutoFillBackground(true);
    c.equal = MakeCheck(*this, Sheet(), "CB_GPRS_Equal", "=");
    shell::SetHelp(*c.equal, 1225);
    QObject::connect(c.equal, &QCheckBox::toggled, c.equal, [this] { CB_GPRS_EqualClick(); });
    c.equalLabel = new QLabel(" =", &Sheet());
    c.equalLabel->setObjectName("L_GPRS_Equal1");
    c.equalLabel->setAutoFillBackground(true);
    shell::SetHelp(*c.equalLabel, 1225);
    for (QLabel* label : {c.equalLabel, c.equalBack}) {
        label->setBuddy(c.equal);
    }
    // Only the back label is bound to the common label click; the " =" label gets its own press
    // watcher instead.
    shell::BindLabelClick(*c.equalBack);
    // The " =" label toggles the box before the common label click gives it the focus.
    c.equalLabel->installEventFilter(
        new PressWatcher(c.equalLabel, [this] { L_GPRS_Equal_Click(); }));

    // The control list, in its fixed order.
    for (int i = 0; i < kSims; ++i) {
        // Each SIM adds 7 entries: its group, then its three captions, then its three editors.
        c.list.push_back(c.sim[i]);
        for (const Row* row : {&c.apn[i], &c.login[i], &c.password[i]}) {
            c.list.push_back(row->caption);
        }
        for (const Row* row : {&c.apn[i], &c.login[i], &c.password[i]}) {
            c.list.push_back(row->editor);
        }
    }
    for (int i = 0; i < kSims; ++i) {
        // Each servers group is followed by its 18 server controls, grouped by kind: the three IP
        // radios, then the DNS radios, port labels, ports, IP edits and DNS edits.
        // kServers2First..kServers2Last depend on this order.
        c.list.push_back(c.servers[i]);
        const auto first = c.server.begin() + kServersPerSim * i;
        const auto last = first + kServersPerSim;
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->ipRadio);
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->dnsRadio);
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->portLabel);
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->port);
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->ipEdit);
        for (auto it = first; it != last; ++it)
            c.list.push_back(it->dnsEdit);
    }
    // The "=" controls close the list as entries 52..54, so the GPRS switch enables and disables
    // them too.
    c.list.insert(c.list.end(), {c.equal, c.equalLabel, c.equalBack});
}

void PageGPRS::PlaceControls() {
    GprsControls& c = *c_;
    // Two equal columns with the "=" column between them. Example: for a width of 844, half is
    // (844-44)/2 = 400, SIM 1 starts at kPageMargin and SIM 2 at kPageMargin + 444.
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    const int half = (width - kEqualColumn) / 2;
    const int columnLeft[kSims] = {kPageMargin, kPageMargin + half + kEqualColumn};

    int y = kGroupGap;
    const int captionWidth =
        c.activeCaption->fontMetrics().horizontalAdvance(c.activeCaption->text()) + kRowGap;
    c.activeCaption->setGeometry(kPageMargin + kGroupInnerLeft, y, captionWidth, kRowHeight);
    c.on->setGeometry(c.activeCaption->geometry().right() + kGroupInnerLeft, y, kRadioWidth,
                      kRowHeight);
    c.off->setGeometry(c.on->geometry().right() + kGroupInnerLeft, y, kRadioWidth, kRowHeight);
    const int noteLeft = c.off->geometry().right() + kGroupInnerLeft;
    c.unknownMode->setGeometry(noteLeft, y, kPageMargin + width - noteLeft, kRowHeight);
    y += kRowHeight + kGroupGap;

    // The caption column is measured on the SIM 1 rows only and used for both SIMs. The SIM 1
    // login and password captions end with a space that the SIM 2 captions lack.
    const int column = CaptionColumn({&c.apn[0], &c.login[0], &c.password[0]});
    const int editWidth = half - 2 * kGroupInnerLeft - column;
    int simHeight = 0;
    for (int i = 0; i < kSims; ++i) {
        int rowTop = kGroupInnerTop;
        for (const Row* row : {&c.apn[i], &c.login[i], &c.password[i]}) {
            row->editor->resize(editWidth, kRowHeight);
            rowTop += PlaceAligned(*row, kGroupInnerLeft, rowTop, column) + kRowGap;
        }
        // Both SIM groups hold the same rows, so the height from the last loop pass fits each of
        // them.
        simHeight = rowTop + kRowGap;
        c.sim[i]->setGeometry(columnLeft[i], y, half, simHeight);
    }
    y += simHeight + kGroupGap;

    const int boxWidth = half - 2 * kGroupInnerLeft;
    int serversHeight = 0;
    for (int i = 0; i < kSims; ++i) {
        int boxTop = kGroupInnerTop;
        for (int k = 0; k < kServersPerSim; ++k) {
            const int n = kServersPerSim * i + k;
            // PlaceServerEdits returns the height it used inside the box. The box adds
            // kGroupInnerTop above and kServerBoxInner below, and the next box starts one row gap
            // lower.
            const int used = PlaceServerEdits(c.server[n], kServerBoxInner, kGroupInnerTop,
                                              boxWidth - 2 * kServerBoxInner);
            const int boxHeight = kGroupInnerTop + used + kServerBoxInner;
            c.serverBox[n]->setGeometry(kGroupInnerLeft, boxTop, boxWidth, boxHeight);
            boxTop += boxHeight + kRowGap;
        }
        serversHeight = boxTop + kRowGap;
        c.servers[i]->setGeometry(columnLeft[i], y, half, serversHeight);
    }

    // The "=" column between the two server groups.
    const int equalLeft = kPageMargin + half;
    const int middle = y + serversHeight / 2;
    c.equalBack->setGeometry(equalLeft + 2, y + kGroupInnerTop, kEqualColumn - 4,
                             serversHeight - kGroupInnerTop);
    c.equalLabel->setGeometry(equalLeft + 2, middle - kRowHeight, kEqualColumn - 4, kRowHeight);
    c.equal->setGeometry(equalLeft + 6, middle, kEqualColumn - 8, kRowHeight);
    // Lowered so that the label and box above it stay visible and clickable.
    c.equalBack->lower();
}

void PageGPRS::Redraw_GPRS() {
    const model::T_ComDevice_Config& config = Host().Config();
    // Set before any setText or setChecked, so the handlers those signals reach return early. The
    // two updates are run once at the end instead.
    redrawing_ = true;
    for (int s = 1; s <= kSims; ++s) {
        const int i = s - 1;
        EditOf(c_->apn[i])
            .setText(shell::ToQString(files::DottedShown(config.ParamText(cmd::ga, s, 1))));
        EditOf(c_->login[i])
            .setText(shell::ToQString(files::DottedShown(config.ParamText(cmd::gl, s, 1))));
        EditOf(c_->password[i])
            .setText(shell::ToQString(files::DottedShown(config.ParamText(cmd::gp, s, 1))));
    }
    Redraw_GPRS_Server(1);
    Redraw_GPRS_Server(2);
    // Checked when the stored SIM 2 servers already match SIM 1, as rules::GPRS_ServersEqual
    // judges.
    c_->equal->setChecked(rules::GPRS_ServersEqual(config));
    // Only kGprsOn checks "on"; every other stored value, zero or unknown, checks "off".
    const int mode = config.ParamNum(cmd::sm, 0, 1);
    (mode == rules::kGprsOn ? c_->on : c_->off)->setChecked(true);
    // Example: a stored mode 5 shows "off", keeps 5 and shows the note with 5 in it. A stored
    // kGprsOn or 0 keeps nothing and hides the note.
    keptMode_ = mode == rules::kGprsOn || mode == 0 ? 0 : mode;
    c_->unknownMode->setText(
        QString("Режим %1 неизвестен программе и сохранится как прочитан").arg(keptMode_));
    c_->unknownMode->setVisible(keptMode_ != 0);
    // Cleared before the two calls. They then set which controls are enabled and, when "=" is
    // checked, copy the SIM 1 servers into SIM 2 in the configuration.
    redrawing_ = false;
    GPRS_EnableElements();
    GPRS_EqualElements();
}

void PageGPRS::Redraw_GPRS_Server(int s) {
    const model::T_ComDevice_Config& config = Host().Config();
    for (int k = 1; k <= kServersPerSim; ++k) {
        // Server k of SIM s is element 3*(s-1)+k-1; for example SIM 2, server 1 is element 3.
        ShowServer(c_->server[kServersPerSim * (s - 1) + k - 1], config.GprsServer(s, k),
                   config.GprsPort(s, k));
    }
}

void PageGPRS::UnLoad_GPRS() {
    model::T_ComDevice_Config& config = Host().Config();
    const bool on = c_->on->isChecked();
    // The switch is written only when no unknown mode is kept and the switch differs from the
    // stored value. A stored 0 with "off" checked, or kGprsOn with "on" checked, leaves the
    // configuration untouched, and a kept mode stays as it was read.
    if (keptMode_ == 0 && config.ParamNum(cmd::sm, 0, 1) != (on ? rules::kGprsOn : 0)) {
        config.SetParamFlag(cmd::sm, 0, 1, on);
    }
    for (int s = 1; s <= kSims; ++s) {
        const int i = s - 1;
        config.SetParamText(cmd::ga, s, 1,
                            DottedTextOf(EditOf(c_->apn[i]), config.ParamText(cmd::ga, s, 1)));
        config.SetParamText(cmd::gl, s, 1,
                            DottedTextOf(EditOf(c_->login[i]), config.ParamText(cmd::gl, s, 1)));
        config.SetParamText(cmd::gp, s, 1,
                            DottedTextOf(EditOf(c_->password[i]), config.ParamText(cmd::gp, s, 1)));
    }
    Unload_GPRS_Server(1);
    Unload_GPRS_Server(2);
}

void PageGPRS::Unload_GPRS_Server(int s) {
    model::T_ComDevice_Config& config = Host().Config();
    for (int k = 1; k <= kServersPerSim; ++k) {
        // ServerOf also receives the stored address. The address and port it returns replace the
        // stored ones for each of the three servers.
        const ServerValue value =
            ServerOf(c_->server[kServersPerSim * (s - 1) + k - 1], config.GprsServer(s, k));
        config.SetGprsServer(s, k, value.address);
        config.SetGprsPort(s, k, value.port);
    }
}

bool PageGPRS::Check_GPRS(bool) {
    const auto redraw = [this] { RedrawPorts(); };
    // All six servers are checked, those of SIM 2 included. The first AskPageFault that returns
    // false ends the check with false, before the common rules run.
    for (const ServerEdits& server : c_->server) {
        if (NameReadsAsAddress(server) &&
            !AskPageFault(
                Host(), Sheet(),
                rules::GprsDnsNameAsAddressFault(server.dnsEdit->objectName().toStdString()),
                redraw)) {
            return false;
        }
    }
    // Both checks get RedrawPorts as their redraw callback.
    return RunPageCheck(Host(), Sheet(), rules::GprsRules(), redraw);
}

// A default port changes nothing but ports: the rest stays as the user left it, a server chosen
// as a name but not yet named included.
void PageGPRS::RedrawPorts() {
    const model::T_ComDevice_Config& config = Host().Config();
    // Keeps Event_GPRS_PortChange from copying the SIM 1 ports over the SIM 2 ports while the
    // stored ports are shown.
    redrawing_ = true;
    for (int s = 1; s <= kSims; ++s) {
        for (int k = 1; k <= kServersPerSim; ++k) {
            c_->server[kServersPerSim * (s - 1) + k - 1].port->setText(
                QString::number(config.GprsPort(s, k)));
        }
    }
    redrawing_ = false;
}

// Only the first call after a kept mode hides the note. From then on UnLoad_GPRS compares and
// writes the switch.
void PageGPRS::ForgetKeptMode() {
    if (keptMode_ != 0) {
        keptMode_ = 0;
        c_->unknownMode->hide();
    }
}

bool PageGPRS::Equal() const {
    return c_->equal->isChecked();
}

// The switch decides every control in the list, the "=" controls included. The SIM 1 server edits
// then follow the switch, while the SIM 2 ones also need "=" unchecked.
void PageGPRS::GPRS_EnableElements() {
    const bool on = c_->on->isChecked();
    const bool equal = Equal();
    // Called on every redraw and every switch change, so the host always has the current switch
    // state.
    Host().Mode_LockNoIP_GPRS_Enable(on);
    for (QGroupBox* group : {c_->sim[0], c_->sim[1], c_->servers[0], c_->servers[1]}) {
        SetFontColour(*group, on ? kInUseColour : kOutOfUseColour);
    }
    for (QWidget* control : c_->list) {
        control->setEnabled(on);
    }
    for (int n = 1; n <= kServers; ++n) {
        EnableServerEdits(c_->server[n - 1], on && (n <= kServersPerSim || !equal));
    }
}

void PageGPRS::GPRS_EqualElements() {
    const bool off = c_->off->isChecked();
    const bool equal = Equal();
    // With GPRS off, the list stays as GPRS_EnableElements left it, all disabled. With GPRS on,
    // entries 33..51 (the SIM 2 server group and its controls) follow the "=" box.
    if (!off) {
        for (int i = kServers2First; i <= kServers2Last; ++i) {
            c_->list[i]->setEnabled(!equal);
        }
        SetFontColour(*c_->servers[1], equal ? kOutOfUseColour : kInUseColour);
    }
    for (int n = kServersPerSim + 1; n <= kServers; ++n) {
        EnableServerEdits(c_->server[n - 1], !equal && !off);
    }
    // The mirroring goes through the configuration. The SIM 1 controls are written into it, copied
    // to SIM 2 there, and the SIM 2 controls are redrawn from it. So the configuration changes at
    // once, not only at UnLoad_GPRS.
    if (equal) {
        model::T_ComDevice_Config& config = Host().Config();
        Unload_GPRS_Server(1);
        for (int k = 1; k <= kServersPerSim; ++k) {
            config.SetGprsServer(2, k, config.GprsServer(1, k));
            config.SetGprsPort(2, k, config.GprsPort(1, k));
        }
        Redraw_GPRS_Server(2);
    }
}

void PageGPRS::RB_GPRS_ActiveClick() {
    // Ignores the toggles that Redraw_GPRS causes; Redraw_GPRS runs the two updates itself
    // afterwards.
    if (redrawing_) {
        return;
    }
    ForgetKeptMode();
    GPRS_EnableElements();
    GPRS_EqualElements();
}

void PageGPRS::CB_GPRS_EqualClick() {
    if (redrawing_) {
        return;
    }
    GPRS_EqualElements();
}

void PageGPRS::L_GPRS_Equal_Click() {
    // toggle() emits toggled, so CB_GPRS_EqualClick applies the change before the common label
    // click runs.
    c_->equal->toggle();
    shell::Event_LabelClick(*c_->equalLabel);
}

void PageGPRS::Event_GPRS_ServerChange() {
    // Each setText below fires textChanged on a SIM 2 edit, which calls this method again;
    // mirroring_ ends that recursion. Whichever edit changed, all three servers are copied.
    if (redrawing_ || mirroring_ || !Equal()) {
        return;
    }
    mirroring_ = true;
    for (int k = 0; k < kServersPerSim; ++k) {
        const ServerEdits& from = c_->server[k];
        const ServerEdits& to = c_->server[k + kServersPerSim];
        to.ipEdit->setText(from.ipEdit->text());
        to.dnsEdit->setText(from.dnsEdit->text());
    }
    mirroring_ = false;
}

void PageGPRS::Event_GPRS_PortChange() {
    // Uses the same guards as Event_GPRS_ServerChange; any port change copies all three SIM 1
    // ports.
    if (redrawing_ || mirroring_ || !Equal()) {
        return;
    }
    mirroring_ = true;
    for (int k = 0; k < kServersPerSim; ++k) {
        c_->server[k + kServersPerSim].port->setText(c_->server[k].port->text());
    }
    mirroring_ = false;
}

void PageGPRS::RB_GPRS_IP_ServerClick(int n) {
    ServerRadioClick(n);
}

void PageGPRS::RB_GPRS_DNS_ServerClick(int n) {
    ServerRadioClick(n);
}

void PageGPRS::ServerRadioClick(int n) {
    const bool equal = Equal();
    const ServerEdits& server = c_->server[n - 1];
    // A SIM 2 server keeps its edits disabled while "=" is checked. Any other server has its edits
    // enabled after its radio switches.
    if (!equal || n <= kServersPerSim) {
        EnableServerEdits(server, true);
    }
    // A SIM 1 radio choice is copied to the same server of SIM 2, e.g. server 2 to server 5.
    // mirroring_ keeps the copy's own toggled signal from copying again.
    if (equal && n <= kServersPerSim && !redrawing_ && !mirroring_) {
        mirroring_ = true;
        const ServerEdits& copy = c_->server[n - 1 + kServersPerSim];
        (server.ipRadio->isChecked() ? copy.ipRadio : copy.dnsRadio)->setChecked(true);
        mirroring_ = false;
    }
}

}  // namespace zorvel::pages

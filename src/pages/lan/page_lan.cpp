/*
 * Builds, places, fills and stores the network page: the mode radios (off, Ethernet, Wi-Fi), an
 * Ethernet group with MAC, static or automatic address and DNS, a Wi-Fi group, and three server
 * panels. BuildControls makes the controls once and keeps them in LanControls. PlaceControls
 * positions them on each Create_LAN on a model with cmd::ie. Redraw_LAN copies the config into the
 * controls, then LAN_EnableElements sets what shows and what is enabled by the mode; radio toggles
 * go back through the same enable methods. UnLoad_LAN writes the controls back, keeping any stored
 * text whose shown form did not change.
 */
#include "pages/lan/page_lan.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <vector>

#include "files/server_address.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "model/current_model.h"
#include "pages/masked_edit.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_rows.h"
#include "pages/server_edits.h"
#include "pages/stored_text.h"
#include "rules/lan_rules.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

// Servers are numbered 1 to kLanServers, and the arrays below are indexed by k - 1.
constexpr int kLanServers = 3;

// The controls of the page, made by its first Create_LAN.
struct LanControls {
    QLabel* modeCaption = nullptr;
    QRadioButton* off = nullptr;
    QRadioButton* ethernet = nullptr;
    QRadioButton* wifi = nullptr;
    QGroupBox* offGroup = nullptr;
    QLabel* offLabel = nullptr;

    QGroupBox* ethernetGroup = nullptr;
    // Caption and editor pairs, placed together by PlaceAligned.
    Row ethMac, address, mask, gateway;
    QRadioButton* dhcp = nullptr;
    QRadioButton* staticIp = nullptr;
    QGroupBox* dnsGroup = nullptr;
    QRadioButton* dnsAuto = nullptr;
    QRadioButton* dnsManual = nullptr;
    QLineEdit* dns = nullptr;

    QGroupBox* wifiGroup = nullptr;
    Row wifiMac, wifiName, wifiPass;

    QGroupBox* servers = nullptr;
    std::array<QFrame*, kLanServers> serverPanel{};
    std::array<QLabel*, kLanServers> serverNumber{};
    std::array<ServerEdits, kLanServers> server;

    // The controls the mode enables.
    std::vector<QWidget*> list;
};

namespace {

constexpr int kIpEditWidth = 120;
constexpr int kMacEditWidth = 120;
constexpr int kWiFiLength = 32;
constexpr int kModeRadioWidth = 90;
// The margin inside each server panel.
constexpr int kPanelInner = 4;
// The width of a server's number label. That server's edits start to its right.
constexpr int kNumberWidth = 28;

// Redraw_LAN compares shown addresses with this text to choose static or DHCP, and manual or
// automatic DNS.
const char* const kZeroAddress = "000.000.000.000";

QRadioButton* MakeRadio(Page& page, QWidget& parent, const char* name, const char* text, int hint) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), &parent);
    radio->setObjectName(name);
    page.TrackFocus(*radio);
    shell::SetHelp(*radio, hint);
    return radio;
}

// Read-only: the page shows the MAC but never stores it.
QLineEdit* MakeMacEdit(QWidget& parent, const char* name) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->resize(kMacEditWidth, kRowHeight);
    edit->setReadOnly(true);
    return edit;
}

// Formats the stored MAC through files::FormatGroups with hex digits and '-' as the separator.
QString MacShown(const std::string& stored) {
    std::string shown = stored;
    files::FormatGroups(shown, files::kHexDigits, '-', '0', 4, -12, true);
    return shell::ToQString(shown);
}

// An address as stored: kept while its edit still shows it.
std::string IpOf(const QLineEdit& edit, const std::string& stored) {
    const std::string text = shell::ToCp1251(edit.text());
    // If the edit still shows IpShown(stored), the stored form is returned unchanged, so a stored
    // text that differs from its shown form is not rewritten by a mere redraw and unload.
    // Otherwise the typed text is converted by IpStored.
    return text == files::IpShown(stored) ? stored : files::IpStored(text);
}

// The address of a setting left to the network: 000,000,000,000, or any stored form of it.
std::string ZeroIpOf(const std::string& stored) {
    // A stored zero address is kept in whatever form it has. Otherwise the result is what IpStored
    // makes of an empty field.
    return files::IpIsZero(stored) ? stored : files::IpStored("");
}

}  // namespace

PageLAN::PageLAN(PageHost& host) : Page(host, PageId::LAN, "Tab_LAN", "Ethernet", LanHints()) {}

PageLAN::~PageLAN() = default;

void PageLAN::Create_LAN() {
    // Built before the model check, so the controls exist on every model.
    BuildControls();
    ShowTabByModel();
    if (!ModelHas(cmd::ie)) {
        return;
    }
    PlaceControls();
    // The Wi-Fi radio and the off radio's hint depend on cmd::mb.
    const bool hasWiFi = ModelHas(cmd::mb);
    shell::SetHelp(Sheet(), 1300);
    shell::SetHelp(*c_->off, hasWiFi ? 1301 : 1302);
    const std::string_view caption = rules::LanCaption(model::CurrentModel());
    // Takes the size from the string_view instead of reading up to a null.
    const QString shown = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    Host().SetTabCaption(Sheet(), shown);
    c_->modeCaption->setText(shown + ":");
    c_->wifi->setVisible(hasWiFi);
}

// Makes the controls once: every model with the network places them anew, and without it the
// page is neither shown nor drawn, so they stay as they are.
void PageLAN::BuildControls() {
    // A non-null pointer means the controls were built on an earlier call.
    if (c_) {
        return;
    }
    c_ = std::make_unique<LanControls>();
    LanControls& c = *c_;
    QWidget& sheet = Sheet();
    c.modeCaption = new QLabel(&sheet);
    c.modeCaption->setObjectName("L_LAN_Mode");
    c.off = MakeRadio(*this, sheet, "RB_LAN_OFF", "Выкл.", 1302);
    c.ethernet = MakeRadio(*this, sheet, "RB_LAN_ETH", "Ethernet", 1303);
    c.wifi = MakeRadio(*this, sheet, "RB_LAN_WIFI", "Wi-Fi", 1304);
    for (QRadioButton* radio : {c.off, c.ethernet, c.wifi}) {
        // toggled fires for the button turning off and for the one turning on, so each switch runs
        // the handler twice. The handler reads only the current state. The radio as context object
        // drops the connection when the radio is destroyed.
        QObject::connect(radio, &QRadioButton::toggled, radio, [this] { RB_LAN_ActiveClick(); });
    }
    c.offGroup = MakeGroup(sheet, "GB_LAN_OFF", "", 1300);
    c.offLabel = new QLabel("Локальная сеть не используется", c.offGroup);
    c.offLabel->setObjectName("L_LAN_OFF");
    c.offLabel->setAlignment(Qt::AlignCenter);

    c.ethernetGroup = MakeGroup(sheet, "GB_LAN_Ethernet", "Параметры Ethernet-подключения:", 1310);
    QWidget& eth = *c.ethernetGroup;
    c.ethMac = MakeRow(*this, *MakeMacEdit(eth, "E_LAN_Eth_MAC"), "МАС-адрес:");
    SetRowHelp(c.ethMac, 1305);
    c.dhcp = MakeRadio(*this, eth, "RB_LAN_DHCP", "получить IP-адрес автоматически", 1311);
    c.staticIp =
        MakeRadio(*this, eth, "RB_LAN_StaticIP", "Использовать адрес, маску сети и шлюз", 1312);
    for (QRadioButton* radio : {c.dhcp, c.staticIp}) {
        QObject::connect(radio, &QRadioButton::toggled, radio, [this] { RB_LAN_DHCP_Click(); });
    }
    c.address = MakeRow(*this, *MakeIpEdit(eth, "E_LAN_IP", kIpEditWidth), "IP-адрес");
    c.mask = MakeRow(*this, *MakeIpEdit(eth, "E_LAN_Mask", kIpEditWidth), "Маска подсети");
    c.gateway = MakeRow(*this, *MakeIpEdit(eth, "E_LAN_GateWay", kIpEditWidth), "Шлюз сети");
    SetRowHelp(c.address, 1313);
    SetRowHelp(c.mask, 1314);
    SetRowHelp(c.gateway, 1315);
    c.dnsGroup = MakeGroup(eth, "GB_LAN_DNS", "Параметры DNS-сервера:", 1320);
    c.dnsAuto = MakeRadio(*this, *c.dnsGroup, "RB_LAN_DNS_Auto",
                          "Получить адрес DNS-сервера автоматически", 1321);
    c.dnsManual =
        MakeRadio(*this, *c.dnsGroup, "RB_LAN_DNS_Manual", "Использовать DNS-сервер", 1322);
    for (QRadioButton* radio : {c.dnsAuto, c.dnsManual}) {
        QObject::connect(radio, &QRadioButton::toggled, radio, [this] { RB_LAN_DNS_Click(); });
    }
    // The DNS edit is not a Row, so focus tracking and its hint are set directly.
    c.dns = MakeIpEdit(*c.dnsGroup, "E_LAN_DNS", kIpEditWidth);
    TrackFocus(*c.dns);
    shell::SetHelp(*c.dns, 1323);

    c.wifiGroup = MakeGroup(sheet, "GB_LAN_WiFi", "Параметры Wi-Fi-подключения:", 1300);
    QWidget& wifi = *c.wifiGroup;
    c.wifiMac = MakeRow(*this, *MakeMacEdit(wifi, "E_LAN_WiFi_MAC"), "МАС-адрес:");
    c.wifiName = MakeRow(
        *this, *MakeEdit(wifi, "E_LAN_WiFi_Name", 0, kWiFiLength, InputFilter::LineText), "SSID");
    c.wifiPass = MakeRow(
        *this, MakeMaskedEdit(wifi, "E_LAN_WiFi_Pass", 0, kWiFiLength, InputFilter::LineText),
        "Пароль");
    SetRowHelp(c.wifiMac, 1306);
    SetRowHelp(c.wifiName, 1330);
    SetRowHelp(c.wifiPass, 1331);

    c.servers = MakeGroup(sheet, "GB_LAN_Servers", "Параметры серверов приема сообщений:", 1340);
    for (int k = 1; k <= kLanServers; ++k) {
        auto* panel = new QFrame(c.servers);
        panel->setObjectName(QString("Panel_LAN_Server%1").arg(k));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        shell::SetHelp(*panel, 1341);
        c.serverPanel[k - 1] = panel;
        auto* number = new QLabel(QString("№%1").arg(k), panel);
        number->setObjectName(QString("L_LAN_Server_%1").arg(k));
        shell::SetHelp(*number, 1341);
        c.serverNumber[k - 1] = number;
        ServerEdits& server = c.server[k - 1];
        // Each panel gets its own set of server edits, built with "LAN" and the server number k.
        server = MakeServerEdits(*this, *panel, "LAN", k);
        SetServerHelp(server, 1342, 1343, 1344);
        for (QRadioButton* radio : {server.ipRadio, server.dnsRadio}) {
            QObject::connect(radio, &QRadioButton::toggled, radio,
                             [this, k] { RB_LAN_IP_DNS_ServerClick(k); });
        }
    }

    for (QGroupBox* group : {c.ethernetGroup, c.servers, c.wifiGroup, c.offGroup}) {
        c.list.push_back(group);
        // findChildren searches all levels by default, so nested widgets, such as the DNS group
        // and its radios, are in the list too.
        for (QWidget* child : group->findChildren<QWidget*>()) {
            c.list.push_back(child);
        }
    }
}

void PageLAN::PlaceControls() {
    LanControls& c = *c_;
    // Splits the sheet into two columns. For example, with a client width of 700, a margin of 8
    // and a gap of 10, width is 684, half is 337, and the right column starts at 8 + 337 + 10 =
    // 355.
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    const int half = (width - kGroupGap) / 2;
    const int rightLeft = kPageMargin + half + kGroupGap;

    int y = kGroupGap;
    // The caption is measured on "Ethernet:" whatever caption Create_LAN later sets.
    const int captionWidth = c.modeCaption->fontMetrics().horizontalAdvance("Ethernet:") + kRowGap;
    c.modeCaption->setGeometry(kPageMargin + kGroupInnerLeft, y + 4, captionWidth, kRowHeight);
    int x = c.modeCaption->geometry().right() + kGroupInnerLeft;
    for (QRadioButton* radio : {c.off, c.ethernet, c.wifi}) {
        radio->setGeometry(x, y + 4, kModeRadioWidth, kRowHeight);
        x += kModeRadioWidth;
    }
    const int bandHeight = kRowHeight + 10;
    // The off label shares the mode radios' band, in the right column.
    c.offGroup->setGeometry(rightLeft, y - 2, half, bandHeight);
    c.offLabel->setGeometry(0, 0, half, bandHeight);
    y += bandHeight + kGroupGap;

    // Ethernet and Wi-Fi share the left column; only one of them shows at a time.
    const int inner = half - 2 * kGroupInnerLeft;
    const int column = CaptionColumn({&c.ethMac, &c.address, &c.mask, &c.gateway});
    int rowTop = kGroupInnerTop;
    rowTop += PlaceAligned(c.ethMac, kGroupInnerLeft, rowTop, column) + kRowGap;
    for (QRadioButton* radio : {c.dhcp, c.staticIp}) {
        radio->setGeometry(kGroupInnerLeft, rowTop, inner, kRowHeight);
        rowTop += kRowHeight + kRowGap;
    }
    for (const Row* row : {&c.address, &c.mask, &c.gateway}) {
        // The address rows are indented twice, under the radios that enable them.
        rowTop += PlaceAligned(*row, kGroupInnerLeft + kGroupInnerLeft, rowTop, column) + kRowGap;
    }
    int dnsTop = kGroupInnerTop;
    const int dnsInner = inner - 2 * kGroupInnerLeft;
    for (QRadioButton* radio : {c.dnsAuto, c.dnsManual}) {
        radio->setGeometry(kGroupInnerLeft, dnsTop, dnsInner, kRowHeight);
        dnsTop += kRowHeight + kRowGap;
    }
    // The DNS edit lines up with the address editors' caption column.
    c.dns->move(kGroupInnerLeft + kGroupInnerLeft + column, dnsTop);
    dnsTop += kRowHeight + 2 * kRowGap;
    // The DNS group's height is the running top of its last control.
    c.dnsGroup->setGeometry(kGroupInnerLeft, rowTop, inner, dnsTop);
    rowTop += dnsTop + kRowGap;
    c.ethernetGroup->setGeometry(kPageMargin, y, half, rowTop);

    const int wifiColumn = CaptionColumn({&c.wifiMac, &c.wifiName, &c.wifiPass});
    int wifiTop = kGroupInnerTop;
    for (const Row* row : {&c.wifiMac, &c.wifiName, &c.wifiPass}) {
        // The MAC editor keeps its fixed width. The SSID and password editors stretch to fill the
        // group.
        if (row != &c.wifiMac) {
            row->editor->resize(inner - wifiColumn, kRowHeight);
        }
        wifiTop += PlaceAligned(*row, kGroupInnerLeft, wifiTop, wifiColumn) + kRowGap;
    }
    // Placed in the same spot as the Ethernet group; LAN_EnableElements shows only one of them.
    c.wifiGroup->setGeometry(kPageMargin, y, half, wifiTop + kRowGap);

    const int panelWidth = half - 2 * kGroupInnerLeft;
    int panelTop = kGroupInnerTop;
    for (int k = 0; k < kLanServers; ++k) {
        c.serverNumber[k]->setGeometry(kPanelInner, kPanelInner, kNumberWidth, kRowHeight);
        // Each panel's height comes from what PlaceServerEdits used, so the panels stack without
        // overlapping.
        const int used = PlaceServerEdits(c.server[k], kPanelInner + kNumberWidth, kPanelInner,
                                          panelWidth - kNumberWidth - 2 * kPanelInner);
        const int panelHeight = used + 2 * kPanelInner;
        c.serverPanel[k]->setGeometry(kGroupInnerLeft, panelTop, panelWidth, panelHeight);
        panelTop += panelHeight + kRowGap;
    }
    c.servers->setGeometry(rightLeft, y, half, panelTop + kRowGap);
}

void PageLAN::Redraw_LAN() {
    const model::T_ComDevice_Config& config = Host().Config();
    // Any stored number other than Ethernet or Wi-Fi shows the page as off.
    switch (config.ParamNum(cmd::ie, 0, 1)) {
        case rules::kLanEthernet:
            c_->ethernet->setChecked(true);
            break;
        case rules::kLanWiFi:
            c_->wifi->setChecked(true);
            break;
        default:
            c_->off->setChecked(true);
            break;
    }
    EditOf(c_->ethMac).setText(MacShown(config.ParamText(cmd::ma, 0, 1)));
    EditOf(c_->wifiMac).setText(MacShown(config.ParamText(cmd::mb, 0, 1)));

    bool isStatic = false;
    const struct {
        const Row& row;
        int index;
    } addresses[] = {{c_->address, 1}, {c_->mask, 3}, {c_->gateway, 2}};
    for (const auto& a : addresses) {
        const QString shown =
            shell::ToQString(files::IpShown(config.ParamText(cmd::ip, a.index, 1)));
        EditOf(a.row).setText(shown);
        // One address shown as anything but zero is enough to select a static address. Three zeros
        // select DHCP.
        isStatic = isStatic || shown != kZeroAddress;
    }
    (isStatic ? c_->staticIp : c_->dhcp)->setChecked(true);
    // Checking a radio emits toggled and runs RB_LAN_DHCP_Click. This direct call sets the rows as
    // well.
    LAN_DHCP_Disable(isStatic);

    c_->dns->setText(shell::ToQString(files::IpShown(config.ParamText(cmd::ip, 4, 1))));
    const bool manual = c_->dns->text() != kZeroAddress;
    (manual ? c_->dnsManual : c_->dnsAuto)->setChecked(true);
    LAN_DNS_Auto_Disable(manual);

    EditOf(c_->wifiName).setText(shell::ToQString(config.ParamText(cmd::ws, 0, 1)));
    EditOf(c_->wifiPass).setText(shell::ToQString(config.ParamText(cmd::wk, 0, 1)));
    for (int k = 1; k <= kLanServers; ++k) {
        ShowServer(c_->server[k - 1], config.ThirdServer(k), config.ThirdServerPort(k));
    }
    // Runs last, so when the mode is off, disabling the whole list overrides the row enabling done
    // above.
    LAN_EnableElements();
}

void PageLAN::UnLoad_LAN() {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetParamNum(cmd::ie, 0, 1, Mode());
    // With DHCP every address is stored as zero, keeping any zero form already stored.
    const bool dhcp = c_->dhcp->isChecked();
    const struct {
        const Row& row;
        int index;
    } addresses[] = {{c_->address, 1}, {c_->mask, 3}, {c_->gateway, 2}};
    for (const auto& a : addresses) {
        const std::string stored = config.ParamText(cmd::ip, a.index, 1);
        config.SetParamText(cmd::ip, a.index, 1,
                            dhcp ? ZeroIpOf(stored) : IpOf(EditOf(a.row), stored));
    }
    const std::string dns = config.ParamText(cmd::ip, 4, 1);
    config.SetParamText(cmd::ip, 4, 1,
                        c_->dnsAuto->isChecked() ? ZeroIpOf(dns) : IpOf(*c_->dns, dns));
    // LineTextOf gets the stored text along with the edit.
    config.SetParamText(cmd::ws, 0, 1,
                        LineTextOf(EditOf(c_->wifiName), config.ParamText(cmd::ws, 0, 1)));
    config.SetParamText(cmd::wk, 0, 1,
                        LineTextOf(EditOf(c_->wifiPass), config.ParamText(cmd::wk, 0, 1)));
    for (int k = 1; k <= kLanServers; ++k) {
        // The stored address is passed in along with the edits.
        const ServerValue value = ServerOf(c_->server[k - 1], config.ThirdServer(k));
        config.SetThirdServer(k, value.address);
        config.SetThirdServerPort(k, value.port);
    }
}

bool PageLAN::Check_LAN(bool) {
    const auto redraw = [this] { Redraw_LAN(); };
    // For each server whose name reads as an address, the user is asked first. A refusal returns
    // false before the page rules run.
    for (const ServerEdits& server : c_->server) {
        if (NameReadsAsAddress(server) &&
            !AskPageFault(
                Host(), Sheet(),
                rules::LanDnsNameAsAddressFault(server.dnsEdit->objectName().toStdString()),
                redraw)) {
            return false;
        }
    }
    return RunPageCheck(Host(), Sheet(), rules::LanRules(), redraw);
}

int PageLAN::Mode() const {
    // Wi-Fi is tested first. With no radio checked, the mode is off.
    if (c_->wifi->isChecked()) {
        return rules::kLanWiFi;
    }
    return c_->ethernet->isChecked() ? rules::kLanEthernet : rules::kLanOff;
}

void PageLAN::LAN_EnableElements() {
    const int mode = Mode();
    const bool on = mode != rules::kLanOff;
    for (QWidget* control : c_->list) {
        // Enables or disables every control in the list, which later steps then refine.
        control->setEnabled(on);
    }
    c_->offGroup->setVisible(!on);
    // The Ethernet group also shows when the mode is off, disabled, next to the off label.
    c_->ethernetGroup->setVisible(mode != rules::kLanWiFi);
    c_->wifiGroup->setVisible(mode == rules::kLanWiFi);
    Host().Mode_LockNoIP_LAN_Enable(on);
    const auto colour = [](bool inUse) { return inUse ? kInUseColour : kOutOfUseColour; };
    SetFontColour(*c_->ethernetGroup, colour(mode == rules::kLanEthernet));
    SetFontColour(*c_->wifiGroup, colour(mode == rules::kLanWiFi));
    SetFontColour(*c_->dnsGroup, colour(mode == rules::kLanEthernet));
    SetFontColour(*c_->servers, colour(on));
    // The loop above enabled the address rows and the DNS edit outright, so their own radios are
    // applied again.
    if (on) {
        LAN_DHCP_Disable(c_->staticIp->isChecked());
        LAN_DNS_Auto_Disable(c_->dnsManual->isChecked());
    }
    for (const ServerEdits& server : c_->server) {
        EnableServerEdits(server, on);
    }
}

void PageLAN::LAN_DHCP_Disable(bool isStatic) {
    for (const Row* row : {&c_->address, &c_->mask, &c_->gateway}) {
        SetRowEnabled(*row, isStatic);
    }
}

void PageLAN::LAN_DNS_Auto_Disable(bool manual) {
    c_->dns->setEnabled(manual);
}

void PageLAN::RB_LAN_ActiveClick() {
    LAN_EnableElements();
}

void PageLAN::RB_LAN_DHCP_Click() {
    // The address rows are enabled whenever DHCP is not checked.
    LAN_DHCP_Disable(!c_->dhcp->isChecked());
}

void PageLAN::RB_LAN_DNS_Click() {
    LAN_DNS_Auto_Disable(!c_->dnsAuto->isChecked());
}

void PageLAN::RB_LAN_IP_DNS_ServerClick(int k) {
    // Passes true, since the radios take clicks only while the network is on and the list is
    // enabled.
    EnableServerEdits(c_->server[k - 1], true);
}

}  // namespace zorvel::pages

/*
 * Builds, lays out, fills and reads back the six controls of one server: a radio pair that picks
 * between an IP address edit and a DNS name edit, and a port edit with its label. MakeServerEdits
 * creates them all inside one box and registers the five input controls with the page's focus
 * tracking. PlaceServerEdits sets their geometry in two rows. ShowServer fills them from a stored
 * address string. ServerOf reads them back and returns the stored string untouched when the radio
 * and both edits still show exactly what ShowServer put there. EnableServerEdits and
 * NameReadsAsAddress both depend on which radio is checked.
 */
#include "pages/server_edits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include "files/server_address.h"
#include "pages/page.h"
#include "pages/page_geometry.h"
#include "pages/page_rows.h"
#include "rules/server_rules.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/ip_address_input.h"
#include "shell/qt_text.h"

namespace zorvel::pages {
namespace {

constexpr int kRadioWidth = 50;
constexpr int kIpEditWidth = 120;
constexpr int kPortEditWidth = 50;
constexpr int kPortDigits = 5;
constexpr int kDnsLength = 255;

// The number is added by a second arg call so it follows what with no separator, e.g. ("RB",
// "GPRS", "IP_Server", 1) gives "RB_GPRS_IP_Server1".
QString Name(const char* kind, const char* pageName, const char* what, int n) {
    return QString("%1_%2_%3%4").arg(kind, pageName, what).arg(n);
}

QRadioButton* MakeRadio(Page& page, QWidget& box, const QString& name, const char* text) {
    auto* radio = new QRadioButton(text, &box);
    radio->setObjectName(name);
    page.TrackFocus(*radio);
    return radio;
}

// The texts the controls show for a stored server.
struct ServerView {
    // True selects the IP radio and false selects the DNS radio.
    bool ip;
    QString ipText;
    QString dnsText;

    // Comparing all three fields lets ServerOf notice a change to the radio or to either edit,
    // including the edit whose radio is not checked.
    friend bool operator==(const ServerView&, const ServerView&) = default;
};

// Any address that IsServerIp rejects is treated as a name: its DNS text comes from DottedShown,
// and the IP edit shows whatever IpShown gives for an empty address.
ServerView ViewOf(const std::string& address) {
    if (files::IsServerIp(address)) {
        return {true, shell::ToQString(files::IpShown(address)), {}};
    }
    return {false, shell::ToQString(files::IpShown("")),
            shell::ToQString(files::DottedShown(address))};
}

}  // namespace

void SetFontColour(QWidget& group, const QColor& colour) {
    // Only the WindowText role is replaced on a copy of the palette; every other role keeps its
    // current value.
    QPalette palette = group.palette();
    palette.setColor(QPalette::WindowText, colour);
    group.setPalette(palette);
}

QLineEdit* MakeIpEdit(QWidget& parent, const char* name, int width) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    // The height is always kRowHeight; only the width is up to the caller.
    edit->resize(width, kRowHeight);
    shell::BindIpAddressInput(*edit);
    return edit;
}

ServerEdits MakeServerEdits(Page& page, QWidget& box, const char* pageName, int n) {
    ServerEdits server;
    server.ipRadio = MakeRadio(page, box, Name("RB", pageName, "IP_Server", n), "IP");
    server.dnsRadio = MakeRadio(page, box, Name("RB", pageName, "DNS_Server", n), "DNS");
    server.ipEdit =
        MakeIpEdit(box, Name("E", pageName, "IP_Server", n).toUtf8().constData(), kIpEditWidth);
    server.dnsEdit = MakeEdit(box, Name("E", pageName, "DNS_Server", n).toUtf8().constData(),
                              kIpEditWidth, kDnsLength, shell::InputFilter::DottedText);
    server.port = MakeEdit(box, Name("E", pageName, "Port", n).toUtf8().constData(), kPortEditWidth,
                           kPortDigits, shell::InputFilter::Digital);
    // The radios were registered in MakeRadio; this adds the three edits, so all five input
    // controls are tracked and the label is not.
    for (QLineEdit* edit : {server.ipEdit, server.dnsEdit, server.port}) {
        page.TrackFocus(*edit);
    }
    server.portLabel = new QLabel("UDP-порт", &box);
    server.portLabel->setObjectName(Name("L", pageName, "Port", n));
    // The buddy ties the label to the port edit, which BindLabelClick presumably uses when the
    // label is clicked.
    server.portLabel->setBuddy(server.port);
    shell::BindLabelClick(*server.portLabel);
    return server;
}

// The port is placed before its label because the label's x is read from port->x(). For example,
// with left 10 and width 400, the port spans 360..410 and the IP edit spans 60..180. The label
// ends at 360, and its width is its text advance plus kRowGap.
int PlaceServerEdits(const ServerEdits& server, int left, int top, int width) {
    const int labelWidth =
        server.portLabel->fontMetrics().horizontalAdvance(server.portLabel->text()) + kRowGap;
    server.ipRadio->setGeometry(left, top, kRadioWidth, kRowHeight);
    server.ipEdit->setGeometry(left + kRadioWidth, top, kIpEditWidth, kRowHeight);
    server.port->setGeometry(left + width - kPortEditWidth, top, kPortEditWidth, kRowHeight);
    server.portLabel->setGeometry(server.port->x() - labelWidth, top, labelWidth, kRowHeight);
    const int second = top + kRowHeight + kRowGap;
    server.dnsRadio->setGeometry(left, second, kRadioWidth, kRowHeight);
    // The DNS edit fills every pixel right of the radio, so it is wider than the IP edit.
    server.dnsEdit->setGeometry(left + kRadioWidth, second, width - kRadioWidth, kRowHeight);
    return 2 * kRowHeight + kRowGap;
}

// Each radio shares the hint of its edit, and the port label shares the port's hint.
void SetServerHelp(const ServerEdits& server, int ipHint, int dnsHint, int portHint) {
    shell::SetHelp(*server.ipRadio, ipHint);
    shell::SetHelp(*server.ipEdit, ipHint);
    shell::SetHelp(*server.dnsRadio, dnsHint);
    shell::SetHelp(*server.dnsEdit, dnsHint);
    shell::SetHelp(*server.port, portHint);
    shell::SetHelp(*server.portLabel, portHint);
}

void ShowServer(const ServerEdits& server, const std::string& address, int port) {
    const ServerView view = ViewOf(address);
    (view.ip ? server.ipRadio : server.dnsRadio)->setChecked(true);
    // Both edits are always set, including the one not selected, so that the equality test in
    // ServerOf sees the same texts when nothing was touched.
    server.ipEdit->setText(view.ipText);
    server.dnsEdit->setText(view.dnsText);
    server.port->setText(QString::number(port));
}

ServerValue ServerOf(const ServerEdits& server, const std::string& storedAddress) {
    ServerValue value;
    const ServerView shown{server.ipRadio->isChecked(), server.ipEdit->text(),
                           server.dnsEdit->text()};
    // An untouched view returns the stored string as is, so it is never re-encoded through
    // IpStored or DnsStored. Typing and then restoring the same text also counts as untouched.
    if (shown == ViewOf(storedAddress)) {
        value.address = storedAddress;
    } else if (shown.ip) {
        // Only the edit whose radio is checked is read; it is converted to CP1251 before going to
        // the stored form.
        value.address = files::IpStored(shell::ToCp1251(shown.ipText));
    } else {
        value.address = files::DnsStored(shell::ToCp1251(shown.dnsText));
    }
    value.port = NumberOr(*server.port, 0);
    return value;
}

bool NameReadsAsAddress(const ServerEdits& server) {
    // A disabled DNS edit never counts, even with its radio checked, so the whole server is
    // skipped when EnableServerEdits turned it off.
    return server.dnsRadio->isChecked() && server.dnsEdit->isEnabled() &&
           rules::DnsNameReadsAsAddress(shell::ToCp1251(server.dnsEdit->text()));
}

void EnableServerEdits(const ServerEdits& server, bool on) {
    // When on is false both edits are disabled. The radios are never disabled here, so this must
    // be called again after a radio toggles to keep the edits in step.
    server.ipEdit->setEnabled(on && server.ipRadio->isChecked());
    server.dnsEdit->setEnabled(on && server.dnsRadio->isChecked());
}

}  // namespace zorvel::pages

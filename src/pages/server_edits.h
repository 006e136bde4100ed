#pragma once

#include <QColor>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls of one console server, shared by the GPRS and Ethernet pages: the address as an
// IP address or a DNS name, chosen by a radio pair, and the UDP port.
namespace zorvel::pages {

class Page;

// Group titles in use and out of use.
inline const QColor kInUseColour{0x80, 0x00, 0x00};
inline const QColor kOutOfUseColour{0x80, 0x80, 0x80};
// The colour of a group's texts, its children's included.
void SetFontColour(QWidget& group, const QColor& colour);

struct ServerEdits {
    QRadioButton* ipRadio = nullptr;
    QRadioButton* dnsRadio = nullptr;
    QLineEdit* ipEdit = nullptr;
    QLineEdit* dnsEdit = nullptr;
    QLineEdit* port = nullptr;
    QLabel* portLabel = nullptr;
};

// A line editor for an IP address: four groups of three digits joined by ".".
QLineEdit* MakeIpEdit(QWidget& parent, const char* name, int width);

// The controls of server n in box, named after the page ("GPRS": RB_GPRS_IP_Server1,
// RB_GPRS_DNS_Server1, E_GPRS_IP_Server1, E_GPRS_DNS_Server1, E_GPRS_Port1, L_GPRS_Port1).
ServerEdits MakeServerEdits(Page& page, QWidget& box, const char* pageName, int n);

// Places the controls across width: the IP radio and edit with the port at the right, the DNS
// radio and edit below; the height used.
int PlaceServerEdits(const ServerEdits& server, int left, int top, int width);

void SetServerHelp(const ServerEdits& server, int ipHint, int dnsHint, int portHint);

// Shows a stored server: an IP address in the IP edit with the DNS edit empty, a name in the DNS
// edit with the IP edit at 000.000.000.000.
void ShowServer(const ServerEdits& server, const std::string& address, int port);

// The address and port (0 when empty) the controls give. Address controls that still show the
// stored address give it back as it is stored.
struct ServerValue {
    std::string address;
    int port = 0;
};
ServerValue ServerOf(const ServerEdits& server, const std::string& storedAddress);

// The server is named in its DNS edit, in use, with a name typed as an IP address: stored, it
// would read back as that address.
bool NameReadsAsAddress(const ServerEdits& server);

// Each address edit is enabled when on and its radio is checked.
void EnableServerEdits(const ServerEdits& server, bool on);

}  // namespace zorvel::pages

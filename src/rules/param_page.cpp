#include "rules/param_page.h"

#include <array>

#include "model/commands.h"
#include "model/parameter_schema.h"

namespace zorvel::rules {
namespace {

using P = PageId;

// Commands from `first` up to the next entry's first belong to the page.
struct CommandRange {
    std::uint8_t first;
    PageId page;
};

// `gs` 1..6 are the GPRS servers of the two SIM cards, 7..9 the servers of the local network.
constexpr int kThirdServerFirstIndex = 7;

constexpr std::array kRanges{
    CommandRange{0, P::Common},   // header, version, file keys, password, name, phones
    CommandRange{8, P::Mode},     // SIM cards
    CommandRange{11, P::Common},  // balance control
    CommandRange{13, P::Mode},    // guard and general modes
    CommandRange{19, P::Indic},   // duty message
    CommandRange{20, P::Mode},    // antenna, panic button, converter
    CommandRange{24, P::Indic},   // buzzer, siren, indicators, SNMP
    CommandRange{39, P::Shleifs}, CommandRange{43, P::Parts},  // exit delays
    CommandRange{44, P::Shleifs}, CommandRange{57, P::Rele},  CommandRange{62, P::Keys},
    CommandRange{66, P::SMS},     CommandRange{68, P::SMSK},  CommandRange{69, P::SMS},
    CommandRange{72, P::Mode},  // SMS control
    CommandRange{73, P::GSM},     CommandRange{76, P::PK4},   CommandRange{80, P::GPRS},
    CommandRange{85, P::LAN},     CommandRange{91, P::EXT},
};

}  // namespace

PageId PageOfCommand(std::uint8_t cmd, int index, model::ModelNumber model) {
    if (cmd == model::cmd::xo) {
        const int row = model::FindParam(cmd, model);
        const bool perPartition =
            row >= 0 && model::ParamRow(row).IndexMin != model::ParamRow(row).IndexMax;
        return perPartition ? P::Parts : P::Shleifs;
    }
    if (cmd == model::cmd::gs && index >= kThirdServerFirstIndex) {
        return P::LAN;
    }
    PageId page = P::Common;
    for (const CommandRange& range : kRanges) {
        if (cmd >= range.first) {
            page = range.page;
        }
    }
    return page;
}

}  // namespace zorvel::rules

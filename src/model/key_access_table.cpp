/*
 * Lists the access entry of each command that has accessors. At compile time it builds a table
 * indexed by command number, so FindKeyAccess is a bounds check plus one array read. Small
 * constexpr helpers fill only the fields a pattern needs and leave the rest at the KeyAccess
 * defaults. Entries that need several fields use designated initialisers directly.
 */
#include <array>

#include "model/commands.h"
#include "model/key_access.h"

namespace zorvel::model {
namespace {

using enum IndexForm;
using enum WriteRule;

// All defaults: a single instance, and any write is accepted.
constexpr KeyAccess Plain(std::uint8_t c) {
    return {.cmd = c};
}
constexpr KeyAccess Guarded(std::uint8_t c, WriteRule r) {
    return {.cmd = c, .rule = r};
}
constexpr KeyAccess Only(std::uint8_t c, std::int32_t low, std::int32_t high) {
    return {.cmd = c, .rule = Within, .low = low, .high = high};
}
// A flag key whose readers report true only for the value 1.
constexpr KeyAccess OnOff(std::uint8_t c) {
    return {.cmd = c, .onlyOneIsOn = true};
}
// Positions always start at 1: Positions(cmd::sn, 9) admits positions 1..9.
constexpr KeyAccess Positions(std::uint8_t c, std::int16_t last) {
    return {.cmd = c, .form = Position, .first = 1, .last = last};
}
// For index forms whose bounds come from the model's schema or counts, so no first..last is given.
constexpr KeyAccess Indexed(std::uint8_t c, IndexForm form) {
    return {.cmd = c, .form = form};
}

// Keys not listed have no accessors.
constexpr KeyAccess kKeyAccess[] = {
    Plain(cmd::Zorvel),
    Guarded(cmd::vc, ReadOnly),
    Positions(cmd::ks, 2),
    Plain(cmd::password),
    Plain(cmd::oa),
    Positions(cmd::ph, 2),
    Only(cmd::cm, 1, 2),
    Plain(cmd::ms),
    Plain(cmd::ca),
    Positions(cmd::cb, 2),
    Positions(cmd::ct, 2),
    Plain(cmd::ci),
    Plain(cmd::lf),
    Plain(cmd::es),
    Guarded(cmd::mc, WithinLimits),
    Only(cmd::pr, 0, 1),
    Plain(cmd::al),
    Plain(cmd::om),
    Plain(cmd::at),
    Plain(cmd::kb),
    Only(cmd::pe, 0, 2),
    Plain(cmd::pm),
    Plain(cmd::bv),
    Plain(cmd::st),
    Plain(cmd::sz),
    Plain(cmd::eb),
    Plain(cmd::im),
    Plain(cmd::el),
    Plain(cmd::ed),
    Plain(cmd::ez),
    Plain(cmd::ry),
    Plain(cmd::km),
    OnOff(cmd::se),
    Plain(cmd::sa),
    Plain(cmd::sd),
    Plain(cmd::sc),
    Plain(cmd::sp),
    Indexed(cmd::la, Idx),
    Indexed(cmd::lm, Idx),
    Indexed(cmd::yz, Idx),
    Indexed(cmd::zn, Idx),
    Indexed(cmd::xo, Idx),
    Plain(cmd::lc),
    Plain(cmd::em),
    Indexed(cmd::lb, Idx),
    Indexed(cmd::lr, Idx),
    {.cmd = cmd::expanderLoop, .form = Idx, .readsCurrentModel = true},
    Plain(cmd::yl),
    {.cmd = cmd::yb, .missingNumber = 1},
    Plain(cmd::yt),
    Plain(cmd::sx),
    Indexed(cmd::ys, BaseLoops),
    {.cmd = cmd::yr, .form = Position, .first = 1, .last = 192, .rule = ReadOnly},
    {.cmd = cmd::yp, .form = InstanceCount, .rule = Model9Only},
    Indexed(cmd::yi, Idx),
    Indexed(cmd::rm, Relays),
    Indexed(cmd::rz, Relays),
    Guarded(cmd::br, NeverReportsChange),
    Guarded(cmd::tb, NeverReportsChange),
    Plain(cmd::sr),
    Indexed(cmd::ua, Keys),
    Indexed(cmd::uz, Keys),
    Plain(cmd::ow),
    Indexed(cmd::os, InstanceCount),
    Positions(cmd::sn, 9),
    {.cmd = cmd::so,
     .form = Position,
     .first = 1,
     .last = 9,
     .readsCurrentModel = true,
     .set1 = SetBound::EventGroups},
    {.cmd = cmd::su, .form = Position, .first = 1, .last = 9, .set1 = SetBound::FirstFiveKeys},
    OnOff(cmd::sg),
    OnOff(cmd::sk),
    Plain(cmd::sy),
    Only(cmd::rc, 0, 2),
    Positions(cmd::dn, 9),
    Plain(cmd::dp),
    Plain(cmd::ds),
    Plain(cmd::gi),
    Positions(cmd::gk, 4),
    Plain(cmd::gd),
    Plain(cmd::gt),
    OnOff(cmd::sm),
    Positions(cmd::ga, 2),
    Positions(cmd::gl, 2),
    Positions(cmd::gp, 2),
    Indexed(cmd::gs, Idx),
    Guarded(cmd::ie, AboveTwoIsZero),
    Positions(cmd::ip, 4),
    Guarded(cmd::ma, ReadOnly),
    Guarded(cmd::mb, ReadOnly),
    Plain(cmd::ws),
    Plain(cmd::wk),
    {.cmd = cmd::mr, .form = Idx, .rule = WithinLimits},
    OnOff(cmd::rf),
    OnOff(cmd::rd),
    OnOff(cmd::ir),
    Indexed(cmd::rl, Idx),
    Indexed(cmd::ra, Idx),
    OnOff(cmd::ha),
    Plain(cmd::hs),
};

// Each entry's cmd is used as an index into a 100-slot array, so every listed command must be
// below 100 for this constant evaluation to compile. If a command appeared twice, the later entry
// would win. Unlisted slots stay nullptr.
constexpr std::array<const KeyAccess*, 100> kByCommand = [] {
    std::array<const KeyAccess*, 100> table{};
    for (const KeyAccess& entry : kKeyAccess)
        table[entry.cmd] = &entry;
    return table;
}();

}  // namespace

const KeyAccess* FindKeyAccess(std::uint8_t cmd) {
    // Commands 100 and above give nullptr without indexing the table.
    return cmd < kByCommand.size() ? kByCommand[cmd] : nullptr;
}

}  // namespace zorvel::model

/*
 * Gives each parameter key of the schema a fixed one-byte command number, running from 1 to 98
 * with no gaps. The code here passes these constants to FindParam, ParamNum, SetParamNum and the
 * slot table. Each value is therefore also the index of that key's slot in a configuration.
 * Renumbering a constant moves its parameter to another slot and breaks the match with the file
 * key the constant is named after.
 */
#pragma once

#include <cstdint>

// Command numbers of the parameter schema, named by their file keys. The command number is also
// the configuration slot that holds the parameter.
namespace zorvel::model::cmd {

// Slot 1 holds the header line; ApplyDefaults writes the fixed header text into its first
// instance.
inline constexpr std::uint8_t Zorvel = 1;  // header line
inline constexpr std::uint8_t fe = 2;
inline constexpr std::uint8_t vc = 3;
// The comparison masks ks as a secret, together with password, gk, gp and wk.
inline constexpr std::uint8_t ks = 4;
// Named in words because its file key "!!" cannot be an identifier.
inline constexpr std::uint8_t password = 5;  // key "!!"
inline constexpr std::uint8_t oa = 6;
inline constexpr std::uint8_t ph = 7;
inline constexpr std::uint8_t cm = 8;
inline constexpr std::uint8_t ms = 9;
inline constexpr std::uint8_t ca = 10;
inline constexpr std::uint8_t cb = 11;
inline constexpr std::uint8_t ct = 12;
inline constexpr std::uint8_t ci = 13;
inline constexpr std::uint8_t lf = 14;
inline constexpr std::uint8_t es = 15;
inline constexpr std::uint8_t mc = 16;
inline constexpr std::uint8_t pr = 17;
inline constexpr std::uint8_t al = 18;
inline constexpr std::uint8_t om = 19;
inline constexpr std::uint8_t at = 20;
inline constexpr std::uint8_t kb = 21;
inline constexpr std::uint8_t pe = 22;
inline constexpr std::uint8_t pm = 23;
inline constexpr std::uint8_t bv = 24;
inline constexpr std::uint8_t st = 25;
inline constexpr std::uint8_t sz = 26;
inline constexpr std::uint8_t eb = 27;
inline constexpr std::uint8_t im = 28;
inline constexpr std::uint8_t el = 29;
inline constexpr std::uint8_t ed = 30;
inline constexpr std::uint8_t ez = 31;
inline constexpr std::uint8_t ry = 32;
inline constexpr std::uint8_t km = 33;
inline constexpr std::uint8_t se = 34;
// Like gs and ip, value 1 of sa stores its dotted address with commas; the comparison turns them
// back into dots.
inline constexpr std::uint8_t sa = 35;
inline constexpr std::uint8_t sd = 36;
inline constexpr std::uint8_t sc = 37;
inline constexpr std::uint8_t sp = 38;
inline constexpr std::uint8_t la = 39;
inline constexpr std::uint8_t lm = 40;
// The binding of loops to partitions is stored in one of two ways. yz holds one partition number
// per loop, and zn holds one list of loops per partition. LoopPartition and BindLoop prefer zn
// when the model has it.
inline constexpr std::uint8_t yz = 41;
inline constexpr std::uint8_t zn = 42;
inline constexpr std::uint8_t xo = 43;
inline constexpr std::uint8_t lc = 44;
inline constexpr std::uint8_t em = 45;
// lb and lr serve loops above BaseLoopCount, as la and lm serve the base loops.
inline constexpr std::uint8_t lb = 46;
inline constexpr std::uint8_t lr = 47;
// Read per loop above the base loops by ExpanderLoopOrdinal, which skips every loop whose value
// equals the unused loop code.
inline constexpr std::uint8_t expanderLoop = 48;  // no key: expander and loop of an expander loop
inline constexpr std::uint8_t yl = 49;
inline constexpr std::uint8_t yb = 50;
inline constexpr std::uint8_t yt = 51;
inline constexpr std::uint8_t sx = 52;
// Value 1 is a key's name with an optional marker; value 2 is its code, the only secret part.
inline constexpr std::uint8_t ys = 53;
inline constexpr std::uint8_t yr = 54;
inline constexpr std::uint8_t yp = 55;
inline constexpr std::uint8_t yi = 56;
inline constexpr std::uint8_t rm = 57;
inline constexpr std::uint8_t rz = 58;
inline constexpr std::uint8_t br = 59;
inline constexpr std::uint8_t tb = 60;
inline constexpr std::uint8_t sr = 61;
inline constexpr std::uint8_t ua = 62;
inline constexpr std::uint8_t uz = 63;
inline constexpr std::uint8_t ow = 64;
inline constexpr std::uint8_t os = 65;
inline constexpr std::uint8_t sn = 66;
inline constexpr std::uint8_t so = 67;
inline constexpr std::uint8_t su = 68;
inline constexpr std::uint8_t sg = 69;
inline constexpr std::uint8_t sk = 70;
inline constexpr std::uint8_t sy = 71;
inline constexpr std::uint8_t rc = 72;
inline constexpr std::uint8_t dn = 73;
inline constexpr std::uint8_t dp = 74;
inline constexpr std::uint8_t ds = 75;
inline constexpr std::uint8_t gi = 76;
inline constexpr std::uint8_t gk = 77;
inline constexpr std::uint8_t gd = 78;
inline constexpr std::uint8_t gt = 79;
inline constexpr std::uint8_t sm = 80;
inline constexpr std::uint8_t ga = 81;
inline constexpr std::uint8_t gl = 82;
inline constexpr std::uint8_t gp = 83;
inline constexpr std::uint8_t gs = 84;
inline constexpr std::uint8_t ie = 85;
inline constexpr std::uint8_t ip = 86;
inline constexpr std::uint8_t ma = 87;
inline constexpr std::uint8_t mb = 88;
inline constexpr std::uint8_t ws = 89;
inline constexpr std::uint8_t wk = 90;
inline constexpr std::uint8_t mr = 91;
inline constexpr std::uint8_t rf = 92;
inline constexpr std::uint8_t rd = 93;
inline constexpr std::uint8_t ir = 94;
// Value 1 is the expander type and value 2 its partition; ra below holds loop count and first
// loop.
inline constexpr std::uint8_t rl = 95;
inline constexpr std::uint8_t ra = 96;
inline constexpr std::uint8_t ha = 97;
inline constexpr std::uint8_t hs = 98;

}  // namespace zorvel::model::cmd

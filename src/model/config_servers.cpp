/*
 * Maps GPRS server slots onto instances of the `gs` key. Servers 1..3 of groups 1 and 2 take
 * indexes 1..6, and the three servers of the separate third set take indexes 7..9. In each
 * instance, parameter 1 is the address text and parameter 2 the port.
 */
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::model {
namespace {

constexpr int kServersPerGroup = 3;
constexpr int kThirdGroupFirstIndex = 7;

// The `gs` index of server k (1..3) of group g (1..2); 0 when out of range.
int ServerIndex(int g, int k) {
    const bool valid = g >= 1 && g <= 2 && k >= 1 && k <= kServersPerGroup;
    // Example: group 2, server 3 gives 3*(2-1)+3 = 6. Group 3 or server 0 gives 0, and that 0 is
    // the index passed on to the generic accessors.
    return valid ? kServersPerGroup * (g - 1) + k : 0;
}

int ThirdServerIndex(int k) {
    // Example: k = 1 gives 7-1+1 = 7 and k = 3 gives 9, right after the six group indexes; any k
    // outside 1..3 gives 0.
    return k >= 1 && k <= kServersPerGroup ? kThirdGroupFirstIndex - 1 + k : 0;
}

}  // namespace

std::string T_ComDevice_Config::GprsServer(int g, int k) const {
    return ParamText(cmd::gs, ServerIndex(g, k), 1);
}

bool T_ComDevice_Config::SetGprsServer(int g, int k, const std::string& s) {
    return SetParamText(cmd::gs, ServerIndex(g, k), 1, s);
}

int T_ComDevice_Config::GprsPort(int g, int k) const {
    return ParamNum(cmd::gs, ServerIndex(g, k), 2);
}

bool T_ComDevice_Config::SetGprsPort(int g, int k, int v) {
    return SetParamNum(cmd::gs, ServerIndex(g, k), 2, v);
}

std::string T_ComDevice_Config::ThirdServer(int k) const {
    return ParamText(cmd::gs, ThirdServerIndex(k), 1);
}

bool T_ComDevice_Config::SetThirdServer(int k, const std::string& s) {
    return SetParamText(cmd::gs, ThirdServerIndex(k), 1, s);
}

int T_ComDevice_Config::ThirdServerPort(int k) const {
    return ParamNum(cmd::gs, ThirdServerIndex(k), 2);
}

bool T_ComDevice_Config::SetThirdServerPort(int k, int v) {
    return SetParamNum(cmd::gs, ThirdServerIndex(k), 2, v);
}

}  // namespace zorvel::model

// A stand-in reader library with the five entry points; the start of a session answers the port
// plus 100 so that a test can tell which library answered. A test places a key of a family on the
// bus with FakeTmexPlaceKey (family 0 takes it off); its ROM bytes follow from the family.
#include <cstdint>

#if defined(_WIN32)
#define FAKE_TMEX_EXPORT extern "C" __declspec(dllexport)
#define FAKE_TMEX_CALL __stdcall
#else
#define FAKE_TMEX_EXPORT extern "C" __attribute__((visibility("default")))
#define FAKE_TMEX_CALL
#endif

namespace {
int keyFamily = 0;
int openSessions = 0;
}  // namespace

FAKE_TMEX_EXPORT void FakeTmexPlaceKey(int family) {
    keyFamily = family;
}
FAKE_TMEX_EXPORT int FakeTmexOpenSessions() {
    return openSessions;
}

FAKE_TMEX_EXPORT std::int32_t FAKE_TMEX_CALL TMExtendedStartSession(std::int16_t port, std::int16_t,
                                                                    void*) {
    ++openSessions;
    return port + 100;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMEndSession(std::int32_t) {
    --openSessions;
    return 1;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMNext(std::int32_t, void*) {
    return keyFamily != 0 ? 1 : 0;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMRom(std::int32_t, void*, std::int16_t* rom) {
    rom[0] = static_cast<std::int16_t>(keyFamily);
    for (int i = 1; i < 7; ++i) {
        rom[i] = static_cast<std::int16_t>((keyFamily * 16 + i) & 0xFF);
    }
    rom[7] = 0xA5;
    return 1;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMSetup(std::int32_t) {
    return 1;
}

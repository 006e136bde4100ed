// A stand-in reader library with the five entry points; the start of a session answers the port
// plus 100 so that a test can tell which library answered.
#include <cstdint>

#if defined(_WIN32)
#define FAKE_TMEX_EXPORT extern "C" __declspec(dllexport)
#define FAKE_TMEX_CALL __stdcall
#else
#define FAKE_TMEX_EXPORT extern "C" __attribute__((visibility("default")))
#define FAKE_TMEX_CALL
#endif

FAKE_TMEX_EXPORT std::int32_t FAKE_TMEX_CALL TMExtendedStartSession(std::int16_t port, std::int16_t,
                                                                    void*) {
    return port + 100;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMEndSession(std::int32_t) {
    return 1;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMNext(std::int32_t, void*) {
    return 0;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMRom(std::int32_t, void*, std::int16_t*) {
    return 0;
}
FAKE_TMEX_EXPORT std::int16_t FAKE_TMEX_CALL TMSetup(std::int32_t) {
    return 1;
}

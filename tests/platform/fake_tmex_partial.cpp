// A reader library that lacks the set-up call.
#include <cstdint>

#if defined(_WIN32)
#define FAKE_TMEX_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_TMEX_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Only four of the five entry points are exported, and TMSetup is absent, so LoadTMEX rejects this
// library and clears every resolved pointer, as the loader test expects.
FAKE_TMEX_EXPORT std::int32_t TMExtendedStartSession(std::int16_t, std::int16_t, void*) {
    return 1;
}
FAKE_TMEX_EXPORT std::int16_t TMEndSession(std::int32_t) {
    return 1;
}
FAKE_TMEX_EXPORT std::int16_t TMNext(std::int32_t, void*) {
    return 0;
}
FAKE_TMEX_EXPORT std::int16_t TMRom(std::int32_t, void*, std::int16_t*) {
    return 0;
}

/*
 * Runs one reader session per Poll. It starts a session, repeats the set-up call until the port
 * has answered once, then looks at the first device on the bus. A found key goes through KeyFound,
 * which remembers it in seen_ and yields a serial only for a new DS1990A. An empty bus makes
 * BusEmpty count the remembered keys down. Once a session has started, it is ended before Poll
 * returns.
 */
#include "platform/ibutton_reader.h"

#include <algorithm>
#include <cstdio>

#include "platform/ibutton_library.h"

namespace zorvel::platform {
namespace {

constexpr std::uint8_t kDs1990aFamily = 0x01;

std::string Hex(std::uint8_t byte) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    return digits;
}

}  // namespace

std::optional<std::string> IButtonReader::Poll() {
    const TmexState& reader = Tmex();
    if (!reader.loaded) {
        return std::nullopt;
    }
    const std::int32_t session =
        reader.entry.TMExtendedStartSession(static_cast<std::int16_t>(reader.port),
                                            static_cast<std::int16_t>(reader.portType), nullptr);
    // A handle of zero or below means the port did not answer, and no session is open to end.
    if (session <= 0) {
        return std::nullopt;
    }
    if (!reader.setupDone) {
        const std::int16_t setup = reader.entry.TMSetup(session);
        // Only results 1 and 2 count as answered; any other result leaves the set-up to the next
        // poll.
        if (setup == 1 || setup == 2) {
            SetTmexSetupDone();
        }
    }
    std::optional<std::string> typed;
    if (reader.setupDone) {
        // Only the first device the search finds is read in a poll.
        if (reader.entry.TMNext(session, state_.data()) == 1) {
            typed = KeyFound(session);
        } else {
            BusEmpty();
        }
    }
    reader.entry.TMEndSession(session);
    return typed;
}

std::optional<std::string> IButtonReader::KeyFound(std::int32_t session) {
    std::array<std::int16_t, 8> words{};
    Tmex().entry.TMRom(session, state_.data(), words.data());
    SeenKey key;
    for (int i = 0; i < 8; ++i) {
        // Each word carries one ROM byte in its low eight bits; bytes[0] is the family code.
        key.bytes[i] = static_cast<std::uint8_t>(words[i] & 0xFF);
    }
    for (int i = 7; i >= 0; --i) {
        key.rom += Hex(key.bytes[i]);
    }
    auto seen = std::find_if(seen_.begin(), seen_.end(),
                             [&](const SeenKey& k) { return k.rom == key.rom; });
    std::optional<std::string> typed;
    if (seen == seen_.end()) {
        if (key.bytes[0] == kDs1990aFamily) {
            typed = std::string();
            // Bytes 6 down to 1 make the 12 digits, leaving out the family byte 0 and byte 7.
            for (int i = 6; i >= 1; --i) {
                *typed += Hex(key.bytes[i]);
            }
        }
        seen_.push_back(key);
        seen = seen_.end() - 1;
    }
    // The countdown is reset on every sighting, so a key lying on the reader stays remembered.
    // After it leaves, 30 empty polls bring the count to 0, and the 31st drops it.
    seen->countdown = kRemembered;
    return typed;
}

void IButtonReader::BusEmpty() {
    // Every key is looked at once per pass, also those after one that is dropped.
    std::erase_if(seen_, [](SeenKey& key) {
        if (key.countdown > 0) {
            --key.countdown;
            return false;
        }
        return true;
    });
}

}  // namespace zorvel::platform

// The iButton reader library of the Linux program: the five calls the poller makes, answered by
// the owfs 1-Wire library. The port number chooses the adapter:
//   0        the first USB adapter (DS9490R)
//   1..99    a serial adapter (DS9097U) on /dev/ttyS0../dev/ttyS98, as COM1..COM99
//   101..199 a serial adapter on /dev/ttyUSB0../dev/ttyUSB98
//   999      owfs's simulated adapter with one DS1990A key on its bus
// The bus stays open between sessions and is closed when the library is freed.
#include <owcapi.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#define ZORVEL_TMEX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::int16_t kSimulatedPort = 999;

std::optional<std::string> AdapterOf(std::int16_t port) {
    if (port == 0) {
        return "u";
    }
    if (port >= 1 && port <= 99) {
        return "/dev/ttyS" + std::to_string(port - 1);
    }
    if (port >= 101 && port <= 199) {
        return "/dev/ttyUSB" + std::to_string(port - 101);
    }
    if (port == kSimulatedPort) {
        return "--fake=01";
    }
    return std::nullopt;
}

// An owfs answer as text; nothing on an error.
std::optional<std::string> Get(const std::string& path) {
    char* buffer = nullptr;
    size_t length = 0;
    if (OW_get(path.c_str(), &buffer, &length) < 0 || buffer == nullptr) {
        std::free(buffer);
        return std::nullopt;
    }
    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

class Bus {
  public:
    ~Bus() { Close(); }

    // Opens the bus on the port's adapter, closing one opened on another port; true when open.
    bool Open(std::int16_t port) {
        if (open_ && port == port_) {
            return true;
        }
        Close();
        const std::optional<std::string> adapter = AdapterOf(port);
        open_ = adapter && OW_init(adapter->c_str()) == 0;
        port_ = port;
        return open_;
    }

    std::int32_t StartSession() {
        devices_.reset();
        cursor_ = -1;
        return ++session_;
    }
    bool Owns(std::int32_t session) const { return open_ && session == session_; }

    // Moves to the next device of the bus as searched at the session's first call.
    bool Next() {
        if (!devices_) {
            devices_ = Search();
        }
        return ++cursor_ < static_cast<int>(devices_->size());
    }

    // The current device's ROM code, family code first.
    bool Rom(std::int16_t* rom) const {
        if (!devices_ || cursor_ < 0 || cursor_ >= static_cast<int>(devices_->size())) {
            return false;
        }
        const std::optional<std::string> address =
            Get("/uncached/" + (*devices_)[cursor_] + "/address");
        if (!address || address->size() < 16) {
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            rom[i] = static_cast<std::int16_t>(std::stoi(address->substr(2 * i, 2), nullptr, 16));
        }
        return true;
    }

  private:
    void Close() {
        if (open_) {
            OW_finish();
        }
        open_ = false;
        devices_.reset();
    }

    // The devices on the bus now: the directory entries that are ROM codes ("01.67C6697351FF").
    static std::vector<std::string> Search() {
        static const std::regex kDevice("^[0-9A-F]{2}\\.[0-9A-F]{12}$");
        std::vector<std::string> devices;
        const std::optional<std::string> listing = Get("/uncached/");
        if (!listing) {
            return devices;
        }
        std::size_t start = 0;
        while (start <= listing->size()) {
            std::size_t end = listing->find(',', start);
            if (end == std::string::npos) {
                end = listing->size();
            }
            std::string entry = listing->substr(start, end - start);
            if (!entry.empty() && entry.back() == '/') {
                entry.pop_back();
            }
            if (std::regex_match(entry, kDevice)) {
                devices.push_back(entry);
            }
            start = end + 1;
        }
        return devices;
    }

    bool open_ = false;
    std::int16_t port_ = 0;
    std::int32_t session_ = 0;
    std::optional<std::vector<std::string>> devices_;
    int cursor_ = -1;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

}  // namespace

ZORVEL_TMEX_EXPORT std::int32_t TMExtendedStartSession(std::int16_t port, std::int16_t, void*) {
    return TheBus().Open(port) ? TheBus().StartSession() : 0;
}

ZORVEL_TMEX_EXPORT std::int16_t TMEndSession(std::int32_t session) {
    return TheBus().Owns(session) ? 1 : 0;
}

ZORVEL_TMEX_EXPORT std::int16_t TMSetup(std::int32_t session) {
    return TheBus().Owns(session) ? 1 : 0;
}

ZORVEL_TMEX_EXPORT std::int16_t TMNext(std::int32_t session, void*) {
    return TheBus().Owns(session) && TheBus().Next() ? 1 : 0;
}

ZORVEL_TMEX_EXPORT std::int16_t TMRom(std::int32_t session, void*, std::int16_t* rom) {
    return TheBus().Owns(session) && rom != nullptr && TheBus().Rom(rom) ? 1 : 0;
}

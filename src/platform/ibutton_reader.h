#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One pass at a time over the loaded iButton reader library: which keys lie on the reader and
// which of them is to be typed.
namespace zorvel::platform {

// A key seen on the reader: its ROM code as 16 hexadecimal digits (last byte first), its eight
// ROM bytes (family code first), and the empty polls it may still wait before it is forgotten.
struct SeenKey {
    std::string rom;
    std::array<std::uint8_t, 8> bytes{};
    int countdown = 0;
};

class IButtonReader {
  public:
    // Polls with an empty bus that a key stays remembered after it left the reader: it is typed
    // again only after one more.
    static constexpr int kRemembered = 30;

    // One session on the reader's port. Returns the 12-digit serial number of a DS1990A key
    // (family 01h) that has just been touched to the reader, highest byte first; nothing when the
    // library is not loaded, the port does not answer, the bus is empty or the key was seen.
    std::optional<std::string> Poll();

    void ClearSeen() { seen_.clear(); }
    const std::vector<SeenKey>& Seen() const { return seen_; }

  private:
    std::optional<std::string> KeyFound(std::int32_t session);
    void BusEmpty();

    std::vector<SeenKey> seen_;
    // The API's per-session state area.
    std::array<std::uint8_t, 15360> state_{};
};

}  // namespace zorvel::platform

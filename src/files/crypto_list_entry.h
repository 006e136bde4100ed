#pragma once

#include <string>
#include <string_view>

// What the open list shows of an encrypted file without its key: the plain header.
namespace zorvel::files {

struct CryptoListEntry {
    std::string name;        // the object's name, 10 bytes as stored
    std::string identifier;  // grouped as 0123-4567-89AB
};

// Only this many bytes of a file are read for its list entry.
inline constexpr std::size_t kCryptoListReadLimit = 100;

// The entry of a file's first bytes. Both texts stay empty when the family line belongs to
// another family than CurrentModel()'s, and when no more than the 22 header bytes follow it.
CryptoListEntry CryptoListEntryOf(std::string_view head);

// Reads the first bytes of the file. Throws FileReadError.
CryptoListEntry ReadCryptoListEntry(const std::string& path);

}  // namespace zorvel::files

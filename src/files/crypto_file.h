#pragma once

#include <string>
#include <string_view>

#include "files/crypto_format.h"

// Opening an encrypted configuration file. The key is a CP1251 text as typed; it is a secret and
// never appears in a message.
namespace zorvel::files {

// Deciphers the bytes of an encrypted file (only the first kCryptoReadLimit count). Before
// deciphering, the current model switches to the model its family line names
// (SwitchCurrentModel), also when the key then proves wrong; after deciphering, to the model
// detected from the text. A blank key gives kEmptyKey before anything else happens. The front end
// rebuilds its pages for the current model after every call, whatever the status.
CryptoText LoadCryptoBytes(std::string_view bytes, std::string_view key);

// LoadCryptoBytes over the file's first kCryptoReadLimit bytes. A blank key gives kEmptyKey
// without reading the file. Throws FileReadError.
CryptoText LoadCryptoFile(const std::string& path, std::string_view key);

// LoadCryptoFile; on success the shared configuration text buffer holds the text as one entry
// that keeps its own line ends, in place of what it held. Otherwise the buffer stays as it was.
// Throws FileReadError.
CryptoStatus LoadCryptoFileIntoBuffer(const std::string& path, std::string_view key);

}  // namespace zorvel::files

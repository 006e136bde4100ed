#pragma once

#include <string>
#include <string_view>

#include "files/crypto_format.h"

// Opening an encrypted configuration file. The key is a CP1251 text as typed; it is a secret and
// never appears in a message.
namespace zorvel::files {

// Deciphers the bytes of an encrypted file (only the first kCryptoReadLimit count). A blank key
// gives kEmptyKey before anything else happens. The current model stays as it is.
CryptoText LoadCryptoBytes(std::string_view bytes, std::string_view key);

// LoadCryptoBytes over the file's first kCryptoReadLimit bytes. A blank key gives kEmptyKey
// without reading the file. Throws FileReadError.
CryptoText LoadCryptoFile(const std::string& path, std::string_view key);

// LoadCryptoFile; on success the current model switches to the one the family line names, or the
// one the text shows (SwitchToModelOfText), and the shared configuration text buffer holds the
// text as one entry that keeps its own line ends, in place of what it held. Otherwise the model
// and the buffer stay as they were, also when the key proves wrong. Throws FileReadError, and
// NotConfigurationError for a text in which the reader recognises no line.
CryptoStatus LoadCryptoFileIntoBuffer(const std::string& path, std::string_view key);

}  // namespace zorvel::files

#pragma once

#include <string_view>

#include "files/crypto_format.h"

// Encrypted configuration files as the commands meet them.
namespace zorvel::cli {

// Whether the path names an encrypted file: its extension, lower-cased, is ".cry".
bool IsEncryptedPath(std::string_view path);

// Why a file could not be deciphered, for a message after its path. Never names the key.
std::string_view CryptoFailureText(files::CryptoStatus status);

}  // namespace zorvel::cli

#pragma once

#include <string>

#include "files/crypto/crypto_file_builder.h"

// OpenSSL's GOST engine as an independent implementation of the block cipher.
namespace zorvel::files::testing {

// Encrypts one block with the 32 key bytes through `openssl enc`, its GOST engine loaded with the
// parameter set id-tc26-gost-28147-param-Z. Throws std::runtime_error when openssl fails.
Block OpenSslEncryptBlock(const std::string& keyBytes, const Block& block);

BlockEncryptor OpenSslEncryptor(const std::string& keyBytes);

}  // namespace zorvel::files::testing

/*
 * Recognises encrypted configuration files by their extension and turns a decryption status into a
 * short message that can follow a path.
 */
#include "cli/encrypted_input.h"

#include "text/cp1251.h"

namespace zorvel::cli {

bool IsEncryptedPath(std::string_view path) {
    constexpr std::string_view kExtension = ".cry";
    // Case is ignored: "CONFIG.CRY" ends in ".CRY", which lowers to ".cry". A path shorter than
    // four characters never counts as encrypted.
    return path.size() >= kExtension.size() &&
           text::LowerAscii(path.substr(path.size() - kExtension.size())) == kExtension;
}

std::string_view CryptoFailureText(files::CryptoStatus status) {
    switch (status) {
        case files::CryptoStatus::kOk:
            return "deciphered";
        case files::CryptoStatus::kBadSize:
            return "wrong file size: the enciphered body is missing or not a multiple of 8 bytes";
        case files::CryptoStatus::kEmptyKey:
            return "the key is empty";
        case files::CryptoStatus::kBadCheck:
            return "the check value does not match: wrong key or damaged file";
    }
    return "unknown status";
}

}  // namespace zorvel::cli

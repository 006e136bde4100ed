/*
 * Deciphers encrypted configuration files. The key text is checked first and only kCryptoReadLimit
 * bytes are used. CryptoBody then takes the body by the header, and DecipherCryptoBody deciphers
 * it. LoadCryptoFileIntoBuffer also picks a model from the header's family and puts the deciphered
 * text into the shared buffer as one piece.
 */
#include "files/crypto_file.h"

#include "files/config_text_buffer.h"
#include "files/crypto_file_head.h"
#include "files/open_sequence.h"
#include "model/device_models.h"

namespace zorvel::files {

CryptoText LoadCryptoBytes(std::string_view bytes, std::string_view key) {
    const auto gostKey = CryptoKeyFromText(key);
    if (!gostKey) {
        return {CryptoStatus::kEmptyKey, {}};
    }
    // Bytes past the limit are dropped, so bytes passed in match a file read by ReadFileHead.
    bytes = bytes.substr(0, kCryptoReadLimit);
    const auto body = CryptoBody(bytes, ReadCryptoHeader(bytes));
    if (!body) {
        return {CryptoStatus::kBadSize, {}};
    }
    return DecipherCryptoBody(*body, *gostKey);
}

CryptoText LoadCryptoFile(const std::string& path, std::string_view key) {
    // Returns before reading, so an empty key never opens the file.
    if (!CryptoKeyFromText(key)) {
        return {CryptoStatus::kEmptyKey, {}};
    }
    return LoadCryptoBytes(ReadFileHead(path, kCryptoReadLimit), key);
}

CryptoStatus LoadCryptoFileIntoBuffer(const std::string& path, std::string_view key) {
    if (!CryptoKeyFromText(key)) {
        return CryptoStatus::kEmptyKey;
    }
    const std::string bytes = ReadFileHead(path, kCryptoReadLimit);
    const CryptoText result = LoadCryptoBytes(bytes, key);
    if (result.status != CryptoStatus::kOk) {
        return result.status;
    }
    // The family line names the model the text is read as unless the text shows another.
    model::ModelNumber family = model::FamilyToModel(ReadCryptoHeader(bytes).family);
    // A family outside the known model range falls back to the current model.
    if (family < model::kFirstModel || family > model::kLastModel) {
        family = model::CurrentModel();
    }
    // Failing to switch to a model throws, not a status.
    if (!SwitchToModelOfText(result.text, family)) {
        throw NotConfigurationError(path);
    }
    // The buffer is changed only after every check passed, so a failed load keeps the previous
    // text.
    SharedConfigText().Clear();
    SharedConfigText().AddPiece(result.text);
    return CryptoStatus::kOk;
}

}  // namespace zorvel::files

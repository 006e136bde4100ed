#include "files/crypto_file.h"

#include "files/config_text_buffer.h"
#include "files/crypto_file_head.h"
#include "files/model_detection.h"
#include "files/model_switch.h"
#include "model/device_models.h"

namespace zorvel::files {

CryptoText LoadCryptoBytes(std::string_view bytes, std::string_view key) {
    const auto gostKey = CryptoKeyFromText(key);
    if (!gostKey) {
        return {CryptoStatus::kEmptyKey, {}};
    }
    bytes = bytes.substr(0, kCryptoReadLimit);
    const CryptoHeader header = ReadCryptoHeader(bytes);
    SwitchCurrentModel(model::FamilyToModel(header.family));

    const auto body = CryptoBody(bytes, header);
    if (!body) {
        return {CryptoStatus::kBadSize, {}};
    }
    CryptoText result = DecipherCryptoBody(*body, *gostKey);
    if (result.status == CryptoStatus::kOk) {
        SwitchCurrentModel(DetectModelFromText(result.text));
    }
    return result;
}

CryptoText LoadCryptoFile(const std::string& path, std::string_view key) {
    if (!CryptoKeyFromText(key)) {
        return {CryptoStatus::kEmptyKey, {}};
    }
    return LoadCryptoBytes(ReadFileHead(path, kCryptoReadLimit), key);
}

CryptoStatus LoadCryptoFileIntoBuffer(const std::string& path, std::string_view key) {
    const CryptoText result = LoadCryptoFile(path, key);
    if (result.status == CryptoStatus::kOk) {
        SharedConfigText().Clear();
        SharedConfigText().AddPiece(result.text);
    }
    return result.status;
}

}  // namespace zorvel::files

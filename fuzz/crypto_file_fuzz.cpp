// Arbitrary file bytes and an arbitrary key through the encrypted file loader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/crypto_file.h"
#include "model/current_model.h"

// Input: one byte n, then n % 33 key bytes, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t keyLength = std::min<std::size_t>(input[0] % 33u, size - 1);
    const std::string_view key = input.substr(1, keyLength);
    const std::string_view file = input.substr(1 + keyLength);

    zorvel::model::SetCurrentModel(zorvel::model::kDefaultModel);
    const auto result = zorvel::files::LoadCryptoBytes(file, key);
    if (result.status != zorvel::files::CryptoStatus::kOk && !result.text.empty()) {
        __builtin_trap();
    }
    return 0;
}

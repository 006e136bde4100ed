// Decryption of a full-size encrypted body next to the cost of reading the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "files/crypto/crypto_file_builder.h"
#include "files/crypto_format.h"

namespace {

using zorvel::files::CryptoKeyFromText;
using zorvel::files::CryptoStatus;
using zorvel::files::DecipherCryptoBody;

const std::string& FullBody() {
    // Built once on first use and shared by both benchmarks, so neither times the encryption.
    static const std::string body = [] {
        std::string text;
        // Each pass adds 33 bytes, and the loop stops once the size reaches kCryptoReadLimit -
        // 200, so the plain text ends between 200 and 168 bytes under the limit.
        while (text.size() < zorvel::files::kCryptoReadLimit - 200) {
            text += "lm[12]=1,30\r\nla[12]=Loop twelve\r\n";
        }
        return zorvel::files::testing::EncryptBody(
            text, 0, zorvel::files::testing::OwnEncryptor("bench key"));
    }();
    return body;
}

void BM_ReadBodyBytes(benchmark::State& state) {
    const std::string& body = FullBody();
    for (auto _ : state) {
        std::uint32_t sum = 0;
        // Multiplying by 31 and adding each byte makes every byte count toward a kept result,
        // which gives the bare cost of reading the body to set against deciphering it.
        for (const char c : body) {
            sum = sum * 31 + static_cast<std::uint8_t>(c);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ReadBodyBytes);

void BM_DecipherBody(benchmark::State& state) {
    const std::string& body = FullBody();
    // The key comes from the same text the encryptor was built with, so deciphering is expected to
    // succeed.
    const auto key = CryptoKeyFromText("bench key").value();
    for (auto _ : state) {
        auto result = DecipherCryptoBody(body, key);
        // A failed decipher stops the run with an error rather than timing the failure path.
        if (result.status != CryptoStatus::kOk) {
            state.SkipWithError("the body did not decipher");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecipherBody);

}  // namespace

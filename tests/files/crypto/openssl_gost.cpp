/*
 * Runs the openssl command-line tool as an independent GOST 28147 encryptor for tests.
 * OpenSslEncryptBlock writes an engine config and the input block into a ScratchDir, and then runs
 * openssl enc in CBC mode with no padding and a zero IV. For one block, CBC with a zero IV gives
 * the same result as encrypting the plain block directly. The function reads back exactly 8 bytes
 * and throws std::runtime_error on any failure. The scratch folder and its files are removed when
 * the function returns.
 */
#include "files/crypto/openssl_gost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "files/crypto/scratch_dir.h"

namespace zorvel::files::testing {
namespace {

// Passed through OPENSSL_CONF, this config loads the engine with id gost for all algorithms and
// selects the cipher parameter set through CRYPT_PARAMS.
constexpr const char* kConfig = R"(openssl_conf = openssl_def
[openssl_def]
engines = engine_section
[engine_section]
gost = gost_section
[gost_section]
engine_id = gost
default_algorithms = ALL
CRYPT_PARAMS = id-tc26-gost-28147-param-Z
)";

// Each byte becomes two lower-case hex digits, the form -K takes. The cast to unsigned char makes
// 0xFF print as "ff" rather than a sign-extended value, and the 3-char buffer holds both digits
// and the terminator.
std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

}  // namespace

Block OpenSslEncryptBlock(const std::string& keyBytes, const Block& block) {
    const ScratchDir dir;
    const std::string config = dir.Write("gost.cnf", kConfig);
    const std::string in = dir.Write("in.bin", std::string(block.begin(), block.end()));
    const std::string out = dir.PathOf("out.bin");
    const std::string err = dir.PathOf("err.txt");

    // Paths are single-quoted for the shell, and stderr is sent to a file so that a failure
    // message can quote it.
    const std::string command = "OPENSSL_CONF='" + config + "' openssl enc -gost89-cbc -K " +
                                Hex(keyBytes) + " -iv 0000000000000000 -nopad -in '" + in +
                                "' -out '" + out + "' 2>'" + err + "'";
    // A non-zero status means the shell or openssl failed; the thrown message carries openssl's
    // stderr text.
    if (std::system(command.c_str()) != 0) {
        std::ifstream message(err);
        throw std::runtime_error("openssl failed: " +
                                 std::string(std::istreambuf_iterator<char>(message), {}));
    }
    std::ifstream result(out, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(result), {});
    // With -nopad and one input block, any output other than 8 bytes cannot be a single ciphertext
    // block.
    if (bytes.size() != 8) {
        throw std::runtime_error("openssl wrote " + std::to_string(bytes.size()) + " bytes");
    }
    Block encrypted{};
    std::copy(bytes.begin(), bytes.end(), encrypted.begin());
    return encrypted;
}

BlockEncryptor OpenSslEncryptor(const std::string& keyBytes) {
    // keyBytes is captured by value, so the encryptor does not depend on the caller's string. Each
    // call starts openssl again.
    return [keyBytes](const Block& block) { return OpenSslEncryptBlock(keyBytes, block); };
}

}  // namespace zorvel::files::testing

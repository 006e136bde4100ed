#include "files/crypto/openssl_gost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zorvel::files::testing {
namespace {

namespace fs = std::filesystem;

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

std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

class ScratchDir {
  public:
    ScratchDir()
        : path_(fs::temp_directory_path() /
                ("zorvel-gost-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

Block OpenSslEncryptBlock(const std::string& keyBytes, const Block& block) {
    const ScratchDir dir;
    const fs::path config = dir.Path() / "gost.cnf";
    const fs::path in = dir.Path() / "in.bin";
    const fs::path out = dir.Path() / "out.bin";
    std::ofstream(config) << kConfig;
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), 8);

    const std::string command = "OPENSSL_CONF='" + config.string() +
                                "' openssl enc -gost89-cbc -K " + Hex(keyBytes) +
                                " -iv 0000000000000000 -nopad -in '" + in.string() + "' -out '" +
                                out.string() + "' 2>'" + (dir.Path() / "err.txt").string() + "'";
    if (std::system(command.c_str()) != 0) {
        std::ifstream err(dir.Path() / "err.txt");
        throw std::runtime_error("openssl failed: " +
                                 std::string(std::istreambuf_iterator<char>(err), {}));
    }
    std::ifstream result(out, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(result), {});
    if (bytes.size() != 8) {
        throw std::runtime_error("openssl wrote " + std::to_string(bytes.size()) + " bytes");
    }
    Block encrypted{};
    std::copy(bytes.begin(), bytes.end(), encrypted.begin());
    return encrypted;
}

BlockEncryptor OpenSslEncryptor(const std::string& keyBytes) {
    return [keyBytes](const Block& block) { return OpenSslEncryptBlock(keyBytes, block); };
}

}  // namespace zorvel::files::testing

/*
 * Reads at most limit bytes from the start of a file and reports a failed open or read as
 * FileReadError, with the system's cause when errno holds one.
 */
#include "files/crypto_file_head.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/file_blocks.h"

namespace zorvel::files {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// errno is cleared before the calls that may fail, so a nonzero value here comes from the failing
// call; otherwise the fallback text names the failure.
std::string Cause(const char* fallback) {
    return errno != 0 ? std::strerror(errno) : fallback;
}

}  // namespace

std::string ReadFileHead(const std::string& path, std::size_t limit) {
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw FileReadError(path, Cause("cannot open"));
    }
    // The buffer is sized to the limit and then cut to the count fread returned, so a shorter file
    // gives all its bytes and an empty file gives an empty string.
    std::string bytes(limit, '\0');
    bytes.resize(std::fread(bytes.data(), 1, limit, file.get()));
    if (std::ferror(file.get())) {
        throw FileReadError(path, Cause("read error"));
    }
    return bytes;
}

}  // namespace zorvel::files

/*
 * Reads a whole configuration file into a string, turning each byte 0 into a line feed. Open and
 * read failures are reported as FileReadError, whose message joins the path and the cause.
 */
#include "files/file_blocks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zorvel::files {
namespace {

constexpr std::size_t kBlockSize = 1025;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

FileReadError::FileReadError(const std::string& path, const std::string& cause)
    : std::runtime_error(path + ": " + cause), path_(path) {}

std::string ReadFileBlocks(const std::string& path) {
    // Cleared so that a cause taken from errno belongs to the call that failed.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw FileReadError(path, errno != 0 ? std::strerror(errno) : "cannot open");
    std::string text;
    std::array<char, kBlockSize> block;
    for (;;) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        // Only the n bytes just read are changed; the rest of the block may still hold an earlier
        // read.
        std::replace(block.begin(), block.begin() + n, '\0', '\n');
        text.append(block.data(), n);
        // A short read means end of file or an error. A file whose size is a multiple of 1025 ends
        // with an extra read of 0 bytes, and ferror then tells the two cases apart.
        if (n < block.size())
            break;
    }
    if (std::ferror(file.get())) {
        throw FileReadError(path, errno != 0 ? std::strerror(errno) : "read error");
    }
    return text;
}

}  // namespace zorvel::files

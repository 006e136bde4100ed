/*
 * Tests ReadFileBlocks, which returns every byte of a file with each zero byte turned into a line
 * feed, reading in blocks, and throws FileReadError carrying the path when a missing file or a
 * folder is given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/file_blocks.h"

namespace zorvel::files {
namespace {

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("zorvel_file_blocks_" + name);
}

TEST(FileBlocks, ReadsEveryByteAcrossBlocksWithZeroAsLineFeed) {
    // Longer than two blocks of 1025 bytes, with zeros on both sides of a block boundary.
    std::string bytes;
    // Bytes cycle through 0 to 250, so zeros also appear inside blocks. 2100 bytes exceed two
    // blocks of 1025 (2050 bytes).
    for (int i = 0; i < 2100; ++i)
        bytes += static_cast<char>(i % 251);
    // Index 1024 is the last byte of the first block and index 1025 is the first byte of the
    // second.
    bytes[1024] = '\0';
    bytes[1025] = '\0';
    const auto path = TempPath("blocks");
    std::ofstream(path, std::ios::binary) << bytes;

    std::string expected = bytes;
    for (auto& c : expected) {
        if (c == '\0')
            c = '\n';
    }
    EXPECT_EQ(ReadFileBlocks(path.string()), expected);
    std::filesystem::remove(path);
}

TEST(FileBlocks, MissingFileOrFolderIsAnErrorNamingThePath) {
    const auto missing = TempPath("missing").string();
    try {
        ReadFileBlocks(missing);
        FAIL() << "no error";
    } catch (const FileReadError& error) {
        EXPECT_EQ(error.Path(), missing);
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
    }
    // A folder path cannot be read as a file and throws the same error.
    EXPECT_THROW(ReadFileBlocks(std::filesystem::temp_directory_path().string()), FileReadError);
}

TEST(FileBlocks, EmptyFileGivesEmptyText) {
    const auto path = TempPath("empty");
    std::ofstream(path, std::ios::binary).close();
    EXPECT_EQ(ReadFileBlocks(path.string()), "");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace zorvel::files

#pragma once

#include <stdexcept>
#include <string>

// Reading a configuration file the way the device format expects.
namespace zorvel::files {

// A file that cannot be opened or read; what() names the file and the cause.
class FileReadError : public std::runtime_error {
  public:
    FileReadError(const std::string& path, const std::string& cause);
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The bytes of the file, read in blocks of 1025 bytes, with every byte 0 turned into a line feed.
// Throws FileReadError.
std::string ReadFileBlocks(const std::string& path);

}  // namespace zorvel::files

#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zorvel::files::testing {

// A fresh temporary folder, removed with everything in it when the object goes.
class ScratchDir {
  public:
    ScratchDir()
        : path_(std::filesystem::temp_directory_path() /
                ("zorvel-test-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

    // Writes the bytes to a file of the folder; its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return PathOf(name);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace zorvel::files::testing

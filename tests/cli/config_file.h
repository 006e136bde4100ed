#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "text/cp1251.h"

namespace zorvel::cli::testing {

inline constexpr const char* kHeader = "Zorvel-Config VRKT soft v.3.0\n";

// Writes a configuration text (UTF-8 here, CP1251 CR LF in the file) into the test folder.
inline std::string WriteConfig(const std::string& name, const std::string& utf8Lines) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path, std::ios::binary);
    std::istringstream lines(utf8Lines);
    for (std::string line; std::getline(lines, line);) {
        file << text::Utf8ToCp1251(line) << "\r\n";
    }
    return path;
}

}  // namespace zorvel::cli::testing

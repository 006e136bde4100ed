#pragma once

#include <cstddef>
#include <string>

namespace zorvel::files {

// The first bytes of a file, at most limit of them, as they are. Throws FileReadError.
std::string ReadFileHead(const std::string& path, std::size_t limit);

}  // namespace zorvel::files

/*
 * Writes a generated manual page to the one file named on the command line.
 */
#include "manual/write_page.h"

#include <fstream>
#include <iostream>

namespace zorvel::manual {

int WritePageFile(std::string_view page, int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " PAGE_FILE\n";
        return 64;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << page;
    file.close();
    // Checked after close, so a failed open, write or flush all count.
    if (!file) {
        std::cerr << argv[0] << ": " << argv[1] << ": cannot be written\n";
        return 73;
    }
    return 0;
}

}  // namespace zorvel::manual

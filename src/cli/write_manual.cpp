/*
 * Produces the manual page text and hands it, with the program's arguments, to WritePageFile.
 */
#include "cli/help.h"
#include "manual/write_page.h"

int main(int argc, char** argv) {
    return zorvel::manual::WritePageFile(zorvel::cli::ManualPage(), argc, argv);
}

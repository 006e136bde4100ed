/*
 * WritePageFile receives the command line, so it decides where the page goes and what exit status
 * to return.
 */
#include "app/help.h"
#include "manual/write_page.h"

int main(int argc, char** argv) {
    return zorvel::manual::WritePageFile(zorvel::app::ManualPage(), argc, argv);
}

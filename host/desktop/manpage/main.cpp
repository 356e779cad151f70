// Writes velvet-parlor's man page from its options table, so the page and --help cannot drift apart.
//   velvet-parlor-manpage OUT_FILE
#include <cstdio>
#include <fstream>

#include "Options.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velvet-parlor-manpage OUT_FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << desktop::manPage();
    out.close();
    if (!out) {
        std::fprintf(stderr, "velvet-parlor-manpage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

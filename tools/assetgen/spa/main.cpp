// assetgen-spa: writes the spa's pictures into the resources folder.
//   assetgen-spa OUT                 write the pictures
//   assetgen-spa --list              print the file names it writes (the manifest)
//   assetgen-spa --preview DIR RES   compose spa scenes from the pictures in RES into DIR
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "spa/Spa.h"

int main(int argc, char** argv) {
    const std::string a1 = argc > 1 ? argv[1] : "";
    if (a1 == "--preview") {
        if (argc < 4) {
            std::fprintf(stderr, "usage: assetgen-spa --preview DIR RESOURCES\n");
            return 2;
        }
        mkdir(argv[2], 0755);
        return spa::writePreview(argv[3], argv[2]) == 0 ? 0 : 1;
    }
    const bool list = a1 == "--list";
    if (a1.empty()) {
        std::fprintf(stderr, "usage: assetgen-spa OUT | --list | --preview DIR RESOURCES\n");
        return 2;
    }
    spa::Output out(a1, list, "assetgen-spa");
    spa::writeRoom(out);
    spa::writeFace(out);
    spa::writeTools(out);
    if (list) out.list();
    return out.failures() == 0 ? 0 : 1;
}

// assetgen-studio: the makeup studio's and the dress-up wardrobe's pictures.
// Usage: assetgen-studio OUT_DIR [--preview DIR] [--list]
#include <cstdio>
#include <cstring>
#include <string>

#include "studio/Writers.h"

// Reads the arguments, runs the five writers on one shared Output, then prints the list or
// composes the previews from the files just written.
int main(int argc, char** argv) {
    std::string out, preview;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--preview") && i + 1 < argc)
            preview = argv[++i];
        else if (!std::strcmp(argv[i], "--list"))
            list = true;
        else
            out = argv[i];
    }
    if (out.empty() && !list) {
        std::fprintf(stderr, "usage: assetgen-studio OUT_DIR [--preview DIR] [--list]\n");
        return 2;
    }
    studio::Output o(out, list, "assetgen-studio");
    studio::writeMakeupLayers(o);
    studio::writeWardrobeLayers(o);
    studio::writeRooms(o);
    studio::writeIcons(o);
    studio::writeThumbnails(o);
    if (list) o.list();
    int bad = o.failures();
    if (!preview.empty() && !list) bad += studio::writePreview(out, preview);
    // The failure count is reduced to 0 or 1, since an exit status keeps only eight bits on Unix
    // and 256 failures would read as success.
    return bad ? 1 : 0;
}

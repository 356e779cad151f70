// assetgen-salon: writes the hair salon's pictures into the resources folder.
// Usage: assetgen-salon OUT_DIR [--preview DIR] [--hairdo FILE]
//   --hairdo writes the default hairdo the preview uses (side index x y rotation length style).
#include "salon/Character.h"
#include "salon/Hairdo.h"
#include "salon/Preview.h"

#include <cstdio>
#include <string>

// Gathers the character, hair and prop pictures into one list, paints each on a canvas of its own
// size and saves it under its own name in OUT_DIR. The optional previews and hairdo table come
// afterwards; the preview step is handed the same folder, so the pictures must be written first.
// Failures are counted rather than ending the run, and the exit code is 1 when one was counted, 2
// when OUT_DIR is not given.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [--preview DIR]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    std::string preview, hairdo;
    // The bound i + 1 < argc leaves a flag without a value unread, and a repeated flag keeps its
    // last value.
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--preview") preview = argv[i + 1];
        if (std::string(argv[i]) == "--hairdo") hairdo = argv[i + 1];
    }

    std::vector<salon::Picture> all = salon::characterPictures();
    for (auto& p : salon::hairPictures()) all.push_back(std::move(p));
    for (auto& p : salon::propPictures()) all.push_back(std::move(p));

    assetgen::Output written(out, false, "assetgen-salon");
    for (const auto& p : all) {
        assetgen::Canvas c(p.w, p.h);
        assetgen::paintPicture(c, p);
        written.save(c, p.name);
    }
    int failures = written.failures();
    if (!preview.empty() && !salon::writePreviews(out, preview)) ++failures;
    if (!hairdo.empty()) {
        FILE* f = std::fopen(hairdo.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "assetgen-salon: cannot write %s\n", hairdo.c_str());
            ++failures;
        } else {
            const salon::Hairdo h = salon::defaultHairdo();
            for (const auto* side : {&h.front, &h.back})
                for (size_t i = 0; i < side->size(); ++i) {
                    const salon::Strand& s = (*side)[i];
                    std::fprintf(f, "%s %zu %.2f %.2f %.2f %.3f %d\n", side == &h.front ? "front" : "back", i,
                                 s.root.x, s.root.y, s.rotation, s.length, s.style);
                }
            std::fclose(f);
        }
    }
    return failures == 0 ? 0 : 1;
}

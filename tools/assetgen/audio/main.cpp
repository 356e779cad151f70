// assetgen-audio: writes every sound and particle file of the game into the resources folder.
//   assetgen-audio OUT                    write the files
//   assetgen-audio --list                 print the file names it writes (the manifest)
//   assetgen-audio --preview DIR [RES]    draw the particle systems in place, over the backgrounds in RES
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "audio/Audio.h"

int main(int argc, char** argv) {
    const std::string a1 = argc > 1 ? argv[1] : "";
    if (a1.empty()) {
        std::fprintf(stderr, "usage: assetgen-audio OUT | --list | --preview DIR [RESOURCES]\n");
        return 2;
    }
    if (a1 == "--preview") {
        if (argc < 3) {
            std::fprintf(stderr, "usage: assetgen-audio --preview DIR [RESOURCES]\n");
            return 2;
        }
        mkdir(argv[2], 0755);
        return audio::writePreview(argv[2], argc > 3 ? argv[3] : "Resources");
    }
    const bool list = a1 == "--list";
    std::string tmp;
    if (!list) {
        mkdir(a1.c_str(), 0755);
        char pattern[] = "/tmp/assetgen-audio.XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "assetgen-audio: cannot make a scratch folder\n");
            return 1;
        }
        tmp = pattern;
    }
    audio::Output out(a1, list, tmp);
    audio::writeVoices(out);
    audio::writeMusic(out);
    audio::writeEffects(out);
    audio::writeParticles(out);
    if (!tmp.empty()) rmdir(tmp.c_str());
    if (list) out.list();
    return out.failures() == 0 ? 0 : 1;
}

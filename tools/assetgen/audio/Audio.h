#pragma once
// assetgen-audio: the game's voice lines, music, effects and particle files.
#include <string>

#include "common/Output.h"

namespace audio {

// The shared output, with a scratch folder for the encoders' intermediate files.
class Output : public assetgen::Output {
public:
    Output(std::string dir, bool listOnly, std::string tmpDir)
        : assetgen::Output(std::move(dir), listOnly, "assetgen-audio"), tmp_(std::move(tmpDir)) {}
    const std::string& tmp() const { return tmp_; }

private:
    std::string tmp_;
};

void writeVoices(Output& out);
void writeMusic(Output& out);
void writeEffects(Output& out);
void writeParticles(Output& out);

// Composes the particle systems where their scenes place them, over the scene backgrounds found in `resources`.
int writePreview(const std::string& dir, const std::string& resources);

}  // namespace audio

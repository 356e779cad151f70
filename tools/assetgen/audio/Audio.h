#pragma once
// assetgen-audio: the game's voice lines, music, effects and particle files.
#include <string>
#include <vector>

namespace audio {

// Where files go, which were written and how many failed. In list mode nothing is written.
class Output {
public:
    Output(std::string dir, bool listOnly, std::string tmpDir)
        : dir_(std::move(dir)), list_(listOnly), tmp_(std::move(tmpDir)) {}

    bool listOnly() const { return list_; }
    const std::string& tmp() const { return tmp_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Records a file; a false `ok` counts as a failure and is reported.
    void done(const std::string& name, bool ok);
    const std::vector<std::string>& names() const { return names_; }
    int failures() const { return failures_; }

private:
    std::string dir_;
    bool list_;
    std::string tmp_;
    std::vector<std::string> names_;
    int failures_ = 0;
};

void writeVoices(Output& out);
void writeMusic(Output& out);
void writeEffects(Output& out);
void writeParticles(Output& out);

// Composes the particle systems where their scenes place them, over the scene backgrounds found in `resources`.
int writePreview(const std::string& dir, const std::string& resources);

}  // namespace audio

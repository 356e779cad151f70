#pragma once
// Writes what the player does in the window as a runner script: the seed and language first, then every
// touch, key and application event at the frame it was delivered in, and the length of every frame, so a
// headless replay fires every timer and action exactly where the window did.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace desktop {

class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    // False with the reason when the file cannot be made. From then on a crash signal still writes what was
    // recorded before the program dies.
    bool open(const std::string& path, std::string& why);
    bool isOpen() const { return fd_ >= 0; }
    void start(uint32_t seed, const std::string& language, int surfaceW, int surfaceH);

    enum class Touch { Down, Move, Up };
    // A touch in canvas points, `finger` 0 for the mouse.
    void touch(Touch kind, int finger, engine::Vec2 canvas);
    // Any other command line (back, background, foreground, resize W H, callback NAME TEXT).
    void command(const std::string& line);
    // Ends a frame of `seconds`: what was recorded since the last one was delivered in it.
    void frame(float seconds);
    // Writes what is buffered (also done at frame ends once enough has gathered or a second of play has
    // passed, and on close).
    void flush();
    void close();
    // Why what was recorded could not all be written ("" while it could).
    const std::string& writeError() const { return writeError_; }

private:
    void endStepLine();

    int fd_ = -1;
    std::string buf_;
    std::vector<float> steps_;  // frames since the last line, written as one `step` line
    float sinceWrite_ = 0;      // seconds of play since the last write
    std::string writeError_;
};

}  // namespace desktop

#pragma once
// Writing pictures: PNG with alpha, encoded in memory, written beside the target and renamed over it, so a
// crash never leaves a half-written file and every write error is seen.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// `rgba` holds w * h RGBA pixels, rows top to bottom, straight alpha. False (and the old file kept) when it
// cannot be written, with the reason in `why`. A path that names a device or a pipe is written into directly.
bool savePng(const std::string& path, const uint8_t* rgba, int w, int h, std::string* why = nullptr);
// Reads a PNG back as RGBA rows top to bottom; false when it cannot.
bool loadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h);

}  // namespace engine

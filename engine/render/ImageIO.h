#pragma once
// Writing pictures: PNG with alpha, written beside the target and renamed over it, so a crash never leaves a
// half-written file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// `rgba` holds w * h RGBA pixels, rows top to bottom. False (and the old file kept) when it cannot be written.
bool savePng(const std::string& path, const uint8_t* rgba, int w, int h);
// Reads a PNG back as RGBA rows top to bottom; false when it cannot.
bool loadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h);

}  // namespace engine

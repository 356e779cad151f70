#pragma once
// Writing pictures: PNG with alpha, encoded in memory, then written in one call of the program's safe file
// writing (platform/SafeFile.h), so a crash never leaves a half-written file and every write error is seen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SafeFile.h"

namespace engine {

// `rgba` holds w * h RGBA pixels, rows top to bottom, straight alpha; the PNG's bytes in `png`. False with
// the reason in `why`.
bool encodePng(const uint8_t* rgba, int w, int h, std::string& png, std::string& why);
// Encodes and writes. False (and the old file kept) when it cannot be written, with the reason in `why`.
// By default a path naming a device or a pipe on purpose is written into (screenshots to /dev/stdout); the
// game's own files replace whatever stands at their name (files::AtTarget::Replace).
bool savePng(const std::string& path, const uint8_t* rgba, int w, int h, std::string* why = nullptr,
             const files::WriteRules& rules = {files::AtTarget::WriteInto, false});
// Reads a PNG back as RGBA rows top to bottom; false when it cannot.
bool loadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h);

}  // namespace engine

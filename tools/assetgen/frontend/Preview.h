#pragma once
// Composes the front-end scenes from the layout numbers, for looking at while drawing.
#include "common/Canvas.h"

#include <map>
#include <memory>
#include <string>

namespace frontend {

// Returns the number of previews that could not be written.
int writePreviews(const std::string& dir, const std::map<std::string, std::unique_ptr<assetgen::Canvas>>& pics);

}  // namespace frontend

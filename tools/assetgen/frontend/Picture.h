#pragma once
// The front end's pictures are painted in cairo's y-down sense; canvas-placed layers
// map canvas y to 1024 - y.
#include "common/Output.h"
#include "common/Place.h"

namespace frontend {

using assetgen::kCanvasH;
using assetgen::kCanvasW;
using assetgen::Picture;

}  // namespace frontend

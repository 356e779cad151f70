#pragma once
// Drawing helpers for the salon pictures. Character parts are drawn in canvas
// coordinates (y up) so layers cut out at different centres still line up.
#include "common/Canvas.h"
#include "common/Output.h"
#include "common/Paint.h"
#include "common/Place.h"
#include "common/Style.h"

#include <string>
#include <vector>

namespace salon {

using assetgen::Picture;
using assetgen::Pt;
using assetgen::Rgba;

using assetgen::fillLinear;
using assetgen::fillRadial;
using assetgen::mix;
using assetgen::openEllipse;
using assetgen::setColor;
using assetgen::shine;
using assetgen::smoothClosed;
using assetgen::smoothOpen;
using assetgen::withAlpha;

Rgba shade(const Rgba& c, double f);   // f < 1 darker, f > 1 towards white

// Outlines the current path and clears it.
void strokeOutline(cairo_t* cr, double width = assetgen::style::kOutlineWidth,
                   const Rgba& c = assetgen::style::kOutline);

}  // namespace salon

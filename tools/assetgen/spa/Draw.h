#pragma once
// The shared drawing helpers the spa pictures use. Every picture is drawn in canvas coordinates (768 x 1024,
// y up) around the place the scene puts it, so layers line up without per-picture offsets.
#include "common/Canvas.h"
#include "common/Output.h"
#include "common/Paint.h"
#include "common/Place.h"
#include "common/Rng.h"
#include "common/Style.h"

#include <string>

namespace spa {

namespace st = assetgen::style;

using assetgen::Output;
using assetgen::Piece;
using assetgen::Place;
using assetgen::Pt;
using assetgen::Rgba;
using assetgen::Rng;
using assetgen::Stop;

using assetgen::capsule;
using assetgen::circle;
using assetgen::ellipse;
using assetgen::fillOutline;
using assetgen::lighter;
using assetgen::linear;
using assetgen::mix;
using assetgen::radial;
using assetgen::setColor;
using assetgen::shine;
using assetgen::sparkle;
using assetgen::taper;
using assetgen::towardOutline;
using assetgen::withAlpha;

}  // namespace spa

#pragma once
// Particle systems in the usual designer property-list form, and the pictures they are drawn with.
#include <string>
#include <vector>

#include "common/Canvas.h"

namespace audio {

struct Color4 { double r, g, b, a; };

struct Emitter {
    const char* file;
    const char* texture;     // one of the textures below
    bool embed = false;      // also carry the picture inside the file
    int maxParticles = 50;
    double duration = -1;    // -1: endless
    int emitterType = 0;     // 0 gravity, 1 radial
    double angle = 90, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    double gravityx = 0, gravityy = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double lifespan = 1, lifespanVariance = 0;
    double startSize = 16, startSizeVariance = 0, finishSize = 16, finishSizeVariance = 0;
    Color4 startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4 finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    double sourceVariancex = 0, sourceVariancey = 0;
    int blendSource = 770, blendDestination = 771;  // 770/1 glows, 770/771 plain alpha
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;

    // Where and how the game shows it, for the preview only.
    struct Placement {
        const char* background;  // scene background picture
        double x, y, scale, rotation;
        double previewAt;        // seconds after start to show
    } place;
};

const std::vector<Emitter>& emitters();

// Draws texture `name` (a file name from the emitters) into a new canvas.
bool drawTexture(const std::string& name, assetgen::Canvas*& out);
std::vector<std::string> textureNames();

}  // namespace audio

#pragma once
// Preview sheets: scenes composed from the written pictures with the scenes' own numbers
// (position, anchor, scale, rotation, z, tint, opacity), so misplaced layers show before
// the engine runs them. Previews go outside the resources folder.
#include "common/Canvas.h"
#include "common/Paint.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// One sprite as its scene places it, in canvas coordinates (y up).
struct Sprite {
    std::string file;
    Pt at{0, 0};
    double z = 0;
    double sx = 1, sy = 1, ax = 0.5, ay = 0.5;
    double rot = 0;  // degrees, clockwise
    double opacity = 1;
    bool zone = false;  // an invisible hit zone: only its box is drawn, over everything
    int tint[3] = {255, 255, 255};
};

// Multiplies every pixel by tint/255, as the engine's colour tint does.
void tintSurface(cairo_surface_t* s, int r, int g, int b);

// Loads pictures by name (once) and draws sprite lists.
class Composer {
public:
    // resources: the folder pictures are read from; empty to use only given ones.
    explicit Composer(std::string resources) : res_(std::move(resources)) {}
    ~Composer();
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;

    // A picture held in memory, used in place of resources/file; it must outlive the composer.
    void use(const std::string& file, cairo_surface_t* s);
    // The picture, tinted when tint is given and not white; nullptr when it is missing
    // (a missing picture draws nothing, as in the game).
    cairo_surface_t* image(const std::string& file, const int* tint = nullptr);
    double width(const std::string& file);   // 0 when missing
    double height(const std::string& file);  // 0 when missing

    Rgba background{0.2, 0.2, 0.2};
    // Size taken for a zone whose picture is missing (another program writes it); 0 skips it.
    double missingZoneSize = 0;

    // Draws the sprites onto a 768 x 1024 context: in z order (equal z in list order), then the
    // zone boxes as the scenes test them (the bounding box of the turned rectangle).
    void draw(cairo_t* cr, const std::vector<Sprite>& sprites);
    std::unique_ptr<Canvas> render(const std::vector<Sprite>& sprites);
    // Renders and writes to path; false (with a message) when it cannot.
    bool write(const std::vector<Sprite>& sprites, const std::string& path);
    // The pictures side by side on a checker, each fitted into a cell (enlarged at most
    // maxScale), to judge edges and transparency.
    bool writeSheet(const std::vector<std::string>& files, const std::string& path, int cell, int cols,
                    double maxScale = 1);

private:
    std::string res_;
    std::map<std::string, cairo_surface_t*> cache_;  // key: file, or file|r,g,b
    std::map<std::string, cairo_surface_t*> given_;
};

// A sprite list being built, with the composer that draws it.
class Scene {
public:
    explicit Scene(Composer& c) : c_(c) {}
    // sy < 0 means the same as sx.
    Sprite& add(const std::string& file, double x, double y, double z, double sx = 1, double sy = -1,
                double rot = 0);
    std::vector<Sprite>& sprites() { return sprites_; }
    Composer& composer() { return c_; }
    double height(const std::string& file) { return c_.height(file); }
    std::unique_ptr<Canvas> render() { return c_.render(sprites_); }
    bool write(const std::string& path) { return c_.write(sprites_, path); }

private:
    Composer& c_;
    std::vector<Sprite> sprites_;
};

// Writes a canvas to a full path (dir/name split at the last slash).
bool saveTo(const Canvas& c, const std::string& path);

}  // namespace assetgen

#pragma once
// What a node tree needs of a renderer: textured, coloured quads in canvas coordinates, and clipping.
// The SDL backend implements it; tests may record the quads instead.
#include <cstddef>

#include "core/Geometry.h"

namespace engine {

class Texture;

struct BlendFunc {
    unsigned src = 770, dst = 771;  // GL enums: SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc alpha() { return {770, 771}; }
    static constexpr BlendFunc additive() { return {770, 1}; }
};

struct Vertex {
    float x, y;      // canvas coordinates
    Color4B color;   // tint and opacity
    float u, v;      // texture coordinates, v = 0 at the top of the picture
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex v[4];
};

// Wholly outside the canvas: parked particle systems and hit zones draw nothing. NaN corners count as
// inside, for the backend to deal with.
inline bool outsideCanvas(const Quad& q, Size canvas) {
    float minX = q.v[0].x, maxX = minX, minY = q.v[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = q.v[i].x < minX ? q.v[i].x : minX;
        maxX = q.v[i].x > maxX ? q.v[i].x : maxX;
        minY = q.v[i].y < minY ? q.v[i].y : minY;
        maxY = q.v[i].y > maxY ? q.v[i].y : maxY;
    }
    return maxX < 0 || minX > canvas.width || maxY < 0 || minY > canvas.height;
}

// The first of `count` quads not wholly outside the canvas; `count` when none is. Quads that draw nothing
// never wait for their picture (a thumbnail parked off the canvas while its decode still runs).
inline size_t firstOnCanvas(const Quad* quads, size_t count, Size canvas) {
    size_t q = 0;
    while (q < count && outsideCanvas(quads[q], canvas)) ++q;
    return q;
}

class Renderer {
public:
    virtual ~Renderer() = default;
    // `texture` may be null for untextured (solid) quads.
    virtual void drawQuads(const Texture* texture, BlendFunc blend, const Quad* quads, size_t count) = 0;
    // Clip rectangles in canvas coordinates; nested clips intersect.
    virtual void pushClip(const Rect& canvasRect) = 0;
    virtual void popClip() = 0;
    // A picture about to be shown gets its GPU copy now, between draws (see TextureCache::preload): false
    // when nothing was uploaded (its decode still runs, nothing to upload, or a renderer without copies).
    // A renderer may upload a picture of more than `maxPixels` a band at a time (Texture::uploadUnderWay).
    virtual bool uploadAhead(const Texture& texture, size_t maxPixels) {
        (void)texture;
        (void)maxPixels;
        return false;
    }
};

}  // namespace engine

/*
 * Turns a list of PNGs into one numbered grid. Every picture is loaded and shrunk before the next
 * is read, so a long list costs little memory: one full-size picture at a time. The sheet can be
 * sized only after that, because the tallest thumbnail sets the height of all cells. Thumbnails
 * are then blended onto an opaque canvas, the numbers go on top, and the result is saved.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdint>

#include "render/ImageIO.h"

namespace desktop {

namespace {

struct Picture {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
};

// Averages every source pixel that falls in a thumbnail pixel: text and thin lines stay readable.
Picture shrink(const Picture& src, int tw, int th) {
    Picture out;
    out.w = tw;
    out.h = th;
    out.rgba.assign(size_t(tw) * size_t(th) * 4, 0);
    for (int y = 0; y < th; ++y) {
        // The source rows this thumbnail row covers, at least one even when a small picture is
        // enlarged. 1024 rows into 192: row 0 takes 0 to 4, row 1 takes 5 to 9.
        const int y0 = y * src.h / th, y1 = std::max(y0 + 1, (y + 1) * src.h / th);
        for (int x = 0; x < tw; ++x) {
            const int x0 = x * src.w / tw, x1 = std::max(x0 + 1, (x + 1) * src.w / tw);
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = &src.rgba[(size_t(sy) * size_t(src.w) + size_t(sx)) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            const uint64_t n = uint64_t(y1 - y0) * uint64_t(x1 - x0);
            uint8_t* o = &out.rgba[(size_t(y) * size_t(tw) + size_t(x)) * 4];
            for (int c = 0; c < 4; ++c) o[c] = uint8_t(sum[c] / n);
        }
    }
    return out;
}

// Digits of three by five cells, a row of bits each.
constexpr uint8_t kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

struct Canvas {
    std::vector<uint8_t> rgba;
    int w, h;
    // Clipped to the canvas, so a plate that sticks out of a tiny sheet writes nothing outside
    // `rgba`, which must already hold w * h pixels.
    void fill(int x, int y, int fw, int fh, uint8_t r, uint8_t g, uint8_t b) {
        for (int yy = std::max(0, y); yy < std::min(h, y + fh); ++yy)
            for (int xx = std::max(0, x); xx < std::min(w, x + fw); ++xx) {
                uint8_t* p = &rgba[(size_t(yy) * size_t(w) + size_t(xx)) * 4];
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
    }
    // The number on a dark plate, cells of `s` pixels.
    void number(int x, int y, int n, int s) {
        const std::string text = std::to_string(n);
        // Four cells a digit, three drawn and one of space, plus a margin cell: "12" with s = 2 is
        // 18 by 14 pixels.
        const int tw = int(text.size()) * 4 * s + s, th = 7 * s;
        fill(x, y, tw, th, 20, 20, 30);
        for (size_t i = 0; i < text.size(); ++i)
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (kDigits[text[i] - '0'][row] & (4 >> col))
                        fill(x + s + int(i) * 4 * s + col * s, y + s + row * s, s, s, 255, 255, 255);
    }
};

}  // namespace

bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& out,
                       const ContactSheetLayout& layout) {
    if (pictures.empty() || layout.thumbWidth <= 0 || layout.columns <= 0) return false;
    std::vector<Picture> thumbs;
    int cellH = 1;
    for (const std::string& path : pictures) {
        Picture p;
        if (engine::loadPng(path, p.rgba, p.w, p.h) && p.w > 0 && p.h > 0) {
            // The product is taken in 64 bits; 768 by 1024 at width 144 gives 192, and a very wide
            // picture still gets one row.
            const int th = std::max(1, int(int64_t(p.h) * layout.thumbWidth / p.w));
            p = shrink(p, layout.thumbWidth, th);
        } else {
            // Drops whatever the failed load left behind: with size 0 the cell stays blank but is
            // still numbered.
            p = Picture{};
        }
        cellH = std::max(cellH, p.h);
        thumbs.push_back(std::move(p));
    }
    const int n = int(thumbs.size());
    // Ten pictures at eight columns make (10 + 7) / 8 = 2 rows; fewer pictures than columns narrow
    // the sheet.
    const int cols = std::min(layout.columns, n), rows = (n + cols - 1) / cols, g = layout.gap;
    Canvas sheet{{}, cols * (layout.thumbWidth + g) + g, rows * (cellH + g) + g};
    sheet.rgba.assign(size_t(sheet.w) * size_t(sheet.h) * 4, 0);
    // Also sets alpha to 255, which the blend below leaves as it is.
    sheet.fill(0, 0, sheet.w, sheet.h, 48, 48, 56);
    for (int i = 0; i < n; ++i) {
        const int x = g + (i % cols) * (layout.thumbWidth + g), y = g + (i / cols) * (cellH + g);
        const Picture& t = thumbs[size_t(i)];
        for (int ty = 0; ty < t.h; ++ty)
            for (int tx = 0; tx < t.w; ++tx) {
                const uint8_t* s = &t.rgba[(size_t(ty) * size_t(t.w) + size_t(tx)) * 4];
                uint8_t* d = &sheet.rgba[(size_t(y + ty) * size_t(sheet.w) + size_t(x + tx)) * 4];
                // Over the sheet's grey, so transparent parts of a screenshot show as such.
                for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
        sheet.number(x + 2, y + 2, i + 1, 2);
    }
    return engine::savePng(out, sheet.rgba.data(), sheet.w, sheet.h);
}

}  // namespace desktop

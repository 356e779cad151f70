/*
 * Makes media files in memory and catches what the engine draws from them. A picture can go from
 * makePng through gzip and base64 into a plist value, which is the path an embedded particle
 * picture takes, or it can be put on disk with ScratchDir. fountainKeys gives a plain emitter as a
 * key map; tests change a few entries and let plist turn the map into XML. On the way out,
 * RecordingRenderer copies the drawn quads, and centre and side measure them.
 */
#pragma once
// Small makers of test data for the media tests: scratch folders, PNG and gzip bytes, base64, plists, a
// renderer that records the batches it is given.
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Renderer.h"

namespace media_test {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    // mkdtemp writes the chosen name over the X's in the buffer, so it needs a writable string of
    // our own. If it fails, the path stays empty.
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vp-media-XXXXXX").string();
        path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~ScratchDir() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor. The empty path of a failed constructor is skipped.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    // Only joins the names; the file need not exist, so tests can also name missing ones.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        // Replaces an existing file. Binary mode keeps the bytes as given, and the temporary
        // stream is flushed and closed at the end of the statement.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names without their folder, not descending into subfolders and in no set order; sort them
    // before comparing.
    std::vector<std::string> list() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
        return out;
    }

private:
    std::string path_;
};

// High byte first, as PNG wants its numbers: 13 becomes 00 00 00 0D.
inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// A w x h RGBA picture of one colour, as PNG bytes.
inline std::vector<uint8_t> makePng(int w, int h, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    // Unpacked picture data: each row is one filter byte plus 4 bytes a pixel, so 4 x 4 pixels
    // make 68 bytes.
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) raw.insert(raw.end(), {r, g, b, a});
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zlen);
    // zlen goes in as the room available and comes out as the length used, hence the resize after
    // it.
    compress(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()));
    z.resize(zlen);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Appends one chunk: length, four-letter type, data, checksum. The length counts the data
    // alone.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        putU32(png, static_cast<uint32_t>(data.size()));
        // Marks the place after the length, because the checksum covers type and data but not the
        // length. For the empty IEND it covers just the four letters.
        const size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        putU32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
    };
    // The header has to be 13 bytes: two sizes of 4 and the five single bytes below.
    std::vector<uint8_t> ihdr;
    putU32(ihdr, static_cast<uint32_t>(w));
    putU32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});
    return png;
}

inline std::vector<uint8_t> gzip(const std::vector<uint8_t>& in) {
    z_stream zs{};
    // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead of
    // its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that the one deflate call with Z_FINISH can write the whole
    // stream.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
    // zlib may declare the input pointer without const, but deflate only reads from it.
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline std::string base64(const std::vector<uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes. The bytes 0, 1, 2 give "AAEC".
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += abc[(v >> s) & 63];
    }
    // One byte left over: its 8 bits need two letters, so 'a' becomes "YQ==".
    if (i + 1 == in.size()) {
        uint32_t v = in[i] << 16;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        // Two bytes left over make 16 bits and need three letters: 1, 2 becomes "AQI=".
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// A particle plist: every key given, in the file format exporters write (numbers as <real>, names as
// <string>). A value that starts with '<' is written as it stands (other element types).
inline std::string plist(const std::map<std::string, std::string>& keys) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // A map iterates in key order, so equal keys give equal text. Values are not escaped, which is
    // what lets a test pass in whole elements.
    for (const auto& [k, v] : keys) {
        s += "\t<key>" + k + "</key>\n\t";
        if (!v.empty() && v[0] == '<')
            s += v;
        else if (k == "textureFileName" || k == "textureImageData")
            s += "<string>" + v + "</string>";
        else
            s += "<real>" + v + "</real>";
        s += "\n";
    }
    return s + "</dict>\n</plist>\n";
}

// A white gravity fountain: 50 particles living one second, emitted straight up at 100 points/s, size 10.
inline std::map<std::string, std::string> fountainKeys() {
    // There is no emissionRate here, so the rate has to come from the count and the life: 50 / 1
    // s. The variances are 0 so that tests can name exact positions and sizes; a duration of -1
    // means no end.
    return {{"maxParticles", "50"},       {"duration", "-1"},          {"emitterType", "0"},
            {"angle", "90"},              {"angleVariance", "0"},      {"speed", "100"},
            {"speedVariance", "0"},       {"gravityx", "0"},           {"gravityy", "0"},
            {"particleLifespan", "1"},    {"particleLifespanVariance", "0"},
            {"startParticleSize", "10"},  {"startParticleSizeVariance", "0"},
            {"finishParticleSize", "10"}, {"finishParticleSizeVariance", "0"},
            {"startColorRed", "1"},       {"startColorGreen", "1"},    {"startColorBlue", "1"},
            {"startColorAlpha", "1"},     {"finishColorRed", "1"},     {"finishColorGreen", "1"},
            {"finishColorBlue", "1"},     {"finishColorAlpha", "1"},   {"blendFuncSource", "770"},
            {"blendFuncDestination", "1"}, {"sourcePositionx", "0"},   {"sourcePositiony", "0"},
            {"sourcePositionVariancex", "0"}, {"sourcePositionVariancey", "0"}};
}

// Keeps every batch it is handed.
class RecordingRenderer : public engine::Renderer {
public:
    // The quads are copied and outlast the draw call; the texture is only borrowed, so compare its
    // pointer but do not rely on it after the texture is gone.
    struct Batch {
        const engine::Texture* texture;
        engine::BlendFunc blend;
        std::vector<engine::Quad> quads;
    };
    // In draw order, and it keeps growing over several visits; use a new renderer to start from
    // nothing.
    std::vector<Batch> batches;
    void drawQuads(const engine::Texture* t, engine::BlendFunc b, const engine::Quad* q, size_t n) override {
        batches.push_back({t, b, std::vector<engine::Quad>(q, q + n)});
    }
    // Clips are ignored, so quads are recorded whole even where a clip would hide them.
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

// Corners 0 and 3 lie across from each other, so their midpoint is the centre even of a rotated
// quad.
inline engine::Vec2 centre(const engine::Quad& q) {
    return {(q.v[0].x + q.v[3].x) / 2, (q.v[0].y + q.v[3].y) / 2};
}
// The width along x, which is the true side only while the quad is not rotated.
inline float side(const engine::Quad& q) { return q.v[1].x - q.v[0].x; }

}  // namespace media_test

#include "media/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>
#include <pugixml.hpp>
#include <sstream>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "platform/Platform.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr size_t kMaxPlistBytes = 32u << 20;  // particle files are a few kilobytes; this is no plist

// One resolver serves every particle system of the process. As a function-local static it is built
// on first use, whatever the order of static initialisation.
ParticleSystem::TextureResolver& resolver() {
    static ParticleSystem::TextureResolver r;
    return r;
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
// NaN and infinity become 0 before the clamp; buildQuads relies on this, since converting such a
// value to a byte would be undefined.
float clamp01(float v) { return std::clamp(finiteOr(v, 0), 0.0f, 1.0f); }

// The values of one plist dictionary, by key. Numbers are read from <real> and <integer>, and from
// <string> when the whole text is a number (some exporters write them so); anything else keeps the default.
class PlistDict {
public:
    // Accepts a <dict> inside <plist> or at the top level. The map holds nodes and not copies, so
    // they are valid only as long as doc_, which lives beside them.
    bool parse(std::string_view text, std::string& why) {
        pugi::xml_parse_result res = doc_.load_buffer(text.data(), text.size());
        if (!res) {
            why = res.description();
            return false;
        }
        pugi::xml_node dict = doc_.child("plist").child("dict");
        if (!dict) dict = doc_.child("dict");
        if (!dict) {
            why = "no dictionary";
            return false;
        }
        pugi::xml_node key;
        for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
            // Comments and whitespace between elements are skipped, so they cannot separate a key
            // from its value.
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) == "key") {
                key = n;
            } else if (key) {
                // Pairs a value with the latest key before it. A value without a key is ignored,
                // of two keys in a row the second counts, and a repeated key keeps its last value.
                values_[key.text().as_string()] = n;
                key = pugi::xml_node();
            }
        }
        return true;
    }

    bool has(const std::string& k) const { return values_.count(k) != 0; }

    double number(const std::string& k, double fallback = 0) const {
        auto it = values_.find(k);
        if (it == values_.end()) return fallback;
        const std::string_view type = it->second.name();
        if (type == "true") return 1;
        if (type == "false") return 0;
        if (type != "real" && type != "integer" && type != "string") return fallback;
        const char* s = it->second.text().as_string();
        char* end = nullptr;
        double v = std::strtod(s, &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
        // Rejects text without a number, text with something after it, and infinities: "1.5"
        // followed by a newline is 1.5, while "1.5px" gives the fallback.
        if (end == s || (end && *end != '\0') || !std::isfinite(v)) return fallback;
        return v;
    }
    float real(const std::string& k, float fallback = 0) const {
        double v = number(k, fallback);
        if (v > 1e30 || v < -1e30) return fallback;  // no particle value is this large: a broken file
        return static_cast<float>(v);
    }
    std::string string(const std::string& k) const {
        auto it = values_.find(k);
        if (it == values_.end() || std::string_view(it->second.name()) != "string") return {};
        return it->second.text().as_string();
    }
    Color4F color(const std::string& prefix) const {
        return {real(prefix + "Red"), real(prefix + "Green"), real(prefix + "Blue"), real(prefix + "Alpha")};
    }

private:
    pugi::xml_document doc_;
    std::map<std::string, pugi::xml_node> values_;
};

// Accepts the whole numbers 0, 1 and 0x300 to 0x308: 770 (0x302) passes, 2 and 770.5 do not.
bool validBlendFactor(double v) {
    if (!(v >= 0 && v <= 0x308)) return false;  // NaN and anything no int holds, before the cast
    const int i = static_cast<int>(v);
    return v == i && (i == 0 || i == 1 || (i >= 0x300 && i <= 0x308));
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Looks at the eight signature bytes alone; whether the picture decodes shows only in
// resolveTexture.
bool isPng(const std::vector<uint8_t>& b) {
    static const uint8_t magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::equal(magic, magic + 8, b.begin());
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must be caught before the cast to an unsigned type. The cap
    // is checked before any memory is taken for the text.
    if (size < 0 || static_cast<uint64_t>(size) > kMaxPlistBytes) return false;
    in.seekg(0);
    out.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(out.data(), size)) || size == 0;
}

// Each channel gets a random draw of its own, base plus or minus var, cut to 0..1: base 0.9 with
// var 0.2 ranges over 0.7..1.1 and ends up in 0.7..1. Braces evaluate from left to right, so the
// draws come in the order r, g, b, a.
Color4F randomColor(Color4F base, Color4F var) {
    return {clamp01(base.r + var.r * randomMinus1To1()), clamp01(base.g + var.g * randomMinus1To1()),
            clamp01(base.b + var.b * randomMinus1To1()), clamp01(base.a + var.a * randomMinus1To1())};
}

}  // namespace

// ---- helpers shared with other readers ----------------------------------------------------------

bool decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    // Collects six bits per character and writes a byte whenever eight are there. "TWFu" gives the
    // values 19, 22, 5, 46, and the pending bits go 6, 12-8=4, 10-8=2, 8-8=0: three bytes, "Man".
    // For "TQ==" the four bits left over after "M" are dropped. On false, out may hold the bytes
    // decoded so far.
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') { padding = true; continue; }
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        else return false;
        if (padding) return false;  // data after the padding
        // Old bits run off the top of acc; that is harmless, since at most the low 12 bits are
        // still wanted.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// Unpacks in 16 KB pieces until the stream reports its end, the one outcome that counts as
// success; on any other, out is emptied, so a caller never sees half a result. Bytes after the end
// of the stream are ignored.
bool inflateGzipOrZlib(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxOut) {
    out.clear();
    if (in.empty()) return false;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: gzip or zlib header, found by itself
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    uint8_t buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        // Checked after each piece, so a small input that unpacks to a huge output stops at most
        // one buffer past maxOut.
        if (out.size() > maxOut) {
            rc = Z_MEM_ERROR;
            break;
        }
        // Space left in buf shows that inflate was held up by missing input. With buf full there
        // may be more output pending, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // the input ended before the stream did: truncated
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) out.clear();
    return rc == Z_STREAM_END;
}

// ---- creation and loading -----------------------------------------------------------------------

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::setTexture(Texture* t) {
    // Retain comes before release: when the same texture is set again, releasing first could drop
    // its last reference.
    if (t) t->retain();
    if (texture_) texture_->release();
    texture_ = t;
    // Marks the choice as final, so draw does not replace it with the picture named in the plist.
    // A null texture also clears the file name, and the particles are then drawn without a
    // picture.
    textureResolved_ = true;
    textureFile_ = t ? t->name() : std::string();
    embeddedPng_.clear();
}

void ParticleSystem::setTextureResolver(TextureResolver r) { resolver() = std::move(r); }

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->plistFile_ = plistFile;
    const std::string path =
        !plistFile.empty() && plistFile[0] == '/' ? plistFile : platform::resourcePath(plistFile);
    std::string text;
    if (plistFile.empty() || !readFile(path, text)) {
        ps->failLoad(plistFile, "missing or unreadable");
        return ps;
    }
    ps->initWithPlistText(text, plistFile);
    return ps;
}

std::string ParticleSystem::pictureOf(const std::string& plistFile) {
    std::string text, why;
    PlistDict d;
    if (plistFile.empty() || !readFile(platform::resourcePath(plistFile), text) || text.size() > kMaxPlistBytes ||
        !d.parse(text, why))
        return {};
    const std::string file = d.string("textureFileName");
    return !file.empty() && platform::resourceExists(file) ? file : std::string();
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithData(std::string_view plistText, const std::string& name) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->plistFile_ = name;
    ps->initWithPlistText(plistText, name);
    return ps;
}

// Starts without a plist: the settings keep their member defaults until the caller sets them.
std::unique_ptr<ParticleSystem> ParticleSystem::createWithTotalParticles(int count) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->loaded_ = true;
    ps->setTotalParticles(count);
    return ps;
}

void ParticleSystem::failLoad(const std::string& name, const std::string& why) {
    loaded_ = false;
    totalParticles_ = 0;
    // With a rate of 0 update skips emission, which keeps the failed system empty without further
    // checks.
    emissionRate_ = 0;
    particles_.clear();
    trace("missing_asset", Json::object({{"file", name}}));
    log("particle file \"%s\": %s; the system emits nothing", name.c_str(), why.c_str());
}

void ParticleSystem::setTotalParticles(int n) {
    if (n > kMaxParticles) {
        log("particle system \"%s\": %d particles cut to %d", plistFile_.c_str(), n, kMaxParticles);
        n = kMaxParticles;
    }
    totalParticles_ = std::max(0, n);
    // Shrinking below the number alive drops the particles at the end of the list at once, which
    // keeps the room computed in update from going negative.
    if (particleCount() > totalParticles_) particles_.resize(static_cast<size_t>(totalParticles_));
}

bool ParticleSystem::initWithPlistText(std::string_view text, const std::string& name) {
    PlistDict d;
    std::string why;
    if (text.size() > kMaxPlistBytes || !d.parse(text, why)) {
        // parse fills why whenever it fails, so an empty why means that the size test refused the
        // text.
        failLoad(name, "not a particle plist (" + (why.empty() ? std::string("too large") : why) + ")");
        return false;
    }
    loaded_ = true;

    // Kept as a double until it is known to fit: converting a number like 1e12 to int would be
    // undefined. kMaxParticles + 1 is enough to make setTotalParticles cut and log.
    const double count = d.number("maxParticles", 0);
    // Anything past the cap (10^9 in a broken file) is cut to it, with a log line.
    setTotalParticles(count > kMaxParticles ? kMaxParticles + 1 : count > 0 ? static_cast<int>(count) : 0);

    angle_ = d.real("angle");
    angleVar_ = d.real("angleVariance");
    duration_ = d.real("duration", kDurationInfinity);
    if (duration_ < 0) duration_ = kDurationInfinity;  // any negative value means endless

    const double src = d.number("blendFuncSource", 770), dst = d.number("blendFuncDestination", 771);
    // The factors are taken as a pair: one invalid value replaces both, so a file cannot end up
    // with half its own blending.
    blend_ = validBlendFactor(src) && validBlendFactor(dst)
                 ? BlendFunc{static_cast<unsigned>(src), static_cast<unsigned>(dst)}
                 : BlendFunc::alpha();

    startColor_ = d.color("startColor");
    startColorVar_ = d.color("startColorVariance");
    endColor_ = d.color("finishColor");
    endColorVar_ = d.color("finishColorVariance");

    startSize_ = d.real("startParticleSize");
    startSizeVar_ = d.real("startParticleSizeVariance");
    endSize_ = d.real("finishParticleSize");
    endSizeVar_ = d.real("finishParticleSizeVariance");

    // The file's source position places the emitter; the scene usually moves it right after.
    setPosition(d.real("sourcePositionx"), d.real("sourcePositiony"));
    posVar_ = {d.real("sourcePositionVariancex"), d.real("sourcePositionVariancey")};

    startSpin_ = d.real("rotationStart");
    startSpinVar_ = d.real("rotationStartVariance");
    endSpin_ = d.real("rotationEnd");
    endSpinVar_ = d.real("rotationEndVariance");

    mode_ = d.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
    gravity_ = {d.real("gravityx"), d.real("gravityy")};
    speed_ = d.real("speed");
    speedVar_ = d.real("speedVariance");
    radialAccel_ = d.real("radialAcceleration");
    radialAccelVar_ = d.real("radialAccelVariance");
    tangentialAccel_ = d.real("tangentialAcceleration");
    tangentialAccelVar_ = d.real("tangentialAccelVariance");
    rotationIsDir_ = d.number("rotationIsDir", 0) != 0;

    // The plist's maximum is where a particle starts and its minimum where it ends, so with max
    // 100 and min 0 particles move inwards.
    startRadius_ = d.real("maxRadius");
    startRadiusVar_ = d.real("maxRadiusVariance");
    endRadius_ = d.real("minRadius");
    endRadiusVar_ = d.real("minRadiusVariance");
    rotatePerSecond_ = d.real("rotatePerSecond");
    rotatePerSecondVar_ = d.real("rotatePerSecondVariance");

    life_ = std::max(0.0f, d.real("particleLifespan"));
    lifeVar_ = std::max(0.0f, d.real("particleLifespanVariance"));
    const double pt = d.number("positionType", 0);
    positionType_ = pt == 1 ? PositionType::Relative : pt == 2 ? PositionType::Grouped : PositionType::Free;

    // A steady stream that keeps the system full: one life's worth of particles per life.
    const float rate = d.real("emissionRate", 0);
    // Depends on totalParticles_ and life_ being set above. Without a rate in the file, 200
    // particles living 2 seconds give 100 per second. With no lifespan the variance serves as the
    // span, and with neither the rate is 0, which avoids a division by zero.
    const float span = life_ > 0 ? life_ : lifeVar_;
    setEmissionRate(rate > 0 ? rate : span > 0 ? static_cast<float>(totalParticles_) / span : 0);

    yFlipped_ = d.number("yCoordFlipped", 0) == -1;  // some exporters mark pictures stored upside down

    textureFile_ = d.string("textureFileName");
    const std::string data = d.string("textureImageData");
    if (!data.empty()) {
        std::vector<uint8_t> bytes, png;
        if (!decodeBase64(data, bytes)) {
            log("particle file \"%s\": textureImageData is not base64", name.c_str());
        } else if (isPng(bytes)) {
            // The data may be the PNG itself or a gzip or zlib stream holding one. If it is
            // neither, the settings still load, and the picture can still come from
            // textureFileName.
            embeddedPng_ = std::move(bytes);
        } else if (inflateGzipOrZlib(bytes, png) && isPng(png)) {
            embeddedPng_ = std::move(png);
        } else {
            log("particle file \"%s\": textureImageData holds no PNG", name.c_str());
        }
    }
    // Any earlier picture is let go and the lookup left to the first draw, so loading a plist
    // touches no texture.
    if (texture_) texture_->release();
    texture_ = nullptr;
    textureResolved_ = false;
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    return true;
}

// ---- running ------------------------------------------------------------------------------------

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A node can enter more than once; a second schedule would run update twice per frame and
    // double the speed.
    if (!isScheduled("particles")) scheduleUpdate("particles", [this](float dt) { update(dt); });
}

// Ends emission only: the living particles go on in update until their time is up. For a finite
// duration elapsed_ jumps to the end, while an endless system has no end to jump to.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_ < 0 ? elapsed_ : duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Unlike stopSystem, this removes the living particles at once and begins the duration again.
    particles_.clear();
}

void ParticleSystem::addParticle() {
    particles_.emplace_back();
    // The reference from back() is good only while particles_ does not grow, so initParticle must
    // not add particles. There is no limit here either: update passes no more than the free room.
    initParticle(particles_.back());
}

// Draws the starting values and turns each end value into a change per second, so update needs
// only additions. With alpha going from 1 to 0 over 2 seconds, deltaColor.a is -0.5.
void ParticleSystem::initParticle(Particle& p) {
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
    p.pos = {sourcePosition_.x + posVar_.x * randomMinus1To1(), sourcePosition_.y + posVar_.y * randomMinus1To1()};

    p.color = randomColor(startColor_, startColorVar_);
    const Color4F end = randomColor(endColor_, endColorVar_);
    const float ttl = p.timeToLive > 0 ? p.timeToLive : 1;  // a particle that dies at once never changes
    p.deltaColor = {(end.r - p.color.r) / ttl, (end.g - p.color.g) / ttl, (end.b - p.color.b) / ttl,
                    (end.a - p.color.a) / ttl};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
    // A special value of endSize_ means that the size never changes; computing a delta from it
    // would treat the marker as a real size.
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / ttl;
    }

    p.rotation = startSpin_ + startSpinVar_ * randomMinus1To1();
    const float endSpin = endSpin_ + endSpinVar_ * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) / ttl;

    // Remembers where the emitter was at birth: in the world for Free, within the parent for
    // Relative. Grouped particles move with the node, and buildQuads does not read startPos for
    // them.
    if (positionType_ == PositionType::Free)
        p.startPos = convertToWorldSpace({0, 0});
    else if (positionType_ == PositionType::Relative)
        p.startPos = position();

    const float a = (angle_ + angleVar_ * randomMinus1To1()) * kDegToRad;
    if (mode_ == Mode::Gravity) {
        const float s = speed_ + speedVar_ * randomMinus1To1();
        // dir is a velocity in units per second, not a unit vector: angle 90 and speed 50 give
        // about (0, 50).
        p.dir = {std::cos(a) * s, std::sin(a) * s};
        p.radialAccel = radialAccel_ + radialAccelVar_ * randomMinus1To1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();
        // Rotation counts clockwise in degrees and atan2 anticlockwise in radians, hence the minus
        // and the division: a particle moving straight up gets -90. It is set at birth; update
        // does not turn it after a curving path.
        if (rotationIsDir_) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
        p.angle = p.degreesPerSecond = p.radius = p.deltaRadius = 0;
    } else {
        const float startRadius = startRadius_ + startRadiusVar_ * randomMinus1To1();
        const float endRadius = endRadius_ + endRadiusVar_ * randomMinus1To1();
        p.radius = startRadius;
        // As with the size, a special end radius means no change. The random draw for endRadius
        // happens either way.
        p.deltaRadius = endRadius_ == kStartRadiusEqualToEndRadius ? 0 : (endRadius - startRadius) / ttl;
        p.angle = a;
        // Despite its name the field holds radians per second from here on, matching p.angle,
        // which update adds it to.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * randomMinus1To1()) * kDegToRad;
        p.dir = {};
        p.radialAccel = p.tangentialAccel = 0;
    }
}

void ParticleSystem::update(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;

    if (active_ && emissionRate_ > 0) {
        const float rate = 1.0f / emissionRate_;
        if (particleCount() < totalParticles_) emitCounter_ = std::max(0.0f, emitCounter_ + dt);
        const float room = static_cast<float>(totalParticles_ - particleCount());
        const int emit = static_cast<int>(std::min(room, emitCounter_ / rate));
        for (int i = 0; i < emit; ++i) addParticle();
        emitCounter_ -= rate * static_cast<float>(emit);
        elapsed_ += dt;
        if (duration_ >= 0 && duration_ < elapsed_) stopSystem();
    }

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            p = particles_.back();  // order among particles does not matter: swap out the dead one
            particles_.pop_back();
            continue;
        }
        if (mode_ == Mode::Gravity) {
            Vec2 radial;
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (len > 0) radial = {p.pos.x / len, p.pos.y / len};
            const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
            const Vec2 accel = radial * p.radialAccel + tangential + gravity_;
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                   p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent()) {
        unschedule("particles");
        auto removed = std::exchange(onRemovedWhenFinished_, nullptr);
        if (removed) removed();
        removeFromParent();  // destroyed by the director at the end of the frame
    }
}

// ---- drawing ------------------------------------------------------------------------------------

void ParticleSystem::resolveTexture() {
    // Set before trying, so a picture that cannot be found is looked for once and not on every
    // frame.
    textureResolved_ = true;
    if (texture_) texture_->release();
    texture_ = nullptr;
    auto& custom = resolver();
    // A file on disk wins over the embedded copy. With no embedded copy the file is requested even
    // if it does not exist, and the failure surfaces there.
    const bool useFile = !textureFile_.empty() && (embeddedPng_.empty() || platform::resourceExists(textureFile_));
    if (useFile) {
        texture_ = custom ? custom(textureFile_, nullptr, textureFile_) : TextureCache::instance().addImage(textureFile_);
    } else if (!embeddedPng_.empty()) {
        char hash[32];
        std::snprintf(hash, sizeof hash, "#%016llx", static_cast<unsigned long long>(fnv1a(embeddedPng_)));
        // The hash of the bytes is part of the key, so two plists that name the same file but
        // embed different pictures do not share a cache entry.
        const std::string key = textureFile_ + hash;
        texture_ = custom ? custom(textureFile_, &embeddedPng_, key)
                          : TextureCache::instance().addImageData(key, embeddedPng_.data(), embeddedPng_.size());
        if (!texture_) log("particle file \"%s\": its embedded picture does not decode", plistFile_.c_str());
    }
    // Holds a reference of its own, matched by the release in the destructor, setTexture or the
    // next load.
    if (texture_) texture_->retain();
}

size_t ParticleSystem::buildQuads(const AffineTransform& nodeToWorld, std::vector<Quad>& out) const {
    out.resize(particles_.size());
    // The node's rotation and scale without its translation. The start position already carries
    // the place, so adding the translation again would shift Free and Relative particles twice.
    const AffineTransform linear{nodeToWorld.a, nodeToWorld.b, nodeToWorld.c, nodeToWorld.d, 0, 0};
    AffineTransform parentToWorld;
    if (positionType_ == PositionType::Relative && parent()) parentToWorld = parent()->nodeToWorldTransform();
    const float opacity = static_cast<float>(this->opacity()) / 255.0f;
    const float vTop = yFlipped_ ? 1.0f : 0.0f, vBottom = yFlipped_ ? 0.0f : 1.0f;

    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Vec2 center;
        switch (positionType_) {
            // Free particles stay where they were born when the node moves. Relative ones keep
            // their place in the parent and move when the parent does. Grouped ones take the
            // node's whole transform.
            case PositionType::Free: center = p.startPos + linear.apply(p.pos); break;
            case PositionType::Relative: center = parentToWorld.apply(p.startPos) + linear.apply(p.pos); break;
            case PositionType::Grouped: center = nodeToWorld.apply(p.pos); break;
        }
        const float h = p.size * 0.5f;
        const float r = -p.rotation * kDegToRad;  // clockwise on screen, as node rotations are
        const float cr = std::cos(r), sr = std::sin(r);
        // Turns a corner about the particle's centre, then applies the node's rotation and scale
        // to it. With rotation 90, cr is 0 and sr is -1, so the corner (-h, h) lands on (h, h).
        auto corner = [&](float x, float y) {
            return center + linear.apply({x * cr - y * sr, x * sr + y * cr});
        };
        // Adding 0.5 rounds to the nearest byte, and full intensity gives 255.5, cut to 255. Node
        // opacity scales alpha alone: alpha 0.5 at opacity 128 gives 64.
        const Color4B c{static_cast<uint8_t>(clamp01(p.color.r) * 255.0f + 0.5f),
                        static_cast<uint8_t>(clamp01(p.color.g) * 255.0f + 0.5f),
                        static_cast<uint8_t>(clamp01(p.color.b) * 255.0f + 0.5f),
                        static_cast<uint8_t>(clamp01(p.color.a) * opacity * 255.0f + 0.5f)};
        const Vec2 bl = corner(-h, -h), br = corner(h, -h), tl = corner(-h, h), tr = corner(h, h);
        Quad& q = out[i];
        // The corners go bottom left, bottom right, top left, top right. Unless yFlipped_ is set,
        // v is 0 at the top edge; setting it swaps top and bottom in the picture, not in the
        // shape.
        q.v[0] = {bl.x, bl.y, c, 0, vBottom};
        q.v[1] = {br.x, br.y, c, 1, vBottom};
        q.v[2] = {tl.x, tl.y, c, 0, vTop};
        q.v[3] = {tr.x, tr.y, c, 1, vTop};
    }
    return out.size();
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& nodeToWorld) {
    // Also puts off the texture lookup until there is a particle to show.
    if (particles_.empty()) return;
    if (!textureResolved_) resolveTexture();
    // Tells a picture that failed to load from a system that names none: the first draws nothing,
    // the second goes to the renderer with a null texture.
    const bool wantsPicture = !textureFile_.empty() || !embeddedPng_.empty();
    if (wantsPicture && !texture_) return;  // the picture is missing: quiet, the cache has reported it
    // quads_ is a member, so its memory is reused from frame to frame.
    buildQuads(nodeToWorld, quads_);
    r.drawQuads(texture_, blend_, quads_.data(), quads_.size());
}

void ParticleSystem::dumpExtra(Json& node) const { node.set("particles", particleCount()); }

}  // namespace engine

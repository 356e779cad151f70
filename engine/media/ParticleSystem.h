#pragma once
// A particle emitter loaded from a property-list file in the usual particle-designer key set: gravity or
// radial emitters, sizes, colours, spin, life and their variances, an endless or timed duration, and a
// picture from a file or embedded in the plist (base64 of a PNG, plain or gzip-compressed). All particles
// of one system draw as one batch. A missing or malformed file gives a system that emits nothing: quiet
// for the player, one `missing_asset` event and one log line for developers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.h"
#include "core/Renderer.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    // Counts beyond this are cut to it: a system never holds more particles at once.
    static constexpr int kMaxParticles = 10000;
    static constexpr float kDurationInfinity = -1;
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    enum class Mode { Gravity = 0, Radius = 1 };
    // Free: a particle stays where it was emitted when the system moves. Relative: particles follow the
    // system's parent but not the system's own moves. Grouped: particles move with the system.
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    ParticleSystem();
    ~ParticleSystem() override;

    // From a plist in the resources folder (or an absolute path).
    static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
    // The resource picture a particle file draws with, for decoding it ahead; "" for none (or an embedded
    // one, decoded with the file). Nothing is traced: creating the system tells of a broken file.
    static std::string pictureOf(const std::string& plistFile);
    // From plist text held in memory; `name` stands for the file in the trace and the log.
    static std::unique_ptr<ParticleSystem> createWithData(std::string_view plistText, const std::string& name);
    // An empty gravity emitter with room for `count` particles, configured in code.
    static std::unique_ptr<ParticleSystem> createWithTotalParticles(int count);

    const char* typeName() const override { return "ParticleSystem"; }
    std::string textureName() const override { return textureFile_; }
    void dumpExtra(Json& node) const override;

    // False when the file was missing or malformed (the system then emits nothing).
    bool isLoaded() const { return loaded_; }
    const std::string& plistFile() const { return plistFile_; }

    // --- running ----------------------------------------------------------------------------------
    // Stops emitting; live particles play out their life.
    void stopSystem();
    // Starts over: particles go, the duration counts again from zero and emission restarts.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particleCount() >= totalParticles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // A finished system (stopped and without particles) removes itself from its parent.
    void setAutoRemoveOnFinish(bool v) { autoRemoveOnFinish_ = v; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Called once, just before that removal (for whoever holds a pointer to the system).
    void setOnRemovedWhenFinished(std::function<void()> f) { onRemovedWhenFinished_ = std::move(f); }
    // One step of the simulation; the system calls it every frame while it is in the running scene.
    void update(float dt);

    // --- configuration ----------------------------------------------------------------------------
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }  // kDurationInfinity (-1) for endless
    int totalParticles() const { return totalParticles_; }
    void setTotalParticles(int n);  // capped to 0..kMaxParticles
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r > 0 && r < 1e9f ? r : 0; }
    Mode emitterMode() const { return mode_; }
    void setEmitterMode(Mode m) { mode_ = m; }
    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    float life() const { return life_; }
    void setLife(float v) { life_ = v; }
    float lifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float angle() const { return angle_; }
    void setAngle(float v) { angle_ = v; }
    float angleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }
    Vec2 sourcePosition() const { return sourcePosition_; }
    void setSourcePosition(Vec2 p) { sourcePosition_ = p; }
    Vec2 posVar() const { return posVar_; }
    void setPosVar(Vec2 v) { posVar_ = v; }

    float startSize() const { return startSize_; }
    void setStartSize(float v) { startSize_ = v; }
    float startSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float endSize() const { return endSize_; }
    void setEndSize(float v) { endSize_ = v; }
    float endSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    Color4F startColor() const { return startColor_; }
    void setStartColor(Color4F c) { startColor_ = c; }
    Color4F startColorVar() const { return startColorVar_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    Color4F endColor() const { return endColor_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F endColorVar() const { return endColorVar_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    float startSpin() const { return startSpin_; }
    void setStartSpin(float v) { startSpin_ = v; }
    float startSpinVar() const { return startSpinVar_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    float endSpin() const { return endSpin_; }
    void setEndSpin(float v) { endSpin_ = v; }
    float endSpinVar() const { return endSpinVar_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }

    // Gravity mode.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    float speed() const { return speed_; }
    void setSpeed(float v) { speed_ = v; }
    float speedVar() const { return speedVar_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float radialAccel() const { return radialAccel_; }
    void setRadialAccel(float v) { radialAccel_ = v; }
    float radialAccelVar() const { return radialAccelVar_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float tangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccel(float v) { tangentialAccel_ = v; }
    float tangentialAccelVar() const { return tangentialAccelVar_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    bool rotationIsDir() const { return rotationIsDir_; }
    void setRotationIsDir(bool v) { rotationIsDir_ = v; }

    // Radius mode.
    float startRadius() const { return startRadius_; }
    void setStartRadius(float v) { startRadius_ = v; }
    float startRadiusVar() const { return startRadiusVar_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    float endRadius() const { return endRadius_; }
    void setEndRadius(float v) { endRadius_ = v; }
    float endRadiusVar() const { return endRadiusVar_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    float rotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
    float rotatePerSecondVar() const { return rotatePerSecondVar_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

    // --- picture ----------------------------------------------------------------------------------
    // The picture file named by the plist ("" when none), and the PNG bytes embedded in it (empty when
    // none; already inflated when the plist held them gzip-compressed).
    const std::string& textureFile() const { return textureFile_; }
    const std::vector<uint8_t>& embeddedPng() const { return embeddedPng_; }
    // Uses this picture from now on instead of the plist's (null: solid quads).
    void setTexture(Texture* t);
    // The picture drawn, resolved on first draw (null before that, or when it is missing).
    Texture* texture() const { return texture_; }

    // How the plist's picture becomes a texture: by default through the texture cache, the file when it
    // is in the resources, else the embedded PNG under `key` (the file name and a hash of the bytes).
    // `png` is null when the plist embeds none. A null texture for a named picture draws nothing.
    // Tests may install their own; an empty function restores the cache.
    using TextureResolver =
        std::function<Texture*(const std::string& file, const std::vector<uint8_t>* png, const std::string& key)>;
    static void setTextureResolver(TextureResolver r);

    // --- drawing ----------------------------------------------------------------------------------
    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;
    // The quads draw() would hand the renderer (benchmarks and tests).
    size_t buildQuads(const AffineTransform& nodeToWorld, std::vector<Quad>& out) const;

    void onEnter() override;

    // Applies the keys of a plist dictionary (already parsed); false when `text` is not one.
    bool initWithPlistText(std::string_view text, const std::string& name);

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
        // gravity mode
        Vec2 dir;
        float radialAccel, tangentialAccel;
        // radius mode
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    void addParticle();
    void initParticle(Particle& p);
    void resolveTexture();
    void failLoad(const std::string& name, const std::string& why);

    bool loaded_ = false;
    std::string plistFile_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    std::function<void()> onRemovedWhenFinished_;
    float elapsed_ = 0, emitCounter_ = 0;

    float duration_ = kDurationInfinity;
    int totalParticles_ = 0;
    float emissionRate_ = 0;
    Mode mode_ = Mode::Gravity;
    PositionType positionType_ = PositionType::Free;
    BlendFunc blend_ = BlendFunc::alpha();
    float life_ = 0, lifeVar_ = 0, angle_ = 0, angleVar_ = 0;
    Vec2 sourcePosition_, posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_{1, 1, 1, 1}, startColorVar_{0, 0, 0, 0}, endColor_{1, 1, 1, 1}, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0, radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0,
          tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0, rotatePerSecond_ = 0,
          rotatePerSecondVar_ = 0;
    bool yFlipped_ = false;

    std::string textureFile_;
    std::vector<uint8_t> embeddedPng_;
    Texture* texture_ = nullptr;
    bool textureResolved_ = false;
    mutable std::vector<Quad> quads_;  // reused from frame to frame
};

// Base64 text to bytes (whitespace skipped; false on other characters), and gzip or zlib data to the
// bytes they hold (false when it does not inflate). Shared with whoever else reads such data.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);
bool inflateGzipOrZlib(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxOut = 64u << 20);

}  // namespace engine

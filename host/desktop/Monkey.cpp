#include "Monkey.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Trace.h"
#include "input/MenuItem.h"
#include "input/TouchDispatcher.h"
#include "media/AudioEngine.h"
#include "media/ParticleSystem.h"
#include "render/SdlRenderer.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

namespace desktop {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Aborts the process when the main thread stops finishing frames; prints what the monkey did last, so the
// seed and the event number replay the hang.
class Watchdog {
public:
    // A limit of 0 or less starts no thread, and a stall is then left alone.
    explicit Watchdog(double seconds) : limit_(seconds) {
        if (limit_ > 0) thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        // Set before the join, or the thread would loop on; it looks at the flag about once per
        // 200 ms, so destruction can take that long.
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    void progress() { ++progress_; }
    // Called by the playing thread while watch() may be printing, hence the lock. The newest 16
    // lines are kept.
    void note(std::string line) {
        std::lock_guard<std::mutex> lock(mutex_);
        last_.push_back(std::move(line));
        if (last_.size() > 16) last_.pop_front();
    }

private:
    void watch() {
        using clock = std::chrono::steady_clock;
        // The time runs from the last change seen in the counter, at first from the start of this
        // thread, so launching the game and its first frame must fit in the limit too.
        uint64_t seen = progress_;
        auto since = clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const uint64_t now = progress_;
            if (now != seen) {
                seen = now;
                since = clock::now();
            } else if (std::chrono::duration<double>(clock::now() - since).count() > limit_) {
                std::lock_guard<std::mutex> lock(mutex_);
                std::fprintf(stderr, "monkey: no frame finished for %.0f s; last events:\n", limit_);
                for (const auto& l : last_) std::fprintf(stderr, "  %s\n", l.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    double limit_;
    std::atomic<bool> done_{false};
    std::atomic<uint64_t> progress_{0};
    std::mutex mutex_;
    std::deque<std::string> last_;
    std::thread thread_;
};

// The boxes differ when the scene itself is moved or scaled: at scale 0.5 about its origin, a node
// at x = 200 has 100 in `world` and 200 in `layer`. Aiming picks either with equal chance.
struct Target {
    engine::Rect world;  // where the node is drawn
    engine::Rect layer;  // the same box without the scene's own transform, where most scenes hit-test
};

// The scenes before the activities: random play leads on from them.
bool isFrontEnd(const std::string& sceneClass) {
    // No scene yet, an empty class, counts as front end, so inActivity() is false until a scene is
    // known.
    return sceneClass.empty() || sceneClass == "SplashActivity" || sceneClass == "Main_Theam" ||
           sceneClass == "Level_screen";
}

// A node a player would touch on purpose: a menu item, a touch receiver, or a picture the scene keeps as a
// named member (tools, thumbnails, icons), shown and smaller than the canvas. Elements of one member array
// ("toolSprites[3]") form one group, so 230 strands weigh as much as one button.
bool isHandle(engine::Node* n, std::string& group) {
    for (const engine::Node* p = n; p; p = p->parent())
        if (!p->isVisible()) return false;
    const engine::Size s = n->contentSize();
    // Takes the node's own scale, not that of its parents. The limit is about 314,573 square
    // units: a 500 by 600 picture passes, 600 by 600 does not.
    if (s.width * s.height * std::fabs(n->scaleX() * n->scaleY()) > 0.4f * 768 * 1024) return false;
    std::string name = n->name();
    if (const size_t bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
    if (auto* item = dynamic_cast<engine::MenuItem*>(n)) {
        if (!item->isEnabled()) return false;
        group = name.empty() ? "menu item of " + (n->parent() ? n->parent()->name() : std::string()) : name;
        return true;
    }
    // A receiver counts only while the dispatcher reports it as targeted; otherwise it falls
    // through and may still pass as a picture.
    if (auto* r = dynamic_cast<engine::TouchReceiver*>(n); r && engine::TouchDispatcher::instance().isTargeted(r)) {
        group = name.empty() ? std::string("receiver ") + n->typeName() : name;
        return true;
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(n);
    // The name is the group here, so a nameless picture cannot be a handle.
    if (!sprite || !sprite->texture() || name.empty()) return false;
    group = name;
    return true;
}

// The state of one run. Event methods note themselves first and run their frames after, so that a
// hang shows the event under way. Those that put a finger down lift or cancel it before they
// return, so surface changes and backgrounding fall between touches, not during one.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& o) : opt_(o), rng_(o.seed), watchdog_(o.hangSeconds) {}

    MonkeyReport run();

private:
    // --- random helpers -----------------------------------------------------------------------------
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float uniformF(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // --- frames and bookkeeping ---------------------------------------------------------------------
    void frame();
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void sampleTree();
    void note(const std::string& kind, const std::string& detail = {});

    // --- where to touch -----------------------------------------------------------------------------
    engine::Vec2 pickPoint();
    // On a handle of the running scene (near its middle); anywhere on a node when there is none.
    engine::Vec2 pickHandle();
    bool inActivity() const { return !isFrontEnd(currentScene_); }
    engine::Vec2 px(engine::Vec2 canvas) const;
    engine::Vec2 clampCanvas(engine::Vec2 p) const;

    // --- events -------------------------------------------------------------------------------------
    void step();
    void tap();
    void drag();
    void hold();
    void twoFingers();
    void stray();
    void cancelled();
    void back();
    void background();
    void foreground();
    void surface();
    void scaleCallback();
    void adCallback(bool available);
    void wait();
    void leadOn();
    std::string randomScaleText();

    // A reference: the options must outlive the monkey.
    const MonkeyOptions& opt_;
    // The distributions drawn from it may differ between standard libraries, so a seed is best
    // replayed with the same one.
    std::mt19937_64 rng_;
    Watchdog watchdog_;
    MonkeyReport report_;
    engine::SdlRenderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> ownRenderer_;
    // What the director had before the run, handed back at the end; frame() sets another or none
    // as it goes.
    engine::Renderer* directorRenderer_ = nullptr;
    // Boxes rather than node pointers, so the sample stays usable when a node is deleted in the
    // middle of an event.
    std::vector<Target> targets_;
    std::map<std::string, std::vector<size_t>> handles_;  // group -> indices into targets_
    bool inBackground_ = false;
    int backgroundEvents_ = 0;
    std::string currentScene_;
    // The size last given to the host, so run() can tell whether to restore it.
    int surfaceW_ = 768, surfaceH_ = 1024;
};

void Monkey::frame() {
    auto& director = engine::Director::instance();
    const int every = std::max(1, opt_.drawEvery);
    // With drawEvery 6, frames 5, 11, 17 and so on are drawn, counted from 0; without a renderer
    // none is.
    const bool draw = renderer_ && (report_.frames % static_cast<uint64_t>(every)) == static_cast<uint64_t>(every - 1);
    if (draw) {
        renderer_->beginFrame();
        director.setRenderer(renderer_);
    } else {
        director.setRenderer(nullptr);
    }
    director.mainLoop(kFrame);
    if (draw) {
        renderer_->present();
        renderer_->finish();  // on the virtual clock nothing else waits for the driver
        ++report_.framesDrawn;
    }
    ++report_.frames;
    // After the frame's work: a hang in the game or in the driver leaves the counter still.
    watchdog_.progress();
    report_.peakNodes = std::max(report_.peakNodes, engine::Node::liveCount());
    report_.peakTextures = std::max(report_.peakTextures, engine::TextureCache::liveCount());
}

// The running scene's nodes with a box, for aiming; also the live particle systems and their particles.
void Monkey::sampleTree() {
    targets_.clear();
    handles_.clear();
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    // Undoes the scene's own transform; put in front of a node's world transform it gives the
    // `layer` box.
    const engine::AffineTransform unscene = scene->nodeToParentTransform().inverse();
    size_t systems = 0, particles = 0;
    std::vector<engine::Node*> stack{scene};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        for (engine::Node* c : n->sortedChildren()) stack.push_back(c);
        // Counted before the size test below, so a system without a box of its own is not missed.
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(n)) {
            ++systems;
            particles += static_cast<size_t>(p->particleCount());
        }
        const engine::Size s = n->contentSize();
        if (n == scene || s.width <= 0 || s.height <= 0) continue;
        const engine::AffineTransform toWorld = n->nodeToWorldTransform();
        const engine::Rect local(0, 0, s.width, s.height);
        Target t{toWorld.apply(local), (unscene * toWorld).apply(local)};
        auto finite = [](const engine::Rect& r) {
            return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
                   std::isfinite(r.size.height);
        };
        // NaN in a box would reach the touch point, as clamping does not remove it. A bad `layer`
        // box alone, as a scene squeezed to nothing may give, is replaced by the world box.
        if (!finite(t.world)) continue;
        if (!finite(t.layer)) t.layer = t.world;
        std::string group;
        const bool onCanvas = t.world.intersectsRect(engine::Rect(0, 0, 768, 1024)) ||
                              t.layer.intersectsRect(engine::Rect(0, 0, 768, 1024));
        // The index is the one the push_back below will fill, so the two lines must keep their
        // order. Nodes off the canvas stay plain targets.
        if (onCanvas && isHandle(n, group)) handles_[group].push_back(targets_.size());
        targets_.push_back(t);
    }
    report_.peakParticleSystems = std::max(report_.peakParticleSystems, systems);
    report_.peakParticles = std::max(report_.peakParticles, particles);
    report_.peakEffects = std::max(report_.peakEffects, engine::AudioEngine::instance().liveEffectCount());
}

// `events` rises at the end of step(), so the first event is #0 and the number tells how many were
// completed before it.
void Monkey::note(const std::string& kind, const std::string& detail) {
    ++report_.eventCounts[kind];
    std::string line = "#" + std::to_string(report_.events) + " frame " + std::to_string(report_.frames) + " " +
                       currentScene_ + ": " + kind;
    if (!detail.empty()) line += " " + detail;
    if (opt_.eventLog) std::fprintf(opt_.eventLog, "%s\n", line.c_str());
    watchdog_.note(std::move(line));
}

engine::Vec2 Monkey::clampCanvas(engine::Vec2 p) const {
    // A little beyond the canvas on every side: fingers slide off the edge.
    return {std::clamp(p.x, -64.0f, 768.0f + 64.0f), std::clamp(p.y, -64.0f, 1024.0f + 64.0f)};
}

// Mostly somewhere on a node of the scene (hit zones lie behind backgrounds or off screen, so every node
// counts, shown or not), else anywhere.
engine::Vec2 Monkey::pickPoint() {
    // Three in four points aim at a node. On each axis the exact middle is taken two times in
    // five, any place in the box otherwise.
    if (!targets_.empty() && chance(0.75)) {
        const Target& t = targets_[static_cast<size_t>(uniform(0, static_cast<int>(targets_.size()) - 1))];
        const engine::Rect& r = chance(0.5) ? t.layer : t.world;
        const float fx = chance(0.4) ? 0.5f : uniformF(0, 1), fy = chance(0.4) ? 0.5f : uniformF(0, 1);
        return clampCanvas({r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy});
    }
    return {uniformF(-32, 800), uniformF(-32, 1056)};
}

// First a group, then a member. With one group of 230 strands and one button, the button gets half
// the picks and a strand one in 460. The indices hold because sampleTree() refills both containers
// together.
engine::Vec2 Monkey::pickHandle() {
    if (handles_.empty()) return pickPoint();
    auto group = handles_.begin();
    std::advance(group, uniform(0, static_cast<int>(handles_.size()) - 1));
    const auto& members = group->second;
    const Target& t = targets_[members[static_cast<size_t>(uniform(0, static_cast<int>(members.size()) - 1))]];
    const engine::Rect& r = chance(0.5) ? t.layer : t.world;
    return clampCanvas({r.origin.x + r.size.width * uniformF(0.3f, 0.7f), r.origin.y + r.size.height * uniformF(0.3f, 0.7f)});
}

engine::Vec2 Monkey::px(engine::Vec2 canvas) const {
    // Clamped here again because callers add jitter or drift to a point already clamped.
    return engine::Director::instance().convertToSurface(clampCanvas(canvas));
}

std::string describe(engine::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

void Monkey::tap() {
    auto& in = engine::TouchDispatcher::instance();
    const engine::Vec2 p = inActivity() && chance(0.6) ? pickHandle() : pickPoint();
    note("tap", describe(p));
    // Down and up lie in different frames, so the director runs once with the finger down.
    in.queueTouchBegan(0, px(p));
    frame();
    in.queueTouchEnded(0, px(p));
    frame();
}

void Monkey::drag() {
    auto& in = engine::TouchDispatcher::instance();
    const bool onHandle = inActivity() && !handles_.empty() && chance(0.8);
    if (onHandle) ++report_.dragsOnHandles;
    // The end may be any point, so a tool is also dropped where nothing expects it.
    const engine::Vec2 a = onHandle ? pickHandle() : pickPoint(), b = pickPoint();
    const int steps = uniform(2, 40);
    const int id = chance(0.85) ? 0 : uniform(1, 4);
    note("drag", describe(a) + " -> " + describe(b) + " in " + std::to_string(steps));
    in.queueTouchBegan(id, px(a));
    frame();
    for (int i = 1; i <= steps; ++i) {
        // Reckoned from the start each time, so the jitter does not add up; with 4 steps f is
        // 0.25, 0.5, 0.75 and 1, which reaches `b`.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        engine::Vec2 p = a + (b - a) * f;
        if (chance(0.2)) p = p + engine::Vec2{uniformF(-6, 6), uniformF(-6, 6)};  // a shaky finger
        in.queueTouchMoved(id, px(p));
        frame();
    }
    in.queueTouchEnded(id, px(b));
    frame();
}

void Monkey::hold() {
    auto& in = engine::TouchDispatcher::instance();
    const engine::Vec2 p = inActivity() && chance(0.5) ? pickHandle() : pickPoint();
    const int length = uniform(15, 100);
    note("hold", describe(p) + " for " + std::to_string(length));
    in.queueTouchBegan(0, px(p));
    for (int i = 0; i < length; ++i) {
        if (chance(0.1)) in.queueTouchMoved(0, px(p + engine::Vec2{uniformF(-3, 3), uniformF(-3, 3)}));
        frame();
    }
    in.queueTouchEnded(0, px(p));
    frame();
}

void Monkey::twoFingers() {
    auto& in = engine::TouchDispatcher::instance();
    const engine::Vec2 a = pickPoint(), b = pickPoint();
    const engine::Vec2 da{uniformF(-8, 8), uniformF(-8, 8)}, db{uniformF(-8, 8), uniformF(-8, 8)};
    const int steps = uniform(1, 30);
    note("two_fingers", describe(a) + " " + describe(b));
    in.queueTouchBegan(0, px(a));
    if (chance(0.5)) frame();  // the second finger in the same frame or the next
    in.queueTouchBegan(1, px(b));
    frame();
    engine::Vec2 pa = a, pb = b;
    for (int i = 0; i < steps; ++i) {
        // Drift adds up here: 30 steps of 8 units are 240, and px() keeps the points near the
        // canvas.
        pa = pa + da;
        pb = pb + db;
        in.queueTouchMoved(0, px(pa));
        in.queueTouchMoved(1, px(pb));
        frame();
    }
    // Either finger may go up first, and half the time both go in the same frame.
    const bool firstUpFirst = chance(0.5);
    in.queueTouchEnded(firstUpFirst ? 0 : 1, px(firstUpFirst ? pa : pb));
    if (chance(0.5)) frame();
    in.queueTouchEnded(firstUpFirst ? 1 : 0, px(firstUpFirst ? pb : pa));
    frame();
}

// Moves and ends of fingers that never went down, or went down twice: hosts do send such things.
void Monkey::stray() {
    auto& in = engine::TouchDispatcher::instance();
    const engine::Vec2 p = pickPoint();
    const int id = uniform(0, 9);
    switch (uniform(0, 3)) {
        case 0:
            note("stray", "move " + std::to_string(id));
            in.queueTouchMoved(id, px(p));
            break;
        case 1:
            note("stray", "up " + std::to_string(id));
            in.queueTouchEnded(id, px(p));
            break;
        case 2:
            note("stray", "cancel " + std::to_string(id));
            in.queueTouchCancelled(id, px(p));
            break;
        default:
            note("stray", "down twice " + std::to_string(id));
            in.queueTouchBegan(id, px(p));
            in.queueTouchBegan(id, px(pickPoint()));
            frame();
            in.queueTouchEnded(id, px(p));
            break;
    }
    frame();
}

void Monkey::cancelled() {
    auto& in = engine::TouchDispatcher::instance();
    const engine::Vec2 p = pickPoint();
    note("cancel", describe(p));
    in.queueTouchBegan(0, px(p));
    frames(uniform(1, 20));
    in.queueTouchCancelled(0, px(pickPoint()));
    frame();
}

void Monkey::back() {
    note("back");
    engine::TouchDispatcher::instance().queueBackKey();
    frame();
}

void Monkey::background() {
    note("background");
    host::applicationDidEnterBackground();
    inBackground_ = true;
    // step() counts from here how long the game stays away; another background event while away
    // starts the count anew.
    backgroundEvents_ = 0;
    frame();
}

// Also drawn while the game is in the foreground already, so the host call may come unpaired.
void Monkey::foreground() {
    note("foreground");
    host::applicationWillEnterForeground();
    inBackground_ = false;
    frame();
}

void Monkey::surface() {
    // Rotations and the usual phone and tablet sizes, now and then a degenerate one.
    static constexpr std::array<std::array<int, 2>, 12> kSizes{{{768, 1024},
                                                                {1024, 768},
                                                                {1536, 2048},
                                                                {2048, 1536},
                                                                {480, 800},
                                                                {800, 480},
                                                                {1080, 1920},
                                                                {720, 1280},
                                                                {320, 480},
                                                                {1, 1},
                                                                {3, 4096},
                                                                {0, 0}}};
    // The first size gets 30% outright and a twelfth of the rest, about 36% in all, so the game
    // often comes back to it.
    const auto& s = kSizes[static_cast<size_t>(chance(0.3) ? 0 : uniform(0, static_cast<int>(kSizes.size()) - 1))];
    surfaceW_ = s[0];
    surfaceH_ = s[1];
    note("surface", std::to_string(s[0]) + "x" + std::to_string(s[1]));
    host::rendererInitialised(s[0], s[1]);
    frame();
}

std::string Monkey::randomScaleText() {
    switch (uniform(0, 9)) {
        case 0:
        case 1:
        case 2:  // the values a host sends
            return std::to_string(uniform(60, 99));
        case 3:
            return std::to_string(uniform(-300, 400));
        case 4:
            return std::string(static_cast<size_t>(uniform(0, 4)), ' ') + (chance(0.5) ? "+" : "-") +
                   std::to_string(uniform(0, 120));
        case 5:
            return std::to_string(uniform(0, 120)) + (chance(0.5) ? "px" : ".5");
        case 6:
            return "";
        case 7: {  // beyond any integer
            std::string digits(static_cast<size_t>(uniform(10, 40)), '9');
            return chance(0.5) ? "-" + digits : digits;
        }
        default: {  // bytes of anything, NUL included
            std::string junk(static_cast<size_t>(uniform(0, 24)), '\0');
            for (char& c : junk) c = static_cast<char>(uniform(0, 255));
            return junk;
        }
    }
}

void Monkey::scaleCallback() {
    const std::string text = randomScaleText();
    std::string shown;
    // For the log only; the host gets `text` as it is. A raw NUL would cut the printed line short
    // and a newline would split it.
    for (unsigned char c : text) shown += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    note("scale", "\"" + shown + "\"");
    host::scaleMyView(text);
    frame();
}

// Takes an argument, so it does not fit step()'s table and gets the weight left over there.
void Monkey::adCallback(bool available) {
    note(available ? "ad_available" : "video_shown");
    if (available)
        host::isAdColonyAdAvailable();
    else
        host::adColonyVideoShown();
    frame();
}

// Long enough for the scenes' timers (a tile tap changes scene 1.5 s later, the back key arms after 1 s).
void Monkey::wait() {
    const int n = uniform(20, 150);
    // Counted by kind but not in `events`; it goes to the watchdog and not to the event log.
    ++report_.eventCounts["wait"];
    watchdog_.note("wait " + std::to_string(n));
    frames(n);
}

// A tap on a button, tile or play area of the front end, then long enough for the scene it leads to.
void Monkey::leadOn() {
    auto& in = engine::TouchDispatcher::instance();
    // Falls back to pickPoint() when the scene has no handles.
    const engine::Vec2 p = pickHandle();
    note("lead_on", describe(p));
    in.queueTouchBegan(0, px(p));
    frame();
    in.queueTouchEnded(0, px(p));
    frames(uniform(92, 100));  // a tile changes scene 1.5 s after its tap
}

void Monkey::step() {
    // Sampled anew for this event, since the one before may have changed the scene.
    sampleTree();
    // Booked under the scene in which the event starts, even if it leads to another.
    ++report_.eventsInScene[currentScene_.empty() ? "(none)" : currentScene_];
    if (inActivity()) ++report_.eventsInActivities;
    // Back in the foreground soon: in the background nothing advances.
    if (inBackground_ && (chance(0.5) || ++backgroundEvents_ > 4)) {
        // The counter rises when the coin falls the other way; its fifth rise forces the return.
        foreground();
    } else if (!inActivity() && chance(0.7)) {
        leadOn();
    } else {
        struct Weighted {
            int weight;
            void (Monkey::*fn)();
        };
        // The back key leaves an activity: rarer there, so play stays inside.
        const bool inside = inActivity();
        const Weighted kEvents[] = {
            {32, &Monkey::tap},        {inside ? 24 : 18, &Monkey::drag}, {7, &Monkey::hold},
            {4, &Monkey::twoFingers},  {3, &Monkey::stray},               {2, &Monkey::cancelled},
            {inside ? 1 : 6, &Monkey::back}, {3, &Monkey::background},   {1, &Monkey::foreground},
            {2, &Monkey::surface},     {4, &Monkey::scaleCallback},
        };
        // Inside an activity the table adds up to 83, with these 87; in the front end to 82 and
        // 86.
        int total = 4;  // the two ad callbacks, two each
        for (const auto& e : kEvents) total += e.weight;
        int pick = uniform(0, total - 1);
        bool done = false;
        // Takes weights off `pick` until it falls inside one: 40 is past tap's 32, leaves 8, and 8
        // is below drag's weight. Inside an activity 83 and 84 leave 0 and 1, an available ad; 85
        // and 86 leave 2 and 3, a shown video.
        for (const auto& e : kEvents) {
            if (pick < e.weight) {
                (this->*e.fn)();
                done = true;
                break;
            }
            pick -= e.weight;
        }
        if (!done) adCallback(pick < 2);
    }
    ++report_.events;
    // A few frames apart; now and then long enough for timers to fire.
    if (chance(0.06))
        wait();
    else
        frames(uniform(0, 4));
}

MonkeyReport Monkey::run() {
    auto& director = engine::Director::instance();
    auto& trace = engine::Trace::instance();
    trace.setListener([this](const engine::TraceEvent& e) {
        if (e.ev == "scene") {
            currentScene_ = e.str("class");
            ++report_.scenesVisited[currentScene_];
        } else if (e.ev == "missing_asset") {
            ++report_.missingAssets;
        }
    });
    directorRenderer_ = director.renderer();
    renderer_ = opt_.renderer ? opt_.renderer : dynamic_cast<engine::SdlRenderer*>(directorRenderer_);
    if (!renderer_) {
        // Small: the drawing code runs, the pixels do not matter.
        ownRenderer_ = engine::SdlRenderer::createSoftware(192, 256);
        renderer_ = ownRenderer_.get();
        if (renderer_ && !engine::SdlRenderer::current()) renderer_->makeCurrent();
    }
    if (auto* scene = director.runningScene()) {  // the host may have started the first scene already
        currentScene_ = scene->sceneClass();
        ++report_.scenesVisited[currentScene_];
    }

    surfaceW_ = opt_.surfaceWidth;
    surfaceH_ = opt_.surfaceHeight;
    if (!host::launched()) {
        watchdog_.note("launch " + std::to_string(surfaceW_) + "x" + std::to_string(surfaceH_));
        host::rendererInitialised(surfaceW_, surfaceH_);
    }
    frame();

    // A trace that cannot be written ends the run: what follows would be missing from it.
    const auto started = std::chrono::steady_clock::now();
    auto outOfTime = [&] {
        return opt_.maxSeconds > 0 && report_.events >= opt_.minEvents &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= opt_.maxSeconds;
    };
    while (report_.events < opt_.events && engine::Trace::instance().writeError().empty()) {
        if (outOfTime()) {
            report_.stoppedByTime = true;
            break;
        }
        step();
    }

    // Leave the game as a host would find it: in the foreground, on its usual surface, fingers up.
    if (inBackground_) host::applicationWillEnterForeground();
    if (surfaceW_ != opt_.surfaceWidth || surfaceH_ != opt_.surfaceHeight)
        host::rendererInitialised(opt_.surfaceWidth, opt_.surfaceHeight);
    frames(2);
    sampleTree();

    director.setRenderer(directorRenderer_);
    trace.setListener(nullptr);
    return report_;
}

}  // namespace

std::string MonkeyReport::summary() const {
    std::ostringstream out;
    out << "monkey: " << events << " events (";
    bool first = true;
    for (const auto& [kind, n] : eventCounts) {
        out << (first ? "" : ", ") << kind << ' ' << n;
        first = false;
    }
    out << "), " << frames << " frames (" << framesDrawn << " drawn); scenes visited:";
    for (const auto& [cls, n] : scenesVisited) out << ' ' << cls << ' ' << n;
    out << "; in activities " << eventsInActivities << " (" << int(activityShare() * 100 + 0.5) << "%), drags on handles "
        << dragsOnHandles << "; events by scene:";
    for (const auto& [cls, n] : eventsInScene) out << ' ' << cls << ' ' << n;
    out << "; peaks: nodes " << peakNodes << ", textures " << peakTextures << ", effects " << peakEffects
        << ", particle systems " << peakParticleSystems << ", particles " << peakParticles << "; missing assets "
        << missingAssets;
    if (stoppedByTime) out << "; time up";
    return out.str();
}

// The monkey is a temporary: its watchdog thread is joined before this returns.
MonkeyReport playMonkey(const MonkeyOptions& options) { return Monkey(options).run(); }

// Returns 0 for a run that ends, missing assets or not; a hang ends in the watchdog's abort
// instead.
int runMonkey(const MonkeyOptions& options) {
    const MonkeyReport report = playMonkey(options);
    std::printf("%s\n", report.summary().c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace desktop

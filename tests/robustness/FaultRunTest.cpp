// A damaged install and a hostile disk: broken or missing resources, a data directory that cannot be
// written, a settings flush killed halfway. The game plays on through all of them.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ActivityScenes.h"
#include "Level_screen.h"
#include "Main_Theam.h"
#include "Monkey.h"
#include "RobustnessSupport.h"
#include "SplashActivity.h"
#include "core/Log.h"
#include "render/SdlRenderer.h"
#include "render/Texture.h"
#include "media/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using robustness::RobustnessTest;
using Bytes = std::string;

class FaultRun : public RobustnessTest {};

// --- damaged files -------------------------------------------------------------------------------------

Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

void put32(Bytes& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
}

void chunk(Bytes& png, const char* type, const Bytes& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    Bytes body = type + data;
    png += body;
    put32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A well-formed PNG that claims to be enormous and holds a few bytes of pixels.
Bytes hugePng(uint32_t w, uint32_t h) {
    Bytes png("\x89PNG\r\n\x1a\n", 8);
    Bytes ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr += Bytes("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    const Bytes row(64, '\0');
    Bytes packed(compressBound(static_cast<uLong>(row.size())), '\0');
    uLongf n = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &n, reinterpret_cast<const Bytef*>(row.data()), static_cast<uLong>(row.size()));
    packed.resize(n);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

Bytes noise(std::mt19937& rng, size_t n) {
    Bytes b(n, '\0');
    for (char& c : b) c = static_cast<char>(rng() & 0xff);
    return b;
}

enum class Damage { TruncatedPng, HugePng, NoiseMp3, EmptyPlist, Mixed };

// The picture, sound or particle file `file` as this damage leaves it; false when the file goes.
bool damage(Damage kind, const fs::path& file, std::mt19937& rng, std::set<std::string>& damaged) {
    const std::string ext = file.extension().string();
    const std::string name = file.filename().string();
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Bytes b = readAll(file);
    auto truncated = [&] { return b.substr(0, static_cast<size_t>(pick(static_cast<int>(std::min<size_t>(b.size(), 200))))); };
    auto mp3Noise = [&] {
        Bytes n = noise(rng, 1024 + static_cast<size_t>(pick(48 * 1024)));
        if (pick(2)) n.replace(0, 3, "ID3");  // a tag header, so the decoder takes it for a file of its own
        else n.replace(0, 2, "\xff\xfb");     // an MPEG frame sync
        return n;
    };
    switch (kind) {
        case Damage::TruncatedPng:
            if (ext != ".png") return true;
            b = truncated();
            break;
        case Damage::HugePng: {
            if (ext != ".png") return true;
            static const uint32_t kSides[][2] = {{0x7fffffff, 0x7fffffff}, {9000, 9000}, {100000, 1}, {0, 0}, {1, 0x40000000}};
            const auto& s = kSides[pick(5)];
            b = hugePng(s[0], s[1]);
            break;
        }
        case Damage::NoiseMp3:
            if (ext != ".mp3") return true;
            b = mp3Noise();
            break;
        case Damage::EmptyPlist:
            if (ext != ".plist") return true;
            b.clear();
            break;
        case Damage::Mixed: {
            const int roll = pick(100);
            if (roll < 60) return true;
            damaged.insert(name);
            if (roll < 72) return false;  // deleted
            if (ext == ".png") {
                switch (pick(3)) {
                    case 0: b = truncated(); break;
                    case 1: b = hugePng(9000, 9000); break;
                    default:  // header intact, pixels garbage
                        if (b.size() > 64) b.replace(40, b.size() - 40, noise(rng, b.size() - 40));
                }
            } else if (ext == ".mp3") {
                b = pick(2) ? mp3Noise() : truncated();
            } else if (ext == ".plist") {
                switch (pick(3)) {
                    case 0: b.clear(); break;
                    case 1: b = truncated(); break;
                    default: b = "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><real>1e30</real>"
                                 "<key>duration</key><string>nan</string></dict></plist>";
                }
            } else {
                b = noise(rng, b.size());
            }
            writeAll(file, b);
            return true;
        }
    }
    damaged.insert(name);
    writeAll(file, b);
    return true;
}

struct DamagedInstall {
    fs::path dir;
    std::set<std::string> damaged;  // file names deleted or broken
};

// A copy of the shipped resources with `kind` applied; made once per kind for the whole program.
const DamagedInstall& install(Damage kind) {
    static std::map<Damage, DamagedInstall> made;
    auto it = made.find(kind);
    if (it != made.end()) return it->second;
    DamagedInstall d;
    d.dir = fs::temp_directory_path() / ("vp-damaged-" + std::to_string(::getpid()) + "-" + std::to_string(int(kind)));
    fs::remove_all(d.dir);
    fs::copy(VP_RESOURCES, d.dir, fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(d.dir)) files.push_back(f.path());
    std::sort(files.begin(), files.end());  // the same damage on every machine
    for (const auto& f : files) {
        // Each file's damage is drawn from its own name, so redrawing one picture (a new size) does not
        // move the damage onto others; the splash's play button stays whole, or no player gets past it.
        const std::string name = f.filename().string();
        if (kind == Damage::Mixed && (name == "splash_lumenfox_portarit.png" || name == "play_portrait.png")) continue;
        std::seed_seq seed(name.begin(), name.end());
        std::mt19937 rng(seed);
        rng.discard(static_cast<unsigned long long>(kind));
        if (!damage(kind, f, rng, d.damaged)) fs::remove(f);
    }
    return made.emplace(kind, std::move(d)).first->second;
}

struct RemoveInstalls {
    ~RemoveInstalls() {
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(fs::temp_directory_path(), ec))
            if (f.path().filename().string().rfind("vp-damaged-" + std::to_string(::getpid()) + "-", 0) == 0)
                fs::remove_all(f.path(), ec);
    }
} removeInstalls;

// --- faults that would take the whole test program down ------------------------------------------------

// Runs `fn` in a child process; how it ended, so that a crash or a hang fails one test instead of stopping
// the program (or the CI run) there.
enum class ChildEnd { Returned, Crashed, Hung };

ChildEnd inChild(const std::function<void()>& fn, int seconds) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        fn();
        ::_exit(0);
    }
    int status = 0;
    for (int waited = 0; waited < seconds * 10; ++waited) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Returned : ChildEnd::Crashed;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return ChildEnd::Hung;
}

const char* describe(ChildEnd e) {
    return e == ChildEnd::Returned ? "returned" : e == ChildEnd::Crashed ? "crashed" : "hung";
}

// Every cut of a real picture within its first 256 bytes (where its header chunks lie) fails at once. The decoder reads past the end of a short buffer as if more were coming, so a cut in the middle
// of a chunk header must be caught before it.
bool truncatedPicturesFailQuickly(std::string& why) {
    const Bytes png = readAll(fs::path(VP_RESOURCES) / "Tool_Panel.png");
    const ChildEnd end = inChild(
        [&] {
            engine::setLogEnabled(false);
            for (size_t n = 1; n < std::min<size_t>(png.size(), 256); ++n)
                (void)engine::Texture::fromMemory(png.data(), n, "cut.png");
        },
        20);
    if (end == ChildEnd::Returned) return true;
    why = std::string("decoding cuts of Tool_Panel.png ") + describe(end);
    return false;
}

TEST(PictureDecoding, TruncatedPicturesFailQuickly) {
    std::string why;
    EXPECT_TRUE(truncatedPicturesFailQuickly(why)) << why;
}

// The host may send any number as the fit, and the scene is scaled by it as sent: a frame of quads
// billions of pixels wide still draws, on the software renderer too (the last fallback of a window).
TEST_F(FaultRun, SoftwareRendererDrawsAnAbsurdFit) {
    resetProcess();  // the recording mixer: no audio thread to lose in the fork
    const ChildEnd end = inChild(
        [] {
            auto r = engine::SdlRenderer::createSoftware(192, 256);
            launch();
            for (const char* fit : {"-9999999999999999999", "99999999999", "-99"}) {
                host::scaleMyView(fit);
                for (int i = 0; i < 40; ++i) {
                    r->beginFrame();
                    engine::Director::instance().setRenderer(r.get());
                    frames(1);
                    r->present();
                }
            }
            engine::Director::instance().setRenderer(nullptr);
        },
        120);
    EXPECT_EQ(end, ChildEnd::Returned) << "drawing " << describe(end);
}

// --- the scenes ----------------------------------------------------------------------------------------

struct SceneEntry {
    const char* cls;
    std::function<std::unique_ptr<engine::Scene>()> make;
};

const std::vector<SceneEntry>& everyScene() {
    static const std::vector<SceneEntry> scenes = {
        {"SplashActivity", [] { return SplashActivity::scene(); }},
        {"Main_Theam", [] { return Main_Theam::scene(); }},
        {"Level_screen", [] { return Level_screen::scene(); }},
        {"Spa_View", spaScene},
        {"Make_up", makeupScene},
        {"HairSalon", hairSalonScene},
        {"HelloWorldScene", dressUpScene},
    };
    return scenes;
}

struct DamageCase {
    const char* name;
    Damage kind;
    const char* reportedExtension;  // a file of this kind must show up as missing ("" = no need)
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedResources : public RobustnessTest, public ::testing::WithParamInterface<DamageCase> {};

// Each scene opens on the damaged install and takes a stretch of random play from there; broken files are
// reported as missing, intact ones never.
TEST_P(DamagedResources, EverySceneStillPlays) {
    const DamageCase& c = GetParam();
    std::string why;
    if (c.kind == Damage::TruncatedPng && !truncatedPicturesFailQuickly(why))
        GTEST_SKIP() << why << ": the scenes would never open (PictureDecoding.TruncatedPicturesFailQuickly)";
    const DamagedInstall& d = install(c.kind);
    std::set<std::string> reported;
    uint64_t seed = 1;
    for (const SceneEntry& s : everyScene()) {
        SCOPED_TRACE(s.cls);
        restart();
        engine::platform::setResourceDir(d.dir.string());
        engine::Trace::instance().setRecording(true);
        launch();
        engine::Director::instance().replaceScene(s.make());
        frames(2);
        EXPECT_EQ(runningClass(), s.cls);

        desktop::MonkeyOptions o;
        o.renderer = robustness::headlessRenderer();
        o.events = 150;
        o.seed = seed++;
        const desktop::MonkeyReport r = desktop::playMonkey(o);
        EXPECT_EQ(r.events, 150);
        EXPECT_NE(engine::Director::instance().runningScene(), nullptr);
        for (const auto& e : events("missing_asset")) reported.insert(e.str("file"));
    }
    std::vector<std::string> wronglyReported;
    bool sawKind = false;
    for (const std::string& f : reported) {
        if (!d.damaged.count(f) && fs::exists(fs::path(VP_RESOURCES) / f)) wronglyReported.push_back(f);
        sawKind = sawKind || (fs::path(f).extension() == c.reportedExtension);
    }
    EXPECT_TRUE(wronglyReported.empty()) << "intact files reported missing: " << ::testing::PrintToString(wronglyReported);
    if (*c.reportedExtension) {
        EXPECT_TRUE(sawKind) << "no broken " << c.reportedExtension << " was reported";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedResources,
                         ::testing::Values(DamageCase{"TruncatedPictures", Damage::TruncatedPng, ".png"},
                                           DamageCase{"PicturesOfHugeDeclaredSize", Damage::HugePng, ".png"},
                                           DamageCase{"SoundsThatAreNoise", Damage::NoiseMp3, ""},
                                           DamageCase{"EmptyParticleFiles", Damage::EmptyPlist, ".plist"},
                                           DamageCase{"SomeFilesDeletedOrBroken", Damage::Mixed, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// From the launch, as a player would go: whatever scenes the damage leaves reachable play without a fault.
TEST_F(FaultRun, RandomPlayOnADamagedInstall) {
    engine::platform::setResourceDir(install(Damage::Mixed).dir.string());
    desktop::MonkeyOptions o;
    o.renderer = robustness::headlessRenderer();
    o.events = 3000;
    o.seed = 21;
    const desktop::MonkeyReport r = desktop::playMonkey(o);
    EXPECT_EQ(r.events, 3000);
    EXPECT_GT(r.missingAssets, 0);
    EXPECT_GE(r.scenesVisited.size(), 2u) << r.summary();
}

// --- the data directory --------------------------------------------------------------------------------

// Standard error into a file while alive; the log lines written meanwhile are then in `lines()`.
class StderrCapture {
public:
    explicit StderrCapture(const fs::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::vector<std::string> lines(const std::string& containing) {
        restore();
        std::vector<std::string> out;
        std::ifstream in(file_);
        for (std::string l; std::getline(in, l);)
            if (l.find(containing) != std::string::npos) out.push_back(l);
        return out;
    }

private:
    fs::path file_;
    int saved_ = -1;
};

struct UnwritableCase {
    const char* name;
    bool needsNonRoot;  // root writes into read-only folders anyway
    std::function<fs::path(const fs::path& base)> make;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableDataDir : public RobustnessTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableDataDir, GameRunsWithSettingsInMemoryAndOneLogLine) {
    const UnwritableCase& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path dir = c.make(dataDir);
    engine::platform::setWritableDir(dir.string());

    StderrCapture capture(dataDir.parent_path() / (dataDir.filename().string() + "-stderr.txt"));
    engine::setLogEnabled(true);
    launch();
    desktop::MonkeyOptions o;
    o.renderer = robustness::headlessRenderer();
    o.events = 1200;
    o.seed = 5;
    const desktop::MonkeyReport r = desktop::playMonkey(o);
    host::isAdColonyAdAvailable();
    frames(1);
    auto& store = engine::UserDefault::instance();
    const bool available = store.getBool("isAdColonyAdAvailable", false);
    host::adColonyVideoShown();
    frames(1);
    const bool shown = !store.getBool("isAdColonyAdAvailable", true);
    engine::setLogEnabled(false);
    const auto lines = capture.lines("settings cannot be written");
    ::chmod(dir.c_str(), 0755);

    EXPECT_GE(r.scenesVisited.size(), 3u) << r.summary();
    EXPECT_TRUE(store.getBool("Ad_Gravity_Bottom", false)) << "written at launch, kept in memory";
    EXPECT_TRUE(available);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fs::exists(dir / engine::UserDefault::kFileName));
    EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableDataDir,
    ::testing::Values(UnwritableCase{"BeneathAPlainFile", false,
                                     [](const fs::path& base) {
                                         writeAll(base / "not-a-folder", "x");
                                         return base / "not-a-folder" / "data";
                                     }},
                      UnwritableCase{"ReadOnlyFolder", true,
                                     [](const fs::path& base) {
                                         fs::create_directories(base / "ro");
                                         ::chmod((base / "ro").c_str(), 0555);
                                         return base / "ro";
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a flush killed halfway ----------------------------------------------------------------------------

// The game flushes its settings as fast as the host callbacks come and is killed at a random moment, again
// and again: every next launch finds a settings file that parses, with every key the game wrote.
TEST_F(FaultRun, SettingsSurviveTheGameKilledMidFlush) {
    std::mt19937 rng(99);
    for (int round = 0; round < 20; ++round) {
        resetProcess();  // the recording mixer: no audio thread to lose in the fork
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            launch();
            host::isAdColonyAdAvailable();
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            for (int i = 0; i < 200000; ++i) {  // killed long before the end
                host::adColonyVideoShown();
                host::scaleMyView(i % 2 ? "89" : "79");
                host::isAdColonyAdAvailable();
                frames(1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself";

        auto& store = engine::UserDefault::instance();
        store.open(dataDir.string());
        EXPECT_TRUE(store.setAsidePath().empty()) << "round " << round << ": the file did not parse";
        for (const char* key : {"Scale_Ratio", "Ad_Gravity_Bottom", "isAdColonyAdAvailable"})
            EXPECT_TRUE(store.hasKey(key)) << "round " << round << ": " << key << " lost";
        EXPECT_TRUE(store.getBool("Ad_Gravity_Bottom", false));
        const float ratio = store.getFloat("Scale_Ratio", -1);
        EXPECT_TRUE(ratio == 1.0f || ratio == 0.9f || ratio == 0.8f) << ratio;
        store.close();
    }
}

}  // namespace

#include <algorithm>

#include "common/CaseName.h"
#include "common/GameFixture.h"
#include "core/Node.h"
#include "media/ParticleSystem.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

using namespace testing_support;
using engine::Vec2;

namespace {

// Finds nodes by name, reads the trace and walks to a screen. Node pointers belong to the running
// scene, so look them up again after a scene change.
class FrontEnd : public GameTest {
protected:
    // Null both when no scene runs and when the running scene has no node of that name.
    static engine::Node* node(const std::string& name) {
        auto* s = engine::Director::instance().runningScene();
        return s ? s->findByName(name) : nullptr;
    }
    // A missing node fails the test but does not end it: the origin is returned, so the tap that
    // follows lands there instead of going through a null pointer.
    static Vec2 centre(const std::string& name) {
        engine::Node* n = node(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->worldBoundingBox().center() : Vec2{};
    }
    static int count(const std::vector<std::string>& v, const std::string& x) {
        return static_cast<int>(std::count(v.begin(), v.end(), x));
    }
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& e : events("effect_play")) out.push_back(e.str("file"));
        return out;
    }
    // -1 stands for "no change traced", which no expected volume can match by accident.
    static double lastMusicVolume() {
        auto v = events("music_volume");
        return v.empty() ? -1 : v.back().field("value")->asNumber();
    }
    // The assertion leaves only this helper; the test that called it goes on.
    void toTitle() {
        launch();
        tap(centre("splashPlay"));
        frames(1);
        ASSERT_EQ(runningClass(), "Main_Theam");
    }
    void toLevelSelect() {
        toTitle();
        advance(2.1);  // past the logo's entrance, so its area does not take the tap
        tap(centre("playArea"));
        // Outlasts the 0.5 s transition, so that the later taps and keys meet the new scene alone.
        advance(0.6);
        ASSERT_EQ(runningClass(), "Level_screen");
        ASSERT_FALSE(engine::Director::instance().inTransition());
    }
};

// ---- splash ------------------------------------------------------------------------------------

TEST_F(FrontEnd, SplashWaitsForAReleaseOnItsPlayButton) {
    launch();
    EXPECT_EQ(runningClass(), "SplashActivity");
    // Half a minute without input shows that no timer leaves the splash.
    advance(30);
    EXPECT_EQ(runningClass(), "SplashActivity");
    backKey();
    advance(1);
    EXPECT_EQ(runningClass(), "SplashActivity");
    // The back key reached the splash and made its one getInstance call, but did not change the
    // scene.
    EXPECT_EQ(count(hostMethods(), "getInstance"), 1);

    // Down outside, released on the button: only the release point counts.
    const Vec2 play = centre("splashPlay");
    engine::TouchDispatcher::instance().queueTouchBegan(0, px({700, 900}));
    // The frame between press and release delivers the press on its own, at the outside point.
    frames(1);
    engine::TouchDispatcher::instance().queueTouchEnded(0, px(play));
    frames(2);
    EXPECT_EQ(runningClass(), "Main_Theam");
    auto music = events("music_play");
    ASSERT_FALSE(music.empty());
    // By now the title has started its own track as well, so the splash's is the first entry, not
    // the last.
    EXPECT_EQ(music[0].str("file"), "Background_Music.mp3");
    EXPECT_TRUE(music[0].field("loop")->asBool());
}

TEST_F(FrontEnd, SplashPlayStartsMusicEvenWithSoundOff) {
    // Set before the launch, which leaves the switch alone.
    game::music = 0;
    launch();
    tap(centre("splashPlay"));
    frames(1);
    auto plays = events("music_play");
    ASSERT_GE(plays.size(), 1u);
    EXPECT_EQ(plays[0].str("file"), "Background_Music.mp3");
    EXPECT_EQ(runningClass(), "Main_Theam");
    EXPECT_EQ(lastMusicVolume(), 0);  // the title's setup silenced it again
}

// ---- title -------------------------------------------------------------------------------------

TEST_F(FrontEnd, TitleClearsTheMakeover) {
    launch();
    game::Dress_var = 3;
    game::LipStick_var = 7;
    game::Hair_bow_global = 2;
    tap(centre("splashPlay"));
    frames(1);
    EXPECT_EQ(game::Dress_var, 0);
    EXPECT_EQ(game::LipStick_var, 0);
    EXPECT_EQ(game::Hair_bow_global, 0);
}

// The title starts at 0.2. The checks at about 0.45 s and 0.55 s close in on the half second at
// which the volume rises.
TEST_F(FrontEnd, TitleMusicRisesToHalfAfterHalfASecond) {
    toTitle();
    EXPECT_NEAR(lastMusicVolume(), 0.2, 1e-6);
    auto plays = events("music_play");
    EXPECT_EQ(plays.back().str("file"), "MAIN SCREEN.mp3");
    advance(0.45);
    EXPECT_NEAR(lastMusicVolume(), 0.2, 1e-6);
    advance(0.1);
    EXPECT_NEAR(lastMusicVolume(), 0.5, 1e-6);
}

TEST_F(FrontEnd, TitleSoundToggleSwitchesVolumesAndPicture) {
    toTitle();
    // Lets the rise to 0.5 pass first; still pending, it could change the volume between the taps.
    advance(1);
    tap(centre("soundArea"));
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(node("soundButton")->textureName(), "sound-off.png");
    EXPECT_EQ(lastMusicVolume(), 0);
    tap(centre("soundArea"));
    EXPECT_EQ(game::music, 1);
    EXPECT_EQ(node("soundButton")->textureName(), "sound-on.png");
    EXPECT_NEAR(lastMusicVolume(), 0.2, 1e-6);  // not back to the 0.5 of the logo
    // Two effects for two taps: the tap that turns the sound off is traced with its effect as
    // well.
    EXPECT_EQ(count(effects(), "button tap.mp3"), 2);
}

// A tap that the logo accepts stops all effects once, so those events count accepted taps. The tap
// at 1.5 s is dropped and does not start the lock again: at 2.1 s after the first one the logo
// answers.
TEST_F(FrontEnd, LogoTapIsLockedForTwoSeconds) {
    toTitle();
    advance(2.1);
    const Vec2 logo = centre("logoArea");
    tap(logo);
    EXPECT_GT(node("logo")->numberOfRunningActions(), 0u);
    EXPECT_EQ(events("effects_stop_all").size(), 1u);
    advance(1.5);
    tap(logo);  // still locked: nothing more
    EXPECT_EQ(events("effects_stop_all").size(), 1u);
    advance(0.6);
    tap(logo);
    EXPECT_EQ(events("effects_stop_all").size(), 2u);
    EXPECT_EQ(runningClass(), "Main_Theam");
}

TEST_F(FrontEnd, WhereLogoAndPlayAreasOverlapOnlyTheLogoAnimates) {
    toTitle();
    advance(2.1);
    const engine::Rect a = node("logoArea")->boundingBox();
    const engine::Rect b = node("playArea")->boundingBox();
    if (!a.intersectsRect(b)) GTEST_SKIP() << "the hit areas of these pictures do not overlap";
    // The middle of the shared rectangle: on each axis halfway between the larger minimum and the
    // smaller maximum. Spans of 100 to 300 and 200 to 500 share 200 to 300 and give 250.
    const Vec2 p{(std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                 (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2};
    tap(p);
    // Longer than the way to the activity select takes, so a play tap that got through would show
    // as another scene.
    advance(1);
    EXPECT_EQ(runningClass(), "Main_Theam");
}

// getInstance is the trace of an accepted back key: none for the press right after entry, one for
// the press a second later.
TEST_F(FrontEnd, TitleBackKeyIgnoredInTheFirstSecondAndNeverLeaves) {
    toTitle();
    backKey();
    EXPECT_EQ(count(hostMethods(), "getInstance"), 0);
    advance(1.0);
    backKey();
    EXPECT_EQ(count(hostMethods(), "getInstance"), 1);
    EXPECT_EQ(runningClass(), "Main_Theam");
}

// On the desktop the host's answer to that call closes the window, as a phone's back key leaves the game.
TEST_F(FrontEnd, TitleAndSplashBackKeyAskTheDesktopHostToLeave) {
    int leaves = 0;
    host::setHostCallLayer(host::DesktopHostCalls::withGameHandlers([&] { ++leaves; }));
    launch();
    backKey();  // the splash takes the back key at once
    EXPECT_EQ(leaves, 1);
    tap(centre("splashPlay"));
    frames(1);
    ASSERT_EQ(runningClass(), "Main_Theam");
    advance(1.0);
    backKey();
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(runningClass(), "Main_Theam");  // the game itself stays; the host decides
}

TEST_F(FrontEnd, TitleHostCallsInOrder) {
    toTitle();
    std::vector<std::string> m = hostMethods();
    // Position of the first call of that name, so repeats further on do not matter.
    auto at = [&](const std::string& x) { return std::find(m.begin(), m.end(), x) - m.begin(); };
    EXPECT_LT(at("showMore"), at("mainScreenTrue"));
    EXPECT_LT(at("hideMore"), at("showMore"));  // the splash came first
}

// ---- activity select -----------------------------------------------------------------------------

TEST_F(FrontEnd, LevelSelectSetupCallsAndMusic) {
    toLevelSelect();
    std::vector<std::string> m = hostMethods();
    EXPECT_GE(count(m, "showMore"), 2);  // the title's and the activity select's
    EXPECT_GE(count(m, "mainScreenFalse"), 1);
    EXPECT_GE(count(m, "showInterstitialAd"), 1);
    EXPECT_EQ(events("music_play").back().str("file"), "LEVEL SCREEN.mp3");
    // The cast gives null for a missing node and for one of another type, so the next check covers
    // both.
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(node("tapSparkle"));
    ASSERT_NE(sparkle, nullptr);
    // The sparkle is in the scene from the start but has no particles before a tile is tapped.
    EXPECT_EQ(sparkle->particleCount(), 0u);
}

// With the sound off the activity select adds no music_play event, so the title's track stays the
// last one started.
TEST_F(FrontEnd, WithSoundOffTheLevelTrackIsNotStarted) {
    toTitle();
    advance(1);
    tap(centre("soundArea"));
    // Together with the second above this passes the logo's two-second entrance, during which the
    // logo could take the tap meant for play.
    advance(1.2);
    tap(centre("playArea"));
    advance(0.6);
    ASSERT_EQ(runningClass(), "Level_screen");
    EXPECT_EQ(events("music_play").back().str("file"), "MAIN SCREEN.mp3");
    EXPECT_EQ(lastMusicVolume(), 0);
}

struct TileCase {
    const char* tile;
    const char* sceneClass;  // the activity it opens
};

const TileCase kTiles[] = {
    {"spaTile", "Spa_View"}, {"makeupTile", "Make_up"}, {"hairSalonTile", "HairSalon"}, {"dressupTile", "HelloWorldScene"}};

class Tile : public FrontEnd, public ::testing::WithParamInterface<TileCase> {};

TEST_P(Tile, OpensItsActivityOneAndAHalfSecondsAfterTheTap) {
    const TileCase& c = GetParam();
    toLevelSelect();
    advance(1.0);  // the entrance moves are over: tiles are idle
    tap(centre(c.tile));
    advance(1.4);
    EXPECT_EQ(runningClass(), "Level_screen");
    advance(0.2);
    EXPECT_EQ(runningClass(), c.sceneClass);
    advance(1.0);  // the activities take the back key from 1 s on
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Level_screen");
}

// A tile's tap has its activity's pictures decoded during the tile's wait, on the run's first visit as on
// any other (none of them in the cache before): the scene's making decodes nothing more.
TEST_P(Tile, DecodesItsActivityAheadFromTheFirstVisitOn) {
    const TileCase& c = GetParam();
    engine::TextureCache::instance().removeUnused();  // a fresh run's cache
    toLevelSelect();
    advance(1.0);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        const size_t before = engine::Texture::decodeCount();
        tap(centre(c.tile));
        const size_t atTap = engine::Texture::decodeCount();
        if (visit == 1) EXPECT_GT(atTap, before + 10) << "its pictures are decoded ahead";
        advance(1.6);
        ASSERT_EQ(runningClass(), c.sceneClass);
        EXPECT_EQ(engine::Texture::decodeCount(), atTap) << "its making decodes nothing more";
        advance(1.2);
        backKey();
        advance(2.2);  // past the dress-up tile's lock
        ASSERT_EQ(runningClass(), "Level_screen");
    }
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, Tile, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return testing_support::caseName(info.param.tile); });

// The title's pictures are decoded while the splash waits for its tap: the title's making decodes none.
TEST_F(FrontEnd, TheSplashDecodesTheTitleAhead) {
    launch();
    const size_t atLaunch = engine::Texture::decodeCount();
    advance(0.5);
    const size_t ahead = engine::Texture::decodeCount();
    EXPECT_GT(ahead, atLaunch + 3);
    tap(centre("splashPlay"));
    frames(1);
    ASSERT_EQ(runningClass(), "Main_Theam");
    EXPECT_EQ(engine::Texture::decodeCount(), ahead);
}

// The activity select is where every activity returns, often after another one (makeup, Next, dress-up):
// its pictures are still there when it comes back, not decoded again.
TEST_F(FrontEnd, TheActivitySelectsPicturesOutlastTwoActivities) {
    toLevelSelect();
    advance(1.0);
    tap(centre("makeupTile"));
    advance(1.6);
    ASSERT_EQ(runningClass(), "Make_up");
    advance(1.0);
    tap(centre("nextItem"));
    advance(1.1);
    ASSERT_EQ(runningClass(), "HelloWorldScene");
    advance(1.5);
    const size_t decodes = engine::Texture::decodeCount();
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    advance(1.0);
    EXPECT_EQ(engine::Texture::decodeCount(), decodes);
}

TEST_F(FrontEnd, DressUpAndHairSalonTilesShareTheirLock) {
    toLevelSelect();
    advance(1.0);
    tap(centre("dressupTile"));
    // Taken after the first tap, so its own burst is included and only one from the second tap
    // could raise it.
    const size_t bursts = count(effects(), "Partical.mp3");
    tap(centre("hairSalonTile"));  // locked by the dress-up tile's 5 s delay
    EXPECT_EQ(count(effects(), "Partical.mp3"), static_cast<int>(bursts));
    EXPECT_EQ(node("hairSalonTile")->numberOfRunningActions(), 0u);
    advance(2);
    EXPECT_EQ(runningClass(), "HelloWorldScene");
}

// The tiles are tapped 0.5 s apart, so their timers are due at 1.5 s and 2.0 s. The make-up scene
// opens at the first.
TEST_F(FrontEnd, FirstTimerToFireDecidesTheActivity) {
    toLevelSelect();
    advance(1.0);
    tap(centre("makeupTile"));
    advance(0.5);
    tap(centre("spaTile"));  // still starts its own animation and timer
    EXPECT_GT(node("spaTile")->numberOfRunningActions(), 0u);
    advance(1.0);
    EXPECT_EQ(runningClass(), "Make_up");
    // Well past the spa's due time: its timer no longer acts once the activity select has been
    // left.
    advance(2);
    EXPECT_EQ(runningClass(), "Make_up");
}

TEST_F(FrontEnd, BusyTileIgnoresASecondTap) {
    toLevelSelect();
    advance(1.0);
    tap(centre("spaTile"));
    // Includes the sound of the first tap; a second accepted tap would add one.
    const int taps = count(effects(), "button tap.mp3");
    tap(centre("spaTile"));
    EXPECT_EQ(count(effects(), "button tap.mp3"), taps);
}

TEST_F(FrontEnd, LevelBackKeyAfterOneSecondAndBackButton) {
    toLevelSelect();
    // The transition took 0.5 s of the scene's first second.
    backKey();
    EXPECT_EQ(runningClass(), "Level_screen");
    // The scene's clock ran during the transition too: 0.6 s in toLevelSelect and 0.6 s here make
    // 1.2 s, past the second in which the key is ignored.
    advance(0.6);
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Main_Theam");

    resetProcess();
    toLevelSelect();
    tap(centre("backButton"));
    // The button leaves after 1.5 s, as a tile does, while the key above needs just a frame.
    advance(1.4);
    EXPECT_EQ(runningClass(), "Level_screen");
    advance(0.2);
    EXPECT_EQ(runningClass(), "Main_Theam");
}

}  // namespace

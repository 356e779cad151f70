// Splash, title, sound off and on, activity select and a tile, played by a script through the runner: the
// trace shows the scenes, music, volumes, effects and host calls in the order they happen.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "runner/RunnerFixture.h"

namespace {

using runner_test::RunResult;

class FrontEndScript : public runner_test::RunnerTest {
protected:
    RunResult play(const std::string& script) {
        writeScript(script);
        return run({"--headless", "--resources", VP_RESOURCES, "--data-dir", "data", "--trace", "trace.jsonl",
                    "--language", "fr", "--script", "test.vps"},
                   false);
    }
};

// What the trace says, one word an event, for the events this flow is about.
std::vector<std::string> story(const RunResult& r) {
    std::vector<std::string> out;
    for (const auto& e : r.trace) {
        const std::string ev = e.str("ev");
        if (ev == "scene") out.push_back("scene " + e.str("class"));
        else if (ev == "music_play") out.push_back("music " + e.str("file"));
        else if (ev == "effect_play") out.push_back("effect " + e.str("file"));
        else if (ev == "host_call") out.push_back("host " + e.str("method"));
        else if (ev == "music_volume" || ev == "effects_volume") {
            char v[16];
            std::snprintf(v, sizeof v, "%.1f", e.get("value") ? e.get("value")->num : -1.0);
            out.push_back(ev + " " + v);
        }
    }
    return out;
}

TEST_F(FrontEndScript, TheTraceTellsTheFlowInOrder) {
    const RunResult r = play(R"(wait 0.2
tap @splashPlay
wait 2.2
tap @soundArea
wait 0.2
tap @soundArea
wait 1.0
tap @playArea
wait 2.0
tap @spaTile
wait 1.6
mark done
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {
        "host call_multilang",  // "fr" is language 19
        "host hideMore",
        "scene SplashActivity",
        "music Background_Music.mp3",
        "music_volume 0.5",
        "host showMore",
        "host mainScreenTrue",
        "music MAIN SCREEN.mp3",
        "music_volume 0.2",
        "effects_volume 1.0",
        "scene Main_Theam",
        "music_volume 0.5",
        "effect button tap.mp3",  // sound off
        "music_volume 0.0",
        "effects_volume 0.0",
        "effect button tap.mp3",  // and on again
        "music_volume 0.2",
        "effects_volume 1.0",
        "effect other button.mp3",
        "host showMore",
        "host mainScreenFalse",
        "host showInterstitialAd",
        "music LEVEL SCREEN.mp3",
        "music_volume 0.2",
        "scene Level_screen",
        "host hideMore",
        "effect button tap.mp3",
        "effect Partical.mp3",
        "host hideMore",
        "host getAd",  // the spa's entry: the banner, the promotion button hidden, its music
        "host adshow",
        "host hideMore",
        "music LEVEL SCREEN.mp3",
        "music_volume 0.2",
        "effects_volume 1.0",
        "scene Spa_View",
    };
    EXPECT_EQ(story(r), expected);
    auto calls = r.events("host_call");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]->get("args")->items.at(0).s, "19");
    EXPECT_TRUE(r.events("missing_asset").empty());
}

TEST_F(FrontEndScript, SoundOffCarriesIntoTheActivitySelect) {
    const RunResult r = play(R"(tap @splashPlay
wait 1.2
tap @soundArea
wait 1.0
tap @playArea
wait 1.0
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto s = story(r);
    EXPECT_EQ(std::count(s.begin(), s.end(), "music LEVEL SCREEN.mp3"), 0);
    EXPECT_EQ(s.back(), "scene Level_screen");
}

}  // namespace

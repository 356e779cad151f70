#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "common/EngineFixture.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "media/AudioEngine.h"
#include "media/MediaTestSupport.h"
#include "media/RecordingAudioBackend.h"
#include "platform/Platform.h"

using engine::AudioEngine;
using engine::RecordingAudioBackend;
using namespace media_test;

namespace {

// A tiny PCM WAV: `ms` milliseconds of silence, 8-bit mono at 8 kHz.
std::string wav(int ms) {
    // Eight samples a millisecond at one byte each, so this is also the byte count: wav(200) holds
    // 1600. It is always even, so the data chunk needs no pad byte.
    const uint32_t samples = static_cast<uint32_t>(8 * ms);
    std::string s = "RIFF";
    // WAV numbers go low byte first: 8000 is 0x1F40 and is written as 40 1F 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF); };
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    u32(36 + samples);
    s += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // rate
    u32(8000);  // bytes a second
    u16(1);     // block
    u16(8);     // bits
    s += "data";
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the middle value 0x80 and not zero.
    s += std::string(samples, static_cast<char>(0x80));
    return s;
}

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldResources_ = engine::platform::resourceDir();
        // The resource folder is a process-wide setting, hence the old value saved above for
        // TearDown.
        engine::platform::setResourceDir(dir.path());
        // Plain text, not audio: whether a file counts as a sound in these tests is up to the
        // recording backend.
        for (const char* f : {"tap.mp3", "voice.mp3", "music a.mp3", "music b.mp3"}) dir.write(f, "not empty");
        auto b = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below, which leaves `b` empty.
        backend = b.get();
        audio().setBackend(std::move(b));
        // Volumes belong to the shared engine, so each test sets its own starting point of 1.
        audio().setEffectsVolume(1);
        audio().setBackgroundMusicVolume(1);
        // Comes last, because the volume calls above write events that would upset the counts in
        // the tests.
        engine::Trace::instance().clear();
    }
    void TearDown() override {
        // The backend goes while the scratch folder still exists; `dir` is a member and is removed
        // only after TearDown.
        audio().setBackend(nullptr);
        engine::platform::setResourceDir(oldResources_);
        EngineTest::TearDown();
    }
    static AudioEngine& audio() { return AudioEngine::instance(); }
    std::string path(const std::string& f) const { return dir.file(f); }
    // Counts from the last clear of the trace, which is the end of SetUp unless the test clears it
    // again.
    static size_t events(const std::string& ev) { return engine::Trace::instance().eventsNamed(ev).size(); }

    ScratchDir dir;
    std::string oldResources_;
    // Owned by the engine; not to be used once a test has called setBackend again.
    RecordingAudioBackend* backend = nullptr;
};

}  // namespace

// Mixes effects that end, are stopped, keep looping or never sound, so that voices are freed and
// taken again while the ids have to keep growing apart.
TEST_F(AudioTest, EffectIdsAreNeverGivenOutTwice) {
    std::set<unsigned> ids;
    for (int round = 0; round < 50; ++round) {
        ids.insert(audio().playEffect("tap.mp3"));
        ids.insert(audio().playEffect("missing.mp3"));  // silence, still an id of its own
        ids.insert(audio().playEffect("voice.mp3", true));
        // Rounds 0, 3, 6 and so on stop through the engine; the even rounds below end the voices
        // on the backend's side, which the engine does not ask for.
        if (round % 3 == 0) audio().stopAllEffects();
        for (size_t v = 0; v < backend->voices.size(); ++v)
            if (round % 2 == 0) backend->finish(static_cast<int>(v));
    }
    // 50 rounds of three plays; one repeated id would make the set smaller.
    EXPECT_EQ(ids.size(), 150u);
    // Zero has to stay free as a value that names no effect.
    EXPECT_EQ(ids.count(0), 0u);
    // A backend swap does not restart the count either.
    audio().setBackend(std::make_unique<RecordingAudioBackend>());
    // From the swap above on, `backend` points to the old backend, so only the engine is asked
    // here.
    EXPECT_EQ(ids.count(audio().playEffect("tap.mp3")), 0u);
}

// An id has to name one play and not the voice it ran on; otherwise a late stop for a finished
// effect would silence whatever took over its voice.
TEST_F(AudioTest, StaleIdsLeaveTheEffectThatReusedTheirVoiceAlone) {
    const unsigned first = audio().playEffect("tap.mp3");
    backend->finish(0);  // it played out
    const unsigned second = audio().playEffect("voice.mp3", true);
    ASSERT_EQ(backend->voices.size(), 1u);  // same voice, new effect
    ASSERT_TRUE(backend->voices[0].active);

    // The lambdas capture nothing, since audio() is static; the loop can then put each operation
    // to each stale id.
    const std::vector<std::function<void(unsigned)>> ops = {
        [](unsigned id) { audio().pauseEffect(id); },
        [](unsigned id) { audio().resumeEffect(id); },
        [](unsigned id) { audio().stopEffect(id); },
    };
    // An effect that has ended, the zero that is never handed out, and a number far above what
    // these tests use up.
    for (unsigned stale : {first, 0u, 987654u}) {
        for (auto& op : ops) op(stale);
        EXPECT_TRUE(backend->voices[0].active);
        EXPECT_FALSE(backend->voices[0].paused);
        EXPECT_EQ(backend->voices[0].path, path("voice.mp3"));
    }
    EXPECT_TRUE(audio().isEffectLive(second));
    EXPECT_FALSE(audio().isEffectLive(first));

    // The same three operations with the live id do reach the voice, which shows that the loop
    // above did not pass merely because they do nothing.
    audio().pauseEffect(second);
    EXPECT_TRUE(backend->voices[0].paused);
    audio().resumeEffect(second);
    EXPECT_FALSE(backend->voices[0].paused);
    audio().stopEffect(second);
    EXPECT_FALSE(backend->voices[0].active);
    audio().stopEffect(second);  // twice is harmless
}

// The volume has to be applied to voices that already sound and remembered for the ones still to
// come.
TEST_F(AudioTest, EffectsVolumeReachesPlayingAndLaterEffects) {
    // Both loop and so hold on to voices 0 and 1; the later play has to open voice 2.
    audio().playEffect("tap.mp3", true);
    audio().playEffect("voice.mp3", true);
    audio().setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(backend->voices[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.25f);
    audio().playEffect("tap.mp3");
    EXPECT_FLOAT_EQ(backend->voices[2].volume, 0.25f);
    audio().setEffectsVolume(0);
    for (const auto& v : backend->voices) EXPECT_FLOAT_EQ(v.volume, 0);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0);
}

TEST_F(AudioTest, VolumesAreKeptWithinZeroAndOne) {
    struct Case {
        float given, kept;
    };
    // Below the range gives 0 and above it gives 1, but infinity counts as invalid like NaN and
    // gives 0, not 1.
    const Case cases[] = {{0.2f, 0.2f}, {-1, 0}, {1.5f, 1}, {std::nanf(""), 0}, {INFINITY, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        audio().setBackgroundMusicVolume(c.given);
        audio().setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), c.kept);
        // No track has been played here, so the volume has to reach the backend even without
        // music.
        EXPECT_FLOAT_EQ(backend->music.volume, c.kept);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.kept);
        // The event carries the value kept, not the one given: 1.5 is traced as 1. back() picks
        // this round's event, since the trace is not cleared between cases.
        EXPECT_FLOAT_EQ(static_cast<float>(engine::Trace::instance().eventsNamed("music_volume").back().field("value")->asNumber()),
                        c.kept);
    }
}

TEST_F(AudioTest, PlayingATrackReplacesTheOneThatPlays) {
    audio().playBackgroundMusic("music a.mp3", true);
    // The backend gets the full path, while backgroundMusicFile() and the trace keep the name the
    // caller passed.
    EXPECT_EQ(backend->music.path, path("music a.mp3"));
    EXPECT_TRUE(backend->music.loop);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic("music b.mp3", false);
    EXPECT_EQ(backend->music.path, path("music b.mp3"));
    EXPECT_FALSE(backend->music.loop);
    EXPECT_EQ(audio().backgroundMusicFile(), "music b.mp3");

    audio().playBackgroundMusic("music b.mp3", true);  // the same track starts over
    // Track a once and track b twice: asking for the track that already plays is a start of its
    // own.
    EXPECT_EQ(backend->music.starts, 3);
    EXPECT_TRUE(backend->music.loop);

    audio().preloadBackgroundMusic("music a.mp3");  // getting the next track ready does not cut this one
    EXPECT_EQ(backend->music.path, path("music b.mp3"));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    const auto plays = engine::Trace::instance().eventsNamed("music_play");
    // Three plays; the preload must not show up as one.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].str("file"), "music a.mp3");
    EXPECT_TRUE(plays[0].field("loop")->asBool());
    EXPECT_EQ(plays[1].str("file"), "music b.mp3");
    EXPECT_FALSE(plays[1].field("loop")->asBool());
}

TEST_F(AudioTest, MusicStatesFollowPauseResumeStopAndRelease) {
    // "Will play" means that a track is loaded and ready, whether or not it sounds; a fresh
    // backend has none.
    EXPECT_FALSE(audio().willPlayBackgroundMusic());
    audio().preloadBackgroundMusic("music a.mp3");
    EXPECT_TRUE(audio().willPlayBackgroundMusic());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic("music a.mp3", true);
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Paused counts as not playing for the engine, yet the backend still holds the track.
    EXPECT_TRUE(backend->music.paused);
    audio().rewindBackgroundMusic();  // paused: nothing to rewind
    EXPECT_EQ(backend->music.rewinds, 0);
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().rewindBackgroundMusic();
    EXPECT_EQ(backend->music.rewinds, 1);

    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().willPlayBackgroundMusic());  // kept for a later play
    audio().resumeBackgroundMusic();                 // a stopped track does not resume
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // The argument releases the track as well, so nothing is left to play and the backend's path
    // is emptied.
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().willPlayBackgroundMusic());
    EXPECT_EQ(backend->music.path, "");
}

struct CallCase {
    void (*call)(unsigned id);  // id: an effect playing
    const char* ev;
    std::vector<std::pair<const char*, engine::Json>> fields;
    bool idField;  // the event names the effect
};

const CallCase kCalls[] = {
    {[](unsigned) { AudioEngine::instance().playBackgroundMusic("music a.mp3", true); }, "music_play",
     {{"file", "music a.mp3"}, {"loop", true}}, false},
    {[](unsigned) { AudioEngine::instance().pauseBackgroundMusic(); }, "music_pause", {}, false},
    {[](unsigned) { AudioEngine::instance().resumeBackgroundMusic(); }, "music_resume", {}, false},
    {[](unsigned) { AudioEngine::instance().rewindBackgroundMusic(); }, "music_rewind", {}, false},
    {[](unsigned) { AudioEngine::instance().stopBackgroundMusic(); }, "music_stop", {}, false},
    {[](unsigned) { AudioEngine::instance().setBackgroundMusicVolume(0.5f); }, "music_volume", {{"value", 0.5}}, false},
    {[](unsigned) { AudioEngine::instance().setEffectsVolume(0.75f); }, "effects_volume", {{"value", 0.75}}, false},
    {[](unsigned) { AudioEngine::instance().playEffect("voice.mp3", true); }, "effect_play",
     {{"file", "voice.mp3"}, {"loop", true}}, false},
    {[](unsigned id) { AudioEngine::instance().pauseEffect(id); }, "effect_pause", {}, true},
    {[](unsigned id) { AudioEngine::instance().resumeEffect(id); }, "effect_resume", {}, true},
    {[](unsigned id) { AudioEngine::instance().stopEffect(id); }, "effect_stop", {}, true},
    {[](unsigned) { AudioEngine::instance().pauseAllEffects(); }, "effects_pause_all", {}, false},
    {[](unsigned) { AudioEngine::instance().resumeAllEffects(); }, "effects_resume_all", {}, false},
    {[](unsigned) { AudioEngine::instance().stopAllEffects(); }, "effects_stop_all", {}, false},
};

class EveryCall : public AudioTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(EveryCall, ShowsInTheTraceWithItsFields) {
    const CallCase& c = GetParam();
    const unsigned id = audio().playEffect("tap.mp3");
    engine::Trace::instance().clear();
    c.call(id);
    const auto& evs = engine::Trace::instance().events();
    ASSERT_EQ(evs.size(), 1u);
    EXPECT_EQ(evs[0].ev, c.ev);
    auto fields = c.fields;
    if (c.idField) fields.emplace_back("id", static_cast<int>(id));
    for (const auto& [key, want] : fields) {
        const engine::Json* got = evs[0].field(key);
        ASSERT_NE(got, nullptr) << key;
        EXPECT_EQ(got->dump(), want.dump()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, EveryCall, ::testing::ValuesIn(kCalls), [](const auto& info) {
    std::string name;  // music_play -> MusicPlay
    bool upper = true;
    for (const char* p = info.param.ev; *p; ++p) {
        if (*p == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
    }
    return name;
});

// The id of a play is the one the call returned.
TEST_F(AudioTest, APlayTracesTheIdItReturns) {
    audio().playEffect("tap.mp3");
    engine::Trace::instance().clear();
    const unsigned next = audio().playEffect("tap.mp3");
    EXPECT_EQ(engine::Trace::instance().events().back().field("id")->asNumber(), next);
}

TEST_F(AudioTest, MissingOrUndecodableSoundsAreSilenceWithAReportForEveryCall) {
    dir.write("broken.mp3", "garbage");
    // Stands in for a decoder: refuses any path with "broken" or "nope" in it. The first file
    // exists with bad content, the others are not there at all.
    backend->decodes = [](const std::string& p) { return p.find("broken") == std::string::npos && p.find("nope") == std::string::npos; };
    for (int i = 0; i < 3; ++i) {
        // A play that fails still gets an id, so callers need no special case for it.
        EXPECT_NE(audio().playEffect("nope.mp3"), 0u);
        EXPECT_NE(audio().playEffect("broken.mp3", true), 0u);
    }
    audio().playBackgroundMusic("nope-music.mp3", true);
    audio().playBackgroundMusic("nope-music.mp3", true);
    EXPECT_EQ(backend->activeVoices(), 0);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().liveEffectCount(), 0u);

    std::map<std::string, int> reports;
    for (const auto& e : engine::Trace::instance().eventsNamed("missing_asset")) ++reports[e.str("file")];
    // One report for each call that asked for the file; the decoder tried each file once.
    EXPECT_EQ(reports, (std::map<std::string, int>{{"nope.mp3", 3}, {"broken.mp3", 3}, {"nope-music.mp3", 2}}));
    // One try for nope.mp3 and one for broken.mp3 across six plays: a failed load is remembered
    // too.
    EXPECT_EQ(backend->effectLoads, 2);
    // Three rounds of two effects.
    EXPECT_EQ(events("effect_play"), 6u);  // the calls still show
}

TEST_F(AudioTest, LiveCountAndPeakFollowTheEffectsThatSound) {
    const unsigned a = audio().playEffect("tap.mp3");
    audio().playEffect("voice.mp3", true);
    audio().playEffect("tap.mp3");
    EXPECT_EQ(audio().liveEffectCount(), 3u);
    audio().pauseAllEffects();
    EXPECT_EQ(audio().liveEffectCount(), 3u);  // paused ones are still alive
    for (const auto& v : backend->voices) EXPECT_TRUE(v.paused);
    audio().resumeAllEffects();
    for (const auto& v : backend->voices) EXPECT_FALSE(v.paused);
    // Voice 0 is stopped by the engine and voice 2 runs out by itself; only the looping voice 1 is
    // left, and both ways of ending have to lower the count.
    audio().stopEffect(a);
    backend->finish(2);
    EXPECT_EQ(audio().liveEffectCount(), 1u);
    // The peak stays at the highest count seen and does not fall with the live count.
    EXPECT_EQ(audio().peakLiveEffects(), 3u);
    audio().stopAllEffects();
    EXPECT_EQ(audio().liveEffectCount(), 0u);
    EXPECT_EQ(backend->activeVoices(), 0);
    EXPECT_EQ(audio().peakLiveEffects(), 3u);
}

TEST_F(AudioTest, PreloadDecodesOnceAndUnloadStopsTheFile) {
    audio().preloadEffect("tap.mp3");
    audio().playEffect("tap.mp3");
    audio().playEffect("tap.mp3", true);
    const unsigned v = audio().playEffect("voice.mp3", true);
    // One load by the preload, reused by two plays, and one for voice.mp3.
    EXPECT_EQ(backend->effectLoads, 2);
    audio().unloadEffect("tap.mp3");
    // Both effects of the unloaded file end, the looping one included; voice.mp3 goes on.
    EXPECT_EQ(audio().liveEffectCount(), 1u);
    EXPECT_TRUE(audio().isEffectLive(v));
    EXPECT_EQ(backend->loadedEffects.count(path("tap.mp3")), 0u);
    audio().playEffect("tap.mp3");
    // The data is gone after the unload, so the next play has to load it again.
    EXPECT_EQ(backend->effectLoads, 3);
}

// Decoded effects go with the scenes that asked for them, as pictures do: what the running scene or the one
// before it played or preloaded stays, and so does whatever still sounds; a later play decodes it again.
TEST_F(AudioTest, DecodedEffectsGoWithTheScenesThatAskedForThem) {
    auto nextScene = [] {
        engine::Director::instance().replaceScene(engine::Scene::create());
        frames(2);
    };
    audio().playEffect("tap.mp3");
    const unsigned looped = audio().playEffect("voice.mp3", true);
    backend->finish(0);  // the tap is over
    nextScene();
    EXPECT_EQ(audio().loadedEffectCount(), 2u) << "asked for by the scene before the running one";
    nextScene();
    EXPECT_EQ(backend->loadedEffects.count(path("tap.mp3")), 0u);
    EXPECT_EQ(backend->loadedEffects.count(path("voice.mp3")), 1u) << "still sounding";
    EXPECT_TRUE(audio().isEffectLive(looped));
    audio().stopEffect(looped);
    audio().preloadEffect("tap.mp3");
    nextScene();
    nextScene();
    EXPECT_EQ(audio().loadedEffectCount(), 0u);
    const int loads = backend->effectLoads;
    audio().playEffect("voice.mp3");
    EXPECT_EQ(backend->effectLoads, loads + 1);
    EXPECT_EQ(backend->activeVoices(), 1);
}

// The real mixer on SDL's dummy driver: what headless runs use.
TEST(SdlAudio, PlaysStopsAndReportsOnTheDummyDriver) {
    // The last argument 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::setLogEnabled(false);
    ScratchDir dir;
    dir.write("beep.wav", wav(200));
    dir.write("junk.mp3", "this is not a sound at all, not even close");
    auto sdl = engine::createSdlAudioBackend();
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    auto& audio = AudioEngine::instance();
    audio.setBackend(std::move(sdl));
    engine::Trace::instance().clear();

    // A full path, since no fixture has set the resource folder here. Looping keeps the 200 ms
    // sound from ending between the checks.
    const unsigned looped = audio.playEffect(dir.file("beep.wav"), true);
    EXPECT_TRUE(audio.isEffectLive(looped));
    audio.setEffectsVolume(0.5f);
    audio.pauseEffect(looped);
    EXPECT_TRUE(audio.isEffectLive(looped));
    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectLive(looped));

    // More effects at once than the first set of channels.
    for (int i = 0; i < 40; ++i) audio.playEffect(dir.file("beep.wav"), true);
    // All 40 have to sound together; none may be refused or cut off to make room for another.
    EXPECT_EQ(audio.liveEffectCount(), 40u);
    audio.stopAllEffects();
    EXPECT_EQ(audio.liveEffectCount(), 0u);

    audio.playEffect(dir.file("junk.mp3"));
    audio.playBackgroundMusic(dir.file("junk.mp3"), true);
    // One report for the effect and one for the music.
    EXPECT_EQ(engine::Trace::instance().eventsNamed("missing_asset").size(), 2u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(dir.file("beep.wav"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    audio.shutdown();
    // The engine outlives this test, so it is left without a backend.
    audio.setBackend(nullptr);
    engine::Trace::instance().clear();
}

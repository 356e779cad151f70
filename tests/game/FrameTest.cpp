#include <climits>

#include "AppDelegate.h"
#include "common/GameFixture.h"
#include "demoClass.h"

using namespace testing_support;
using engine::Json;

namespace {

class Frame : public GameTest {};

// The match is on the whole code and respects case: "EN" and "eng" miss although "en" is in the
// table. A miss gives 13, the same id as "en", as do the empty string and a code with no entry.
TEST(LanguageTable, FirstMatchOrEnglish) {
    const std::pair<const char*, int> cases[] = {
        {"ad", 0}, {"en", 13}, {"fr", 19}, {"zh", 54}, {"px", 39}, {"pt", 38},
        {"gd", 13}, {"", 13}, {"EN", 13}, {"eng", 13},
    };
    for (const auto& [code, id] : cases) EXPECT_EQ(AppDelegate::getCurrentLanguageID(code), id) << code;
}

TEST_F(Frame, LaunchReportsLanguageWritesSettingsInOrderAndShowsTheSplash) {
    engine::platform::setDeviceLanguage("fr");
    launch();
    EXPECT_EQ(game::LanguageID, 19);
    // The language must be the very first host call, and its id travels as text: "fr" gives 19,
    // sent as "19".
    auto calls = events("host_call");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].str("method"), "call_multilang");
    EXPECT_EQ(calls[0].field("args")->items().at(0).asString(), "19");

    // Writes and flushes go into one list, so the comparison fixes how they interleave. Each write
    // is followed by its own flush; one flush after both writes would fail here.
    std::vector<std::string> order;
    for (const auto& e : engine::Trace::instance().events())
        if (e.ev == "setting_write") order.push_back("write " + e.str("key"));
        else if (e.ev == "settings_flush") order.push_back("flush");
    EXPECT_EQ(order, (std::vector<std::string>{"write Scale_Ratio", "flush", "write Ad_Gravity_Bottom", "flush"}));
    auto scenes = events("scene");
    // A size of one also says that the launch goes straight to the splash, with no other scene
    // before or after it.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].str("class"), "SplashActivity");
}

struct LanguageCase {
    const char* name;
    bool local;
    int stored;
    const char* device;
    const char* sent;
};

const LanguageCase kLanguages[] = {
    {"StoredAndLocal", true, 19, "de", "19"},
    {"StoredNotLocal", false, 19, "de", "10"},
    {"StoredZeroAndLocal", true, 0, "fr", "0"},
};

class StoredLanguage : public GameTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StoredLanguage, WinsOnlyWhenMarkedLocal) {
    const LanguageCase& c = GetParam();
    auto& store = engine::UserDefault::instance();
    store.setBool("IsLocalAppLanguage", c.local);
    store.setInt("MyMultiLanguageID", c.stored);
    engine::platform::setDeviceLanguage(c.device);
    engine::Trace::instance().clear();
    launch();
    auto calls = events("host_call");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].field("args")->items().at(0).asString(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Frame, StoredLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// A ratio left by an earlier run does not carry over: 0.9 is stored, and after the launch the
// store holds 1.0 again.
TEST_F(Frame, EveryLaunchRewritesScaleRatio) {
    engine::UserDefault::instance().setFloat("Scale_Ratio", 0.9f);
    launch();
    EXPECT_EQ(engine::UserDefault::instance().getFloat("Scale_Ratio", 0), 1.0f);
    EXPECT_TRUE(engine::UserDefault::instance().getBool("Ad_Gravity_Bottom", false));
}

TEST_F(Frame, SecondRendererInitialisationRestoresGraphicsOnly) {
    launch();
    // Both values are set after the launch, so a second run of the launch setup would show up as a
    // change in them.
    game::music = 0;
    game::Dress_var = 4;
    frames(5);
    host::rendererInitialised(1080, 1440);
    frames(2);
    // One scene event and one call_multilang in total mean that the second initialisation neither
    // built a new splash nor reported the language again.
    EXPECT_EQ(events("scene").size(), 1u);
    EXPECT_EQ(events("host_call").size(), hostMethods().size());
    int multilang = 0;
    for (const auto& m : hostMethods()) multilang += m == "call_multilang";
    EXPECT_EQ(multilang, 1);
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(game::Dress_var, 4);
    auto notes = events("notification");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].str("name"), "event_come_to_foreground");
    // Only the frame follows the new surface; the design size that scenes are laid out in stays
    // 768 by 1024.
    EXPECT_EQ(engine::Director::instance().frameSize(), engine::Size(1080, 1440));
    EXPECT_EQ(engine::Director::instance().winSize(), engine::Size(768, 1024));
}

TEST_F(Frame, BackgroundSilencesMusicAndForegroundFollowsTheSwitch) {
    for (int music : {1, 0}) {
        resetProcess();
        launch();
        game::music = music;
        // Drops the volume changes of the launch, so the two events counted below are the one of
        // going away and the one of coming back.
        engine::Trace::instance().clear();
        host::applicationDidEnterBackground();
        EXPECT_FALSE(engine::Director::instance().isAnimating());
        host::applicationWillEnterForeground();
        EXPECT_TRUE(engine::Director::instance().isAnimating());
        auto vols = events("music_volume");
        ASSERT_EQ(vols.size(), 2u);
        EXPECT_EQ(vols[0].field("value")->asNumber(), 0);
        // Coming back does not restore the volume from before: it is chosen from the switch, 0.2
        // when on and 0 when off. A volume event is expected even with the switch off.
        EXPECT_NEAR(vols[1].field("value")->asNumber(), music ? 0.2 : 0.0, 1e-6);
        EXPECT_TRUE(events("effects_volume").empty());
        auto life = events("lifecycle");
        ASSERT_EQ(life.size(), 2u);
        EXPECT_EQ(life[0].str("state"), "background");
        EXPECT_EQ(life[1].str("state"), "foreground");
    }
}

// Leading white space and one sign are taken, then digits up to the first other character. In "-
// 3" a space follows the sign, so no digits are read and the result is 0. Values beyond int stop
// at its ends: 2147483648 gives 2147483647 rather than wrapping to a negative number.
TEST(HostInteger, ParsesLikeTheStandardConversionAndSaturates) {
    const std::pair<const char*, int> cases[] = {
        {"89", 89}, {"  42abc", 42}, {"-7", -7}, {"+5", 5}, {"", 0}, {"abc", 0}, {"- 3", 0},
        {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN}, {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}, {"\t\n 12", 12},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(host::parseHostInteger(text), n) << '"' << text << '"';
}

// Tests of the scale message, which squeezes the running scene vertically and stores the factor.
class Fit : public GameTest {
protected:
    engine::Scene* scene() { return engine::Director::instance().runningScene(); }
    // The launch itself writes Scale_Ratio, so callers take this count before the message and
    // compare with it.
    size_t ratioWrites() {
        size_t n = 0;
        for (const auto& e : events("setting_write")) n += e.str("key") == "Scale_Ratio";
        return n;
    }
};

TEST_F(Fit, EightyNineShrinksTheSceneFromItsTopEdgeInHalfASecond) {
    launch();
    const size_t before = ratioWrites();
    host::scaleMyView("89");
    EXPECT_FLOAT_EQ(game::ScalePixels, 90);
    EXPECT_EQ(scene()->anchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(scene()->scaleY(), 1.0f);
    advance(0.25);
    EXPECT_GT(scene()->scaleY(), 0.9f);
    EXPECT_LT(scene()->scaleY(), 1.0f);
    advance(0.3);
    EXPECT_FLOAT_EQ(scene()->scaleY(), 0.9f);
    EXPECT_EQ(scene()->scaleX(), 1.0f);
    // With the anchor at the top centre, the scene's point at y = 1024 stays at 1024 while
    // everything below moves up.
    EXPECT_NEAR(scene()->convertToWorldSpace({0, 1024}).y, 1024, 1e-3);
    // One write for the whole move, not one for each frame of it.
    EXPECT_EQ(ratioWrites(), before + 1);
    EXPECT_FLOAT_EQ(engine::UserDefault::instance().getFloat("Scale_Ratio", 0), 0.9f);
}

// "99" gives 100 and the factor 1, which the scene already has. The anchor still changes, but
// nothing is stored.
TEST_F(Fit, NinetyNineOnAnUnscaledSceneOnlyMovesTheAnchor) {
    launch();
    const size_t before = ratioWrites();
    host::scaleMyView("99");
    advance(1);
    EXPECT_EQ(scene()->anchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(scene()->scaleY(), 1.0f);
    EXPECT_EQ(ratioWrites(), before);
}

// The new factor replaces the old one and is not multiplied into it: from 0.9 the scene snaps to
// 1.0, then shrinks to (79 + 1) / 100 = 0.8, not to 0.72.
TEST_F(Fit, SecondNotificationJumpsBackToFullHeightThenShrinks) {
    launch();
    host::scaleMyView("89");
    advance(0.6);
    host::scaleMyView("79");
    EXPECT_EQ(scene()->scaleY(), 1.0f);
    advance(0.6);
    EXPECT_FLOAT_EQ(scene()->scaleY(), 0.8f);
}

// The parse stays as it is; the factor it gives is bounded to [0.01, 1], so no number the host sends
// mirrors the scene off screen or blows it up.
TEST_F(Fit, AnyNumberGivesAFactorBetweenAHundredthAndOne) {
    // pixels is the parsed number plus one and is not bounded; factor is a hundredth of it after
    // bounding.
    struct Case {
        const char* text;
        float pixels, factor;
    };
    // Text without a number parses as 0, giving 1 and exactly the lower bound 0.01. "-1" gives 0
    // and is raised to 0.01; "150" gives 151 and is cut from 1.51 to 1. At the ends of int the
    // expected value is cast before one is added, as INT_MAX + 1 does not fit an int.
    const Case cases[] = {
        {"", 1, 0.01f},
        {"abc", 1, 0.01f},
        {"0", 1, 0.01f},
        {"-1", 0, 0.01f},
        {"-5", -4, 0.01f},
        {"-2147483648", static_cast<float>(INT_MIN) + 1.0f, 0.01f},
        {"49", 50, 0.5f},
        {"150", 151, 1.0f},
        {"2147483647", static_cast<float>(INT_MAX) + 1.0f, 1.0f},
        {"99999999999999999999", static_cast<float>(INT_MAX) + 1.0f, 1.0f},
    };
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + '"');
        host::scaleMyView("49");  // from a shrunk scene, so every case below moves it
        // 0.6 s outlasts the half-second move, so each case starts from a settled scene.
        advance(0.6);
        host::scaleMyView(c.text);
        EXPECT_FLOAT_EQ(game::ScalePixels, c.pixels);
        advance(0.6);
        EXPECT_FLOAT_EQ(scene()->scaleY(), c.factor);
        EXPECT_EQ(scene()->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(engine::UserDefault::instance().getFloat("Scale_Ratio", 0), c.factor);
        EXPECT_NEAR(scene()->convertToWorldSpace({0, 1024}).y, 1024, 1e-3);  // the top edge stays
    }
}

// The scale belongs to the scene object, so it goes when the scene is replaced. ScalePixels keeps
// its 90, yet the new scene is not squeezed by it.
TEST_F(Fit, ANewSceneStartsFullHeight) {
    launch();
    host::scaleMyView("89");
    advance(0.6);
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(scene()->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(game::ScalePixels, 90);
}

TEST_F(Frame, AdCallbacksShowTheirBoxAndStoreTheFlagEveryTime) {
    launch();
    engine::Trace::instance().clear();
    // The same callback runs twice because a repeat is not filtered out: it shows its box, writes
    // and flushes again.
    host::isAdColonyAdAvailable();
    host::isAdColonyAdAvailable();
    host::adColonyVideoShown();
    auto boxes = events("message_box");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].str("title"), "AdColony ad Available");
    EXPECT_EQ(boxes[0].str("message"), "AdColony ad Available");
    // The title is compared as the game spells it.
    EXPECT_EQ(boxes[2].str("title"), "AdColony Video Compelte");
    auto writes = events("setting_write");
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[1].str("key"), "isAdColonyAdAvailable");
    EXPECT_TRUE(writes[1].field("value")->asBool());
    // The video callback writes false, after the two writes of true.
    EXPECT_FALSE(writes[2].field("value")->asBool());
    EXPECT_EQ(events("settings_flush").size(), 3u);
}

TEST_F(Frame, MissingHostMethodsAreQuietNoOps) {
    // The table has to lose its methods and be installed before the launch, which already calls
    // call_multilang.
    auto table = host::DesktopHostCalls::withGameHandlers();
    table->remove(host::kHostClass, "getAd", host::kSigInstance);
    table->remove(host::kHostClass, "call_multilang", host::kSigString);
    host::setHostCallLayer(std::move(table));
    launch();
    demoClass::Show_Banner();
    auto calls = events("host_call");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].str("method"), "call_multilang");
    // A failed lookup is still traced, with found false, so the attempt can be checked although
    // nothing ran.
    EXPECT_FALSE(calls[0].field("found")->asBool());
    EXPECT_EQ(calls.back().str("method"), "getAd");
    EXPECT_FALSE(calls.back().field("found")->asBool());  // and no "adshow" after it
}

TEST_F(Frame, BannerCallsAdshowOnTheReturnedInstance) {
    launch();
    // Without the calls of the launch the list is exactly the banner's: first the instance is
    // fetched, then adshow is called.
    engine::Trace::instance().clear();
    demoClass::Show_Banner();
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"getAd", "adshow"}));
}

}  // namespace

/*
 * Checks the message box's trace and presenter paths, then the platform layer's language, writable
 * folder and host event calls. These calls work on state shared by the whole process: the trace,
 * the presenter, the environment, the language and folder options and the listener list. Each test
 * therefore clears or sets what it depends on first, and undoes its own settings at the end so
 * that later tests start from the defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "media/MediaTestSupport.h"
#include "media/MessageBox.h"
#include "platform/Platform.h"

using engine::MessageBox;
namespace platform = engine::platform;

TEST(MessageBoxTest, EveryBoxIsTracedAndHandedToThePresenterWithoutWaiting) {
    engine::Trace::instance().clear();
    std::vector<std::pair<std::string, std::string>> shown;
    MessageBox::setPresenter([&](const std::string& t, const std::string& m) { shown.emplace_back(t, m); });

    // The presenter is already in place here, so an empty list shows that the mode holds the box
    // back, not a lack of anyone to call.
    MessageBox::setPresentation(MessageBox::Presentation::TraceOnly);
    MessageBox::show("AdColony ad Available", "AdColony ad Available");
    EXPECT_TRUE(shown.empty());

    MessageBox::setPresentation(MessageBox::Presentation::Custom);
    MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");  // every time, not once
    EXPECT_EQ(shown.size(), 2u);

    const auto evs = engine::Trace::instance().eventsNamed("message_box");
    // One box from TraceOnly plus two from Custom: the trace gets a box in either mode, and
    // identical boxes are not merged.
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs[0].str("title"), "AdColony ad Available");
    EXPECT_EQ(evs[0].str("message"), "AdColony ad Available");
    EXPECT_EQ(evs[2].str("title"), "AdColony Video Compelte");

    MessageBox::setPresentation(MessageBox::Presentation::TraceOnly);
    // The presenter writes to the local vector by reference, so it must be gone before this test
    // returns.
    MessageBox::setPresenter(nullptr);
    engine::Trace::instance().clear();
}

TEST(PlatformTest, LanguageOfALocaleName) {
    struct Case {
        const char* locale;
        const char* lang;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "en"}, {"pt_BR", "pt"}, {"de", "de"},     {"FR_fr", "fr"},  {"sr@latin", "sr"},
        {"zh-Hans", "zh"},     {"C", ""},       {"C.UTF-8", ""},  {"POSIX", ""},    {"", ""},
        {"e", ""},             {"1234", ""},    {"fil_PH", "fil"}, {"gd_GB", "gd"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::languageOfLocale(c.locale), c.lang) << c.locale;
}

TEST(PlatformTest, DeviceLanguageFromTheOptionOrTheLocale) {
    struct Env {
        const char* name;
        std::string saved;
        bool had;
    };
    // Values are copied into strings because the pointer from getenv may not survive later changes
    // to the environment; had tells an unset variable from an empty one.
    std::vector<Env> env;
    for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(n);
        env.push_back({n, v ? v : "", v != nullptr});
        unsetenv(n);
    }
    platform::setDeviceLanguage("");
    EXPECT_EQ(platform::deviceLanguage(), "en");  // nothing said
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(platform::deviceLanguage(), "en");
    // Each variable stays set while the next is added, so every step proves precedence: LC_ALL
    // beats LANG, LANGUAGE beats both, and "ja:en" yields its first entry.
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(platform::deviceLanguage(), "es");
    setenv("LC_ALL", "it_IT", 1);
    EXPECT_EQ(platform::deviceLanguage(), "it");
    setenv("LANGUAGE", "ja:en", 1);
    EXPECT_EQ(platform::deviceLanguage(), "ja");
    platform::setDeviceLanguage("gd");  // --language wins over the locale
    EXPECT_EQ(platform::deviceLanguage(), "gd");
    platform::setDeviceLanguage("");
    for (const Env& e : env) {
        if (e.had)
            setenv(e.name, e.saved.c_str(), 1);
        else
            unsetenv(e.name);
    }
}

TEST(PlatformTest, WritableDirectoryFromTheOptionWithoutTrailingSlash) {
    const media_test::ScratchDir dir;
    platform::setWritableDir(dir.file("data") + "///");
    EXPECT_EQ(platform::writableDir(), dir.file("data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data")));  // made on first use
    platform::setWritableDir("");  // back to the default, found again when next asked
}

TEST(PlatformTest, HostEventsReachListenersInOrderAndRemovalIsSafeWhileDispatching) {
    using platform::HostEvent;
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // at dispatch, after the second registration has filled it in.
    int second = 0;
    const int first = platform::addHostEventListener([&](const HostEvent& e) {
        seen.push_back(std::string("a:") + platform::hostEventName(e.kind));
        platform::removeHostEventListener(second);  // the later listener leaves during the dispatch
    });
    second = platform::addHostEventListener([&](const HostEvent&) { seen.push_back("b"); });
    const int third = platform::addHostEventListener([&](const HostEvent& e) {
        seen.push_back("c:" + std::to_string(e.width) + "x" + std::to_string(e.height));
    });

    platform::dispatchHostEvent({HostEvent::Kind::SurfaceChanged, 1024, 768});
    // No "b": a listener removed mid-dispatch is not called in that same round, and the one after
    // it is not skipped.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:surface_changed", "c:1024x768"}));

    seen.clear();
    platform::removeHostEventListener(first);
    // Only the third listener is left, and an event given no size reports 0x0.
    platform::dispatchHostEvent({HostEvent::Kind::Background});
    EXPECT_EQ(seen, (std::vector<std::string>{"c:0x0"}));
    platform::removeHostEventListener(third);
    platform::removeHostEventListener(12345);  // unknown ids are ignored
    seen.clear();
    platform::dispatchHostEvent({HostEvent::Kind::Foreground});
    EXPECT_TRUE(seen.empty());
}

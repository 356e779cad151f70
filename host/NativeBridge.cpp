#include "NativeBridge.h"

#include <memory>

#include "AppDelegate.h"
#include "GameState.h"
#include "SettingsKeys.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Trace.h"
#include "demoClass.h"
#include "media/MessageBox.h"
#include "platform/Platform.h"
#include "render/PhotoWriter.h"
#include "render/TextureCache.h"

namespace host {

namespace {
std::unique_ptr<AppDelegate>& app() {
    static std::unique_ptr<AppDelegate> a;
    return a;
}

using engine::platform::HostEvent;

void traceLifecycle(const char* state) { engine::trace("lifecycle", engine::Json::object({{"state", state}})); }

void tellEngine(HostEvent::Kind kind, int w = 0, int h = 0) { engine::platform::dispatchHostEvent({kind, w, h}); }

// Both ad-network callbacks show their box and store the flag every time, changed or not.
void adColonyNotice(const char* text, bool available) {
    engine::MessageBox::show(text, text);
    settings::writeBool(settings::kAdColonyAvailable, available);
}
}  // namespace

void rendererInitialised(int width, int height) {
    auto& director = engine::Director::instance();
    // Set ahead of both branches, so the launch code and the foreground observers run with the new
    // size in place.
    director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (!app()) {
        tellEngine(HostEvent::Kind::SurfaceCreated, width, height);
        // Stored before the launch runs, so launched() is already true inside
        // applicationDidFinishLaunching.
        app() = std::make_unique<AppDelegate>();
        app()->applicationDidFinishLaunching();
        return;
    }
    tellEngine(HostEvent::Kind::SurfaceChanged, width, height);
    // The host recreated its drawing surface: graphics state goes, the game state stays.
    engine::TextureCache::instance().reloadAll();
    // Posted last, after the old GPU copies are forgotten, so an observer that draws gets new
    // ones.
    engine::NotificationCenter::instance().post("event_come_to_foreground");
}

bool launched() { return app() != nullptr; }

void applicationDidEnterBackground() {
    // The host may end the process in the background: photos under way are written first.
    engine::PhotoWriter::instance().finish();
    if (app()) app()->applicationDidEnterBackground();
    tellEngine(HostEvent::Kind::Background);
    traceLifecycle("background");
}

void applicationWillEnterForeground() {
    if (app()) app()->applicationWillEnterForeground();
    tellEngine(HostEvent::Kind::Foreground);
    traceLifecycle("foreground");
}

void scaleMyView(const std::string& text) {
    // Assigned before ScaleMyView_Global, which takes no argument. A parsed value of 719 is stored
    // as 720.
    game::ScalePixels = static_cast<float>(parseHostInteger(text)) + 1.0f;  // the host sends one less
    demoClass::ScaleMyView_Global();
}

void isAdColonyAdAvailable() { adColonyNotice("AdColony ad Available", true); }
void adColonyVideoShown() { adColonyNotice("AdColony Video Compelte", false); }

void resetForTests() {
    app().reset();
    // Photos of the last test are written (and their reports dropped with its scenes) before its folder goes.
    engine::PhotoWriter::instance().finish();
    engine::PhotoWriter::instance().setReportWhenWritten(false);
}

}  // namespace host

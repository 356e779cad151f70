// Temporary entry points: a plain scene until the application frame lands.
#include "NativeBridge.h"

#include "core/Director.h"
#include "core/Layer.h"

namespace host {

static bool g_launched = false;

void rendererInitialised(int width, int height) {
    auto& d = engine::Director::instance();
    d.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (g_launched) return;
    g_launched = true;
    d.setDesignResolution({768, 1024});
    auto scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    d.runWithScene(std::move(scene));
}
bool launched() { return g_launched; }
void applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }
void applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }
void scaleMyView(const std::string&) {}
void isAdColonyAdAvailable() {}
void adColonyVideoShown() {}
void resetForTests() { g_launched = false; }

}  // namespace host

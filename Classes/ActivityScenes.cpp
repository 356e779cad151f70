// Activities that are not built yet open a plain stand-in of their class name, so the flow can be played
// end to end: its only way out is the back key, to the activity select.
#include "ActivityScenes.h"

#include <string>

#include "HairSalon.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "SceneFactory.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "core/Layer.h"

namespace {

class PlaceholderActivity : public engine::Layer {
public:
    explicit PlaceholderActivity(std::string cls) : class_(std::move(cls)) {}
    std::string className() const override { return class_; }
    void init() { setKeypadEnabled(true); }
    void keyBackClicked() override { engine::Director::instance().replaceScene(Level_screen::scene()); }

private:
    std::string class_;
};

std::unique_ptr<engine::Scene> placeholder(const char* cls) {
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<PlaceholderActivity>(cls))->init();
    return scene;
}

}  // namespace

std::unique_ptr<engine::Scene> spaScene() { return Spa_View::scene(); }
std::unique_ptr<engine::Scene> makeupScene() { return Make_up::scene(); }
std::unique_ptr<engine::Scene> hairSalonScene() { return HairSalon::scene(); }
std::unique_ptr<engine::Scene> dressUpScene() { return placeholder("HelloWorldScene"); }

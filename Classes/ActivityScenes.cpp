// The four activities, each opened as its own new scene.
#include "ActivityScenes.h"

#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Make_up.h"
#include "SceneFactory.h"
#include "Spa_View.h"

std::unique_ptr<engine::Scene> spaScene() { return Spa_View::scene(); }
std::unique_ptr<engine::Scene> makeupScene() { return Make_up::scene(); }
std::unique_ptr<engine::Scene> hairSalonScene() { return HairSalon::scene(); }
std::unique_ptr<engine::Scene> dressUpScene() { return HelloWorldScene::scene(); }
void preloadSpaScene() { preloadScene<Spa_View>(); }
void preloadMakeupScene() { preloadScene<Make_up>(); }
void preloadHairSalonScene() { preloadScene<HairSalon>(); }
void preloadDressUpScene() { preloadScene<HelloWorldScene>(); }

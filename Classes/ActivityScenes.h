#pragma once
// The four activities, as the activity select and the Next and arrow buttons open them.
#include <memory>

#include "core/Scene.h"

std::unique_ptr<engine::Scene> spaScene();
std::unique_ptr<engine::Scene> makeupScene();
std::unique_ptr<engine::Scene> hairSalonScene();
std::unique_ptr<engine::Scene> dressUpScene();
// The pictures each showed when last opened, decoded while the tap that opens it waits.
void preloadSpaScene();
void preloadMakeupScene();
void preloadHairSalonScene();
void preloadDressUpScene();

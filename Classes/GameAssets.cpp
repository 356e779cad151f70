/*
 * Merges the asset lists of the scenes, the menu bar and the scroll layer into one sorted list
 * without duplicates.
 */
#include "GameAssets.h"

#include <algorithm>

#include "ActivityMenuBar.h"
#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Main_Theam.h"
#include "Make_up.h"
#include "ScrollLayer.h"
#include "Spa_View.h"
#include "SplashActivity.h"

std::vector<std::string> gameAssetNames() {
    std::vector<std::string> all;
    for (auto list : {SplashActivity::assetNames(), Main_Theam::assetNames(), Level_screen::assetNames(),
                      ActivityMenuBar::assetNames(), HairSalon::assetNames(), ScrollLayer::assetNames(),
                      Spa_View::assetNames(), Make_up::assetNames(), HelloWorldScene::assetNames()})
        all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    // unique() drops only neighbouring repeats, so the sort must come first; shared files such as
    // the bar's pictures appear in several lists.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// The preload lists a tile tap or a category tap decodes ahead, held against what the scenes really ask for:
// a picture the scene asks for outside its list would be decoded in its first frame, one in the list that it
// never shows would be decoded for nothing.
#include <set>
#include <string>
#include <vector>

#include "ActivityMenuBar.h"
#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "SceneFactory.h"
#include "Spa_View.h"
#include "common/GameFixture.h"

using namespace testing_support;

namespace {

class PreloadLists : public GameTest {};

using Names = std::set<std::string>;
Names setOf(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Every stored choice of the studio and the wardrobe at one value (0: a fresh player).
void storeEveryChoice(int v) {
    for (int32_t* var : {&game::Hair_var, &game::EyeLense_var, &game::EyeBrow_var, &game::EyeLiner_var,
                         &game::EyeLash_var, &game::EyeGloss_var, &game::blush_var, &game::LipStick_var,
                         &game::EarRing_var, &game::Hair_bow_global, &game::Dress_var, &game::Nackless_var,
                         &game::Breaclet_var, &game::Goagals_var, &game::Purse_var, &game::Sandel_var})
        *var = v;
}

// What making scene T asks for and what its list holds. The activity select's pictures are asked for by
// every menu bar (for the way back); the bar's pictures of the other sound state and the sparkles' pictures
// (asked for when first drawn) are listed: both left out.
template <class T>
void expectListMatches(bool exact) {
    engine::Director::instance().replaceScene(T::scene());
    Names asked = setOf(picturesAskedWhileMade<T>());
    for (const std::string& f : picturesAmong(Level_screen::assetNames())) asked.erase(f);
    Names listed = setOf(T::entryPictures());
    for (const std::string& f : picturesAmong(ActivityMenuBar::assetNames())) {
        if (!asked.count(f)) listed.erase(f);
    }
    for (const std::string& f : T::assetNames()) listed.erase(engine::ParticleSystem::pictureOf(f));  // drawn later
    for (const std::string& f : asked) EXPECT_TRUE(listed.count(f)) << "asked for but not preloaded: " << f;
    if (!exact) return;
    for (const std::string& f : listed) EXPECT_TRUE(asked.count(f)) << "preloaded but not shown: " << f;
}

TEST_F(PreloadLists, EachActivityListsWhatItsMakingAsksFor) {
    launch();
    for (int v : {0, 3, 5, 10}) {
        SCOPED_TRACE("every stored choice " + std::to_string(v));
        storeEveryChoice(v);
        expectListMatches<HairSalon>(false);  // its tools' and faces' other pictures follow within moments
        expectListMatches<Spa_View>(false);
        expectListMatches<Make_up>(true);     // the categories' pictures wait for their own taps
        expectListMatches<HelloWorldScene>(true);
    }
}

}  // namespace

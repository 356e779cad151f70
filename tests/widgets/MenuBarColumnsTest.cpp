// The shared menu bar with every activity's column of numbers, on a plain layer: what the spa, the makeup
// and the dress-up get when they build theirs.
#include <algorithm>
#include <memory>
#include <string>

#include "ActivityMenuBar.h"
#include "common/GameFixture.h"
#include "core/Scene.h"
#include "input/Layer.h"
#include "input/Menu.h"
#include "render/Sprite.h"

using namespace testing_support;
using engine::Vec2;

namespace {

std::string activityName(const ::testing::TestParamInfo<Activity>& info) {
    const char* names[] = {"HairSalon", "Spa", "Makeup", "DressUp"};
    return names[static_cast<int>(info.param)];
}

class Columns : public GameTest, public ::testing::WithParamInterface<Activity> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto scene = engine::Scene::create();
        layer = scene->addChild(engine::Layer::create());
        const MenuBarLayout& l = layout();
        ActivityMenuBar::Handlers h;
        h.settings = [this](engine::MenuItem*) { bar->settingsTap(); };
        h.touchOnName = "on";
        h.touchOffName = "off";
        h.rearmName = "rearm";
        h.touchOn = [this](float) { bar->setButtonsTouch(true); };
        h.touchOff = [this](float) { bar->setButtonsTouch(false); };
        h.rearm = [this](float) { bar->rearm(); };
        flag = !l.flagIsReady;  // the bar must set it to idle itself
        bar = std::make_unique<ActivityMenuBar>(*layer, l, state, flag, std::move(h));
        bar->build();
        engine::Director::instance().replaceScene(std::move(scene));
        frames(1);
        engine::Trace::instance().clear();
    }
    void TearDown() override {
        bar.reset();
        GameTest::TearDown();
    }
    const MenuBarLayout& layout() const { return menuBarLayout(GetParam()); }
    void tapSettings() { tap(layout().settingsPlace); }
    static int taps() { return static_cast<int>(events("effect_play").size()); }
    float fanOutTime() const {
        float t = 0;
        for (const auto& m : layout().open) t = std::max(t, m.delay + m.duration);
        return t;
    }

    engine::Layer* layer = nullptr;
    std::unique_ptr<ActivityMenuBar> bar;
    int state = 0;
    bool flag = false;
};

TEST_P(Columns, StartsFoldedAndIdleWithTheFlagOfItsKind) {
    const MenuBarLayout& l = layout();
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(bar->isBusy());
    EXPECT_EQ(flag, l.flagIsReady);
    EXPECT_EQ(bar->settingsMenu()->position(), l.settingsPlace);
    EXPECT_EQ(bar->settingsMenu()->zOrder(), l.settingsZ);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_EQ(bar->picture(pair)->position(), l.setupPlace);
        EXPECT_EQ(bar->picture(pair)->zOrder(), l.pictureZ);
        EXPECT_EQ(bar->button(pair)->zOrder(), l.buttonZ[p]);
        EXPECT_FALSE(bar->button(pair)->isEnabled());
    }
}

TEST_P(Columns, FanOutThenFoldOnItsOwnTimings) {
    const MenuBarLayout& l = layout();
    tapSettings();
    ASSERT_EQ(state, 2);
    EXPECT_TRUE(bar->isBusy());
    EXPECT_EQ(taps(), 1);
    double t = 0;  // since the tap
    auto until = [&t](double when) {
        if (when > t) advance(when - t);
        t = std::max(t, when);
    };
    until(l.touchOnDelay - 0.05);
    EXPECT_FALSE(bar->button(MenuBarLayout::kMenu)->isEnabled());
    until(l.touchOnDelay + 0.05);
    EXPECT_TRUE(bar->button(MenuBarLayout::kMenu)->isEnabled());
    until(fanOutTime() + 0.05);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_NEAR(bar->picture(pair)->positionX(), l.open[p].place.x, 0.01) << p;
        EXPECT_NEAR(bar->picture(pair)->positionY(), l.open[p].place.y, 0.01) << p;
        EXPECT_EQ(bar->button(pair)->position(), bar->picture(pair)->position()) << p;
    }
    until(l.rearmAfterFanOut + 0.05);
    ASSERT_FALSE(bar->isBusy());

    tapSettings();
    EXPECT_EQ(state, 1);
    advance(0.25);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_EQ(bar->picture(pair)->position(), l.foldPlace[p]) << p;
        EXPECT_FALSE(bar->button(pair)->isEnabled()) << p;
    }
    advance(l.rearmAfterFold);
    EXPECT_FALSE(bar->isBusy());
}

TEST_P(Columns, IgnoredTapsSoundOnlyWhereTheColumnSaysSo) {
    const MenuBarLayout& l = layout();
    tapSettings();
    advance(0.2);
    tapSettings();
    EXPECT_EQ(state, 2);
    EXPECT_EQ(taps(), l.tapSoundOnEveryTap ? 2 : 1);
    // Where the ignored tap schedules the re-arm again, the pending one keeps its time: it is not put off.
    advance(l.rearmAfterFanOut - 0.25);
    EXPECT_TRUE(bar->isBusy());
    advance(0.1);
    EXPECT_FALSE(bar->isBusy());
}

TEST_P(Columns, BounceJumpsToTheOpenPlaceAndStartsOnce) {
    const MenuBarLayout& l = layout();
    bar->bounce(MenuBarLayout::kShare);
    bar->bounce(MenuBarLayout::kShare);
    EXPECT_EQ(bar->picture(MenuBarLayout::kShare)->numberOfRunningActions(), 1u);
    advance(l.bounceDelay + 0.55);
    EXPECT_EQ(bar->picture(MenuBarLayout::kShare)->position(), l.open[MenuBarLayout::kShare].place);
    advance(1.5);
    EXPECT_EQ(bar->picture(MenuBarLayout::kShare)->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(bar->picture(MenuBarLayout::kShare)->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, Columns,
                         ::testing::Values(Activity::HairSalon, Activity::Spa, Activity::Makeup, Activity::DressUp),
                         activityName);

}  // namespace

// The shared thumbnail column with each scene's row of numbers, on a plain layer: what the makeup studio
// and the dress-up wardrobe get when they open a category and page through it.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MenuTouchDown.h"
#include "ThumbnailColumn.h"
#include "common/GameFixture.h"
#include "core/Scene.h"
#include "input/Layer.h"
#include "input/Menu.h"
#include "input/MenuItem.h"

using namespace testing_support;
using engine::Vec2;

namespace {

std::string sceneName(const ::testing::TestParamInfo<ThumbnailScene>& info) {
    return info.param == ThumbnailScene::Makeup ? "Makeup" : "DressUp";
}

// The column of one scene's numbers, on a plain layer.
class ColumnOnALayer : public GameTest {
protected:
    virtual ThumbnailScene scene() const = 0;
    void SetUp() override {
        GameTest::SetUp();
        auto scene = engine::Scene::create();
        layer = scene->addChild(engine::Layer::create());
        column = std::make_unique<ThumbnailColumn>(*layer, layout(), thumbPage);
        column->buildArrows([this](engine::MenuItem*) { column->nextPage(); },
                            [this](engine::MenuItem*) { column->previousPage(); });
        engine::Director::instance().replaceScene(std::move(scene));
        frames(1);
    }
    void TearDown() override {
        column.reset();
        GameTest::TearDown();
    }
    const ThumbnailColumnLayout& layout() const { return thumbnailColumnLayout(scene()); }
    void open(const char* pattern = "Makeup2_panel3__imag%d.png") {
        column->open(pattern, [this](engine::MenuItem* i) { tapped = i->tag(); });
    }

    engine::Layer* layer = nullptr;
    std::unique_ptr<ThumbnailColumn> column;
    int thumbPage = 0;
    int tapped = 0;
};

class Column : public ColumnOnALayer, public ::testing::WithParamInterface<ThumbnailScene> {
protected:
    ThumbnailScene scene() const override { return GetParam(); }
};

TEST_P(Column, TheRowsHoldEachScenesNumbers) {
    const ThumbnailColumnLayout& l = layout();
    if (GetParam() == ThumbnailScene::Makeup) {
        EXPECT_EQ(l.itemScale, 0.85f);
        EXPECT_EQ(l.buildFirst, Vec2(715, 90));
        EXPECT_EQ(l.columnFirst, Vec2(710, 380));
        EXPECT_EQ(l.nextArrowPlace, Vec2(700, 290));
        EXPECT_EQ(l.prevArrowPlace, Vec2(700, 990));
    } else {
        EXPECT_EQ(l.itemScale, 0.9f);
        EXPECT_EQ(l.buildFirst, Vec2(60, 150));
        EXPECT_EQ(l.columnFirst, Vec2(710, 210));
        EXPECT_EQ(l.nextArrowPlace, Vec2(570, 150));
        EXPECT_EQ(l.prevArrowPlace, Vec2(570, 710));
    }
    EXPECT_EQ(l.z, 100);
    EXPECT_EQ(l.slideOutPlace, Vec2(700, 37000));
    EXPECT_EQ(l.parkPlace, Vec2(12000, 12000));
}

TEST_P(Column, ArrowsWaitParkedUntilACategoryOpens) {
    EXPECT_FALSE(column->isOpen());
    for (engine::Menu* m : {column->nextArrowMenu(), column->prevArrowMenu()}) {
        EXPECT_EQ(m->position(), layout().parkPlace);
        EXPECT_EQ(m->zOrder(), layout().z);
    }
    EXPECT_EQ(column->nextArrow()->textureName(), "Next-button.png");
    EXPECT_EQ(column->prevArrow()->textureName(), "Back-button.png");
    EXPECT_EQ(column->prevArrow()->rotation(), 90);
}

TEST_P(Column, OpeningDropsTheFirstFiveAndPagingSwapsThem) {
    open();
    EXPECT_EQ(thumbPage, 1);
    EXPECT_EQ(column->item(7)->textureName(), "Makeup2_panel3__imag7.png");
    EXPECT_EQ(column->item(7)->tag(), 7);
    EXPECT_FLOAT_EQ(column->item(7)->scale(), layout().itemScale);
    EXPECT_EQ(column->nextArrowMenu()->position(), layout().nextArrowPlace);
    // They wait above the screen and come down together.
    frames(3);
    for (int j = 1; j <= 10; ++j) EXPECT_GT(column->menu(j)->positionY(), 1024) << j;
    advance(0.95);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(column->menu(k + 1)->position(), column->columnPlace(k)) << k;
    EXPECT_EQ(column->columnPlace(4), layout().columnFirst + Vec2(0, 4 * layout().columnStep));

    tap(column->nextArrowMenu()->position());
    EXPECT_EQ(thumbPage, 2);
    EXPECT_EQ(column->nextArrowMenu()->position(), layout().parkPlace);
    EXPECT_EQ(column->prevArrowMenu()->position(), layout().prevArrowPlace);
    advance(0.5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(column->menu(k + 6)->position(), column->columnPlace(k)) << k;
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(column->menu(j)->position(), layout().slideOutPlace) << j;
    tap(column->menu(8)->position());
    EXPECT_EQ(tapped, 8);
}

// Quick arrow taps: whichever page was still on its way in, only the page shown ends in the column.
struct PagingStep {
    float after;  // seconds since the previous step (the first: since the category opened)
    bool next;    // else the previous arrow
};
struct PagingCase {
    const char* name;
    std::vector<PagingStep> steps;
    int shown;
};
const PagingCase kPagingCases[] = {
    {"OnWhileTheFirstFiveDropIn", {{0.3f, true}}, 2},
    {"BackWhilePageTwoSlidesIn", {{1.0f, true}, {0.2f, false}}, 1},
    {"OnBackAndOnAgain", {{1.0f, true}, {0.15f, false}, {0.15f, true}}, 2},
};

class QuickPaging : public ColumnOnALayer,
                    public ::testing::WithParamInterface<std::tuple<ThumbnailScene, PagingCase>> {
protected:
    ThumbnailScene scene() const override { return std::get<0>(GetParam()); }
};

TEST_P(QuickPaging, LeavesOnlyTheShownPageInTheColumn) {
    const PagingCase& c = std::get<1>(GetParam());
    open();
    for (const PagingStep& s : c.steps) {
        advance(s.after);
        tap((s.next ? column->nextArrowMenu() : column->prevArrowMenu())->position());
    }
    advance(1.5);
    ASSERT_EQ(thumbPage, c.shown);
    for (int j = 1; j <= ThumbnailColumn::kItems; ++j) {
        const bool onShownPage = (j - 1) / ThumbnailColumn::kPerPage + 1 == c.shown;
        const Vec2 expected =
            onShownPage ? column->columnPlace((j - 1) % ThumbnailColumn::kPerPage) : layout().slideOutPlace;
        EXPECT_EQ(column->menu(j)->position(), expected) << "thumbnail " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, QuickPaging,
                         ::testing::Combine(::testing::Values(ThumbnailScene::Makeup, ThumbnailScene::DressUp),
                                            ::testing::ValuesIn(kPagingCases)),
                         [](const auto& info) {
                             return sceneName({std::get<0>(info.param), info.index}) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_P(Column, ASetThatSlidOutGoesOnceItsSlideEnded) {
    open("Makeup2_panel1__imag%d.png");
    advance(1);
    const size_t children = layer->childCount();
    open("Makeup2_panel2__imag%d.png");
    EXPECT_EQ(layer->childCount(), children + ThumbnailColumn::kItems);
    advance(layout().slideOutDuration + 0.05);
    EXPECT_EQ(layer->childCount(), children);
    EXPECT_EQ(column->item(1)->textureName(), "Makeup2_panel2__imag1.png");
    for (int round = 0; round < 20; ++round) {
        open(round % 2 ? "Makeup2_panel1__imag%d.png" : "Makeup2_panel2__imag%d.png");
        advance(0.05);
    }
    advance(0.5);
    EXPECT_EQ(layer->childCount(), children);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Column, ::testing::Values(ThumbnailScene::Makeup, ThumbnailScene::DressUp),
                         sceneName);

}  // namespace

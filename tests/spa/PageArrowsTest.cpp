// The strip's page arrows: a tap on one turns the strip a page that way, each shows only where there is a page
// its way, and neither shows (nor takes a tap) while a tool is in the hand.
#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class PageArrows : public SpaTest {
protected:
    Vec2 arrowAt(int direction) const { return centre(spa->pageArrow(direction)); }
    bool shown(int direction) const { return spa->pageArrow(direction)->isVisible(); }
};

TEST_F(PageArrows, TurnTheStripAPageEachWayAndShowOnlyWhereThereIsAPage) {
    settle();
    frames(1);
    EXPECT_FALSE(shown(-1));
    ASSERT_TRUE(shown(+1));
    for (int page = 2; page <= Spa_View::kPages; ++page) {
        tap(arrowAt(+1));
        advance(0.8);
        EXPECT_EQ(game::Which_Page, page);
        EXPECT_TRUE(shown(-1));
        EXPECT_EQ(shown(+1), page < Spa_View::kPages);
    }
    tap(arrowAt(-1));
    advance(0.8);
    EXPECT_EQ(game::Which_Page, Spa_View::kPages - 1);
}

TEST_F(PageArrows, HideWhileAToolIsHeld) {
    settle();
    down(kSoapZone);
    move({400, 600});
    frames(1);
    EXPECT_FALSE(shown(+1));
    up({400, 600});
    frames(1);
    EXPECT_TRUE(shown(+1));
}

}  // namespace

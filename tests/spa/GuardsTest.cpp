// The celebration guards: each coat and wash celebration comes only while its guard allows i
#include <functional>

#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Guards : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
    void lay(Vec2 pick, int moves, Vec2 over = kOverCheek) {
        down(pick);
        rub(over, over + Vec2{10, 0}, moves);
        up(over);
    }
    void wash(Vec2 zone, int moves) {
        down(zone);
        rub(kShowerOnFace, kShowerOnFace + Vec2{4, 0}, moves);
        up(kShowerOnFace);
    }
    void toCreamPage() {
        toPage(2);
        tap({700, 600});  // the first touch on page 2 only asks for the cream
    }
};

struct GuardCase {
    const char* event;
    int page;
    std::function<void()> arm;  // sets the guard so the event must not celebrate
    std::function<void()> play;
};

TEST_F(Guards, EachCelebrationComesOnlyWhileItsGuardAllowsIt) {
    const GuardCase cases[] = {
        {"full soap coat", 1, [] { game::cream_1_complete = true; }, [this] { lay(kSoapZone, 60); }},
        {"full cream coat", 2, [] { game::cream_2_complete = true; }, [this] { lay(kCreamIcon, 60); }},
        {"full mask coat", 4, [] { game::cream_shining_complete = true; }, [this] { lay(kMaskIcon, 60); }},
        {"page-1 wash", 1, [] { game::page1Cnt = 1; },
         [this] {
             lay(kSoapZone, 10, kOverLips);
             wash(kShowerZone, 60);
         }},
        {"page-2 wash", 2, [] { game::page2Cnt = 1; },
         [this] {
             lay(kCreamIcon, 10);
             wash(kShowerZone, 60);
         }},
        {"page-4 wash", 4, [] { game::page4Cnt = 1; },
         [this] {
             lay(kMaskIcon, 10);
             wash(kTrayShowerZone, 60);
         }},
    };
    for (const GuardCase& c : cases) {
        for (bool guarded : {false, true}) {
            SCOPED_TRACE(std::string(c.event) + (guarded ? ", guarded" : ", open"));
            resetProcess();
            launch();
            open();
            settle();
            if (c.page == 2) toCreamPage();
            if (c.page == 4) toPage(4);
            // Set after the entry and the page change, which clear the full-coat guards.
            if (guarded) c.arm();
            const int before = celebrations();
            c.play();
            EXPECT_EQ(celebrations() - before, guarded ? 0 : 1);
        }
    }
}

}  // namespace

// Where the window goes: the first one fits the usable screen at 9:16 with room for its frame;
// a remembered one comes back unless it would now be off every screen or too big for it; the
// remembered state survives a restart and a damaged file is ignored.
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

TEST(WindowPlacementTest, TheFirstWindowIsTheTallest9By16ThatFitsWithItsFrame) {
    struct Case {
        WindowRect usable;
        WindowRect expected;
    };
    for (const Case& c : {
             // a 1366 x 768 laptop with a 32-pixel panel: title bar and HUD both visible
             Case{{0, 32, 1366, 736}, {487, 32, 391, 696}},
             Case{{0, 0, 1920, 1040}, {679, 0, 562, 1000}},
             Case{{0, 0, 1280, 1024}, {363, 0, 553, 984}},
             // a second screen to the right, and a narrow portrait one (centred in height)
             Case{{1920, 0, 1280, 1024}, {2283, 0, 553, 984}},
             Case{{0, 0, 400, 1300}, {0, 274, 400, 711}},
         }) {
        const WindowRect w = WindowPlacement::FirstWindow(c.usable);
        EXPECT_EQ(w, c.expected) << c.usable.w << "x" << c.usable.h;
        EXPECT_LE(w.h + WindowPlacement::kFrameAllowance, c.usable.h);
        EXPECT_NEAR(static_cast<double>(w.w) / w.h, 9.0 / 16.0, 0.01);
    }
}

TEST(WindowPlacementTest, ARememberedWindowComesBackOnlyWhereItCanBeReached) {
    const std::vector<WindowRect> screens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowRect saved;
        bool kept;
    };
    for (const Case& c : {
             Case{{100, 50, 540, 960}, true},
             Case{{2000, 10, 540, 960}, true},    // on the second screen
             Case{{1800, 10, 540, 900}, true},    // across both, title bar reachable
             Case{{4000, 10, 540, 960}, false},   // that screen is gone
             Case{{100, -200, 540, 960}, false},  // title bar above every screen
             Case{{-560, 10, 540, 960}, false},   // off to the left
             Case{{100, 10, 540, 1200}, false},   // taller than any screen now
             Case{{100, 10, 0, 960}, false},
         })
        EXPECT_EQ(WindowPlacement::Restore(c.saved, screens).has_value(), c.kept)
            << c.saved.x << "," << c.saved.y << " " << c.saved.w << "x" << c.saved.h;
}

TEST(WindowPlacementTest, TheStateSurvivesARestartAndADamagedFileIsIgnored) {
    ScratchDirectory dir;
    const auto file = dir / "window.json";
    EXPECT_FALSE(WindowPlacement::Load(file)) << "nothing remembered yet";
    ASSERT_TRUE(WindowPlacement::Save(file, {{120, 40, 450, 800}, true}));
    auto back = WindowPlacement::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rect, (WindowRect{120, 40, 450, 800}));
    EXPECT_TRUE(back->fullscreen);
    for (const char* bad :
         {"", "{", "{\"x\":1}", "[1,2,3,4]", "{\"x\":\"a\",\"y\":0,\"w\":1,\"h\":1}"}) {
        dir.WriteFile("window.json", bad);
        EXPECT_FALSE(WindowPlacement::Load(file)) << bad;
    }
}

}  // namespace
}  // namespace lp

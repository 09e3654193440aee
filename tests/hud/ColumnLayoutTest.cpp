// A window wider than a phone plays in a centred 9:16 column: on a 960 x 600 landscape window,
// a 1280 x 1024 monitor and a 1920 x 1080 full screen the HUD, the skill buttons and the pause
// panel lie inside the column, and they lie over the track exactly where they lie on a
// 540 x 960 phone: the column covers no track point that the phone layout leaves free.
#include <algorithm>

#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Input.h"
#include "core/RectTransform.h"
#include "core/ScreenColumn.h"
#include "foundation/MapConfig.h"
#include "helpers/HudTestEnv.h"

namespace lp::test {
namespace {

struct Output {
    int w, h;
};

class ColumnLayoutTest : public HudTest {
protected:
    void TearDown() override {
        HudTest::TearDown();
        Screen::SetSize(540, 960);
    }
    /// The widget's rectangle on the screen, in pixels (bottom-left origin), as a fraction of
    /// the screen: the same numbers on every screen of one shape.
    static Rect OnScreen(const std::string& path) {
        GameObject* go = Find(path);
        if (!go || !go->transform.rect()) return {};
        Canvas* canvas = Canvas::Of(&go->transform);
        const Rect r = go->transform.rect()->worldRect();
        const float s = canvas->scaleFactor();
        const float w = static_cast<float>(Screen::width()),
                    h = static_cast<float>(Screen::height());
        return {(r.x * s + w / 2) / w, (r.y * s + h / 2) / h, r.w * s / w, r.h * s / h};
    }
    /// Track points under the widget, as fractions of the screen.
    static int TrackPointsUnder(const Rect& widget) {
        int n = 0;
        for (const auto& track : Gm()->mapConfig) {
            if (!track) continue;
            for (const Vec3& p : track->pathPointList) {
                const Vec2 px = Camera::main()->WorldToScreenPoint(p);
                n += widget.Contains({px.x / Screen::width(), px.y / Screen::height()});
            }
        }
        return n;
    }
    static constexpr const char* kWidgets[] = {"GameCanvas/TopBar", "GameCanvas/Skills/Back",
                                               "GameCanvas/Skills/Huo"};
};

TEST_F(ColumnLayoutTest, WideWindowsPlayInA9By16ColumnLaidOutAsThePhone) {
    for (const int level : {1, 5, 6}) {
        Screen::SetOutput(540, 960);
        LoadPlaying(level);
        std::vector<Rect> phone;
        std::vector<int> phoneCover;
        for (const char* w : kWidgets) {
            phone.push_back(OnScreen(w));
            phoneCover.push_back(TrackPointsUnder(phone.back()));
        }
        for (const Output out : {Output{960, 600}, Output{1280, 1024}, Output{1920, 1080}}) {
            Screen::SetOutput(out.w, out.h);
            const std::string at = std::to_string(out.w) + "x" + std::to_string(out.h) + " level " +
                                   std::to_string(level);
            ASSERT_EQ(Screen::height(), out.h) << at;
            EXPECT_NEAR(Screen::width() * 16.0 / Screen::height(), 9.0, 0.05) << at;
            EXPECT_EQ(Screen::columnX(), (out.w - Screen::width()) / 2) << at;
            LoadPlaying(level);
            for (size_t i = 0; i < std::size(kWidgets); ++i) {
                EXPECT_EQ(OffCanvas(kWidgets[i]), "") << at;
                const Rect r = OnScreen(kWidgets[i]);
                EXPECT_NEAR(r.x, phone[i].x, 0.004f) << at << " " << kWidgets[i];
                EXPECT_NEAR(r.y, phone[i].y, 0.004f) << at << " " << kWidgets[i];
                EXPECT_NEAR(r.w, phone[i].w, 0.004f) << at << " " << kWidgets[i];
                EXPECT_LE(TrackPointsUnder(r), phoneCover[i]) << at << " " << kWidgets[i];
            }
            Run(3.1f);
            Ui()->PauseGame(nullptr);
            Run(0.4f);
            for (const char* part :
                 {"Body", "Body/Title", "Body/Restart", "Body/Continue", "Body/Keys"})
                EXPECT_EQ(OffCanvas(std::string(kPop) + "PausePanel/" + part), "") << at;
        }
    }
}

TEST(ScreenColumnTest, PhonesAndTabletsUseTheWholeScreenAndWiderOutputsA9By16Column) {
    struct Case {
        int w, h, column;
    };
    for (const Case& c :
         {Case{540, 960, 540}, Case{540, 1170, 540}, Case{600, 800, 600}, Case{768, 1024, 768},
          Case{801, 1024, 576}, Case{960, 600, 337}, Case{1920, 1080, 607}, Case{1080, 1080, 607},
          // a window dragged down to a pixel or two still has a column to draw into
          Case{1, 1, 1}, Case{3, 1, 1}})
        EXPECT_EQ(ScreenColumn::Width(c.w, c.h), c.column) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace lp::test

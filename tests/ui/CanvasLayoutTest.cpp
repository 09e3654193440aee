// Canvas scaling and anchoring: the scaler's size for several screens and match factors,
// anchored positions that survive a screen resize, stretched rectangles that follow their
// parent, and canvas units reaching the backend scaled to pixels.
#include <cmath>

#include "core/CanvasScaler.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/Text.h"
#include "ui/UiTestScene.h"

namespace lp {
namespace {

using CanvasLayout = UiTestScene;

TEST_F(CanvasLayout, ScalerSizesTheCanvasForScreenAndMatchFactor) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Vec2 size;
    };
    std::vector<Case> cases = {
        {720, 1280, 0, 1.0f, {720, 1280}},
        {1080, 1920, 0, 1.5f, {720, 1280}},
        {1080, 1920, 1, 1.5f, {720, 1280}},
        {1080, 2340, 0, 1.5f, {720, 1560}},                // tall phone keeping the width
        {1080, 2340, 1, 2340 / 1280.0f, {590.77f, 1280}},  // ... keeping the height
        {1536, 2048, 1, 1.6f, {960, 1280}},                // 4:3 tablet
        // half way in log space: sqrt(2.1333 * 1.6)
        {1536, 2048, 0.5f, std::sqrt(1536 / 720.0f * 1.6f), {831.38f, 1108.5f}},
        {360, 640, 0.3f, 0.5f, {720, 1280}},
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.w << "x" << c.h << " m" << c.match;
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f) << c.w << "x" << c.h << " m" << c.match;
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f) << c.w << "x" << c.h << " m" << c.match;
    }
}

TEST_F(CanvasLayout, WithoutScalerOrWithABadReferenceTheCanvasStillLaysOut) {
    Screen::SetSize(1080, 1920);
    auto* plain = GameObject::Create("Plain")->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(plain->scaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(plain->size().x, 1080);

    Log::StartCapture();
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {0, -5};
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);  // the 720 x 1280 default
    EXPECT_TRUE(Log::Contains("参考分辨率"));
    Log::StopCapture();
}

// Widgets stay at their anchors when the screen changes shape: the top bar keeps its
// distance to the top edge, the corner button to its corner, the stretched panel its margins.
TEST_F(CanvasLayout, ScreenResizeKeepsAnchoredPositions) {
    RectTransform* top =
        ui::CreateRect(canvas->transform, "Top", UiAnchors::StretchWidth(1), {0, -60}, {0, 120});
    RectTransform* gold =
        ui::CreateRect(top->transform, "Gold", UiAnchors::Left(), {120, 0}, {200, 60});
    RectTransform* corner =
        ui::CreateRect(canvas->transform, "Corner", UiAnchors::BottomRight(), {-50, 50}, {80, 80});
    RectTransform* body =
        ui::CreateRect(canvas->transform, "Body", UiAnchors::Stretch(), {0, 0}, {-40, -300});
    for (Vec2 screen : {Vec2{1080, 2340}, Vec2{1536, 2048}, Vec2{720, 1280}, Vec2{480, 1000}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        canvas->Refresh();
        Vec2 half = canvas->size() * 0.5f;
        EXPECT_NEAR(top->anchoredPosition().y, -60, 1e-3f);
        EXPECT_NEAR(top->transform->position().y, half.y - 60, 1e-2f) << screen.x;
        EXPECT_NEAR(top->size().x, half.x * 2, 1e-2f);
        EXPECT_NEAR(gold->transform->position().x, -half.x + 120, 1e-2f) << screen.x;
        EXPECT_NEAR(corner->transform->position().x, half.x - 50, 1e-2f) << screen.x;
        EXPECT_NEAR(corner->transform->position().y, -half.y + 50, 1e-2f) << screen.x;
        Rect b = body->worldRect();
        EXPECT_NEAR(b.x, -half.x + 20, 1e-2f) << screen.x;
        EXPECT_NEAR(b.y + b.h, half.y - 150, 1e-2f) << screen.x;
    }
}

TEST_F(CanvasLayout, StretchedRectanglesFollowTheirParentsSize) {
    RectTransform* panel =
        ui::CreateRect(canvas->transform, "Panel", UiAnchors::Center(), {0, 0}, {400, 300});
    RectTransform* inner =
        ui::CreateRect(panel->transform, "Inner", UiAnchors::Stretch(), {0, 0}, {-20, -20});
    RectTransform* strip = ui::CreateRect(panel->transform, "Strip", UiAnchors::StretchHeight(0.5f),
                                          {0, 0}, {50, -100});
    struct Case {
        Vec2 parent;
        Vec2 inner;
        Vec2 strip;
    };
    for (const Case& c : std::vector<Case>{{{400, 300}, {380, 280}, {50, 200}},
                                           {{600, 500}, {580, 480}, {50, 400}},
                                           {{100, 50}, {80, 30}, {50, -50}}}) {
        panel->sizeDelta = c.parent;
        EXPECT_EQ(inner->size(), c.inner);
        EXPECT_EQ(strip->size(), c.strip);
        Rect r = inner->worldRect(), p = panel->worldRect();
        EXPECT_NEAR(r.x - p.x, 10, 1e-3f);  // margins hold on every side
        EXPECT_NEAR((p.y + p.h) - (r.y + r.h), 10, 1e-3f);
    }
}

// A 100 x 100 image in the middle of a 1.5x screen is 150 px wide around the screen centre;
// text is sized and boxed the same way and reaches the backend verbatim.
TEST_F(CanvasLayout, CanvasUnitsReachTheBackendScaledToPixels) {
    Screen::SetSize(1080, 1920);
    ui::CreateImage(canvas->transform, "Pic", UiAnchors::Center(), {0, 0}, {100, 100});
    Text* label = ui::CreateText(canvas->transform, "Label", UiAnchors::Top(), {0, -50}, {400, 60},
                                 "珑珀 第1关", 30);
    label->outlineWidth = 2;
    Draw();
    ASSERT_EQ(backend.QuadCount(), 1);
    std::vector<Vertex> q = backend.QuadVertices(0);
    EXPECT_NEAR(q[0].x, 540 - 75, 1e-3f);  // lower-left corner, y down on screen
    EXPECT_NEAR(q[0].y, 960 + 75, 1e-3f);
    EXPECT_NEAR(q[2].x, 540 + 75, 1e-3f);
    EXPECT_NEAR(q[2].y, 960 - 75, 1e-3f);
    ASSERT_EQ(backend.texts.size(), 1u);
    const TextDraw& t = backend.texts[0].text;
    EXPECT_EQ(t.text, "珑珀 第1关");
    EXPECT_NEAR(t.fontPx, 45, 1e-3f);
    EXPECT_NEAR(t.outlinePx, 3, 1e-3f);
    EXPECT_NEAR(t.box.x, 540 - 300, 1e-3f);
    EXPECT_NEAR(t.box.y, 30, 1e-3f);  // (50 - 30) * 1.5 below the top edge
    EXPECT_NEAR(t.box.w, 600, 1e-3f);
    EXPECT_NEAR(t.box.h, 90, 1e-3f);
}

}  // namespace
}  // namespace lp

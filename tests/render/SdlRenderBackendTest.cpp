// The SDL backend drawing offscreen with the software renderer (no display): a red sprite
// through the whole pipeline, Chinese text with the bundled font, texture re-upload, blend
// modes, and a PNG screenshot read back from disk.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/RenderPipeline.h"
#include "core/SpriteRenderer.h"
#include "platform/SdlPlatform.h"
#include "render/RenderTestScene.h"

namespace lp {
namespace {

constexpr int kW = 200, kH = 200;
constexpr Color kBackground{0, 0, 0.2f, 1};

struct Rgba {
    int r, g, b, a;
};

class SdlScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlPlatform::Options o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        o.audio = false;
        platform = std::make_unique<SdlPlatform>(o);
        ASSERT_TRUE(platform->ok());
        backend = platform->render();
        // A square frame would be a desktop's, with the game in a column: here the whole
        // frame is the screen, as on a phone.
        Screen::SetSize(kW, kH);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 1;  // 100 px per unit, world (0, 0) at (100, 100)
        camera->backgroundColor = kBackground;
    }
    void TearDown() override { Screen::SetSize(540, 960); }

    Rgba Pixel(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(backend->ReadPixels(px, w, h));
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    /// Pixels in a box brighter than the background in every channel.
    int BrightPixels(int x0, int y0, int x1, int y1) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        backend->ReadPixels(px, w, h);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                if (p[0] > 128 && p[1] > 128 && p[2] > 128) ++n;
            }
        return n;
    }
    SpriteRenderer* AddSquare(Color fill, Vec3 pos) {
        auto tex = std::make_shared<Texture>(50, 50);
        tex->Fill(fill);
        auto* r = GameObject::Create("square")->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(tex, 100);  // half a unit: 50 px
        r->transform->localPosition = pos;
        return r;
    }
    void DrawText(const TextDraw& t) {
        backend->BeginFrame(kBackground);
        backend->DrawText(t);
        backend->EndFrame();
    }

    Engine engine;
    std::unique_ptr<SdlPlatform> platform;
    SdlRenderBackend* backend = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SdlScreenshotTest, RedSpriteLandsWhereTheCameraPutsIt) {
    EXPECT_EQ(Screen::width(), kW);
    AddSquare({1, 0, 0, 1}, {-0.5f, 0.5f, 0});  // screen box 25..75 x 25..75
    RenderPipeline::Draw(*backend);
    Rgba in = Pixel(50, 50);
    EXPECT_GT(in.r, 250);
    EXPECT_LT(in.g, 5);
    EXPECT_LT(in.b, 5);
    Rgba out = Pixel(150, 150);
    EXPECT_LT(out.r, 5);
    EXPECT_NEAR(out.b, 51, 2);
    EXPECT_LT(Pixel(50, 80).r, 5);  // just below the square
    EXPECT_GT(Pixel(27, 27).r, 250);
}

TEST_F(SdlScreenshotTest, ChineseTextIsDrawnWithTheBundledFont) {
    ASSERT_TRUE(backend->text().hasFont());
    TextDraw t;
    t.text = "珑珀";
    t.fontPx = 40;
    t.box = {0, 0, 200, 100};  // the upper half
    DrawText(t);
    int lit = BrightPixels(0, 0, 200, 100);
    EXPECT_GT(lit, 150);
    EXPECT_EQ(BrightPixels(0, 100, 200, 200), 0);
    // two full-width glyphs: about two em wide, and centred in the box
    Vec2 size = backend->MeasureText("珑珀", 40);
    EXPECT_NEAR(size.x, 80, 8);
    EXPECT_GT(BrightPixels(60, 30, 100, 70), 20);
    EXPECT_GT(BrightPixels(100, 30, 140, 70), 20);
    EXPECT_EQ(BrightPixels(0, 0, 50, 100), 0);

    // different characters draw differently (no placeholder boxes)
    t.text = "珑";
    DrawText(t);
    int one = BrightPixels(0, 0, 200, 100);
    t.text = "珀";
    DrawText(t);
    EXPECT_NE(one, BrightPixels(0, 0, 200, 100));
}

TEST_F(SdlScreenshotTest, TextAlignsWrapsOutlinesAndFades) {
    TextDraw t;
    t.text = "道具冷却中！";
    t.fontPx = 20;
    t.box = {0, 0, 200, 200};
    t.align = TextAlign::UpperLeft;
    DrawText(t);
    EXPECT_GT(BrightPixels(0, 0, 130, 30), 20);
    EXPECT_EQ(BrightPixels(0, 100, 200, 200), 0);
    t.align = TextAlign::LowerRight;
    DrawText(t);
    EXPECT_EQ(BrightPixels(0, 0, 200, 150), 0);
    EXPECT_GT(BrightPixels(70, 170, 200, 200), 20);

    // wrapped into a narrow box the line breaks between the characters
    EXPECT_EQ(backend->text().Layout(t.text, 20, 200).size(), 1u);
    EXPECT_GE(backend->text().Layout(t.text, 20, 45).size(), 3u);
    EXPECT_EQ(backend->text().Layout("ab cd\nef", 20, 0).size(), 2u);
    auto words = backend->text().Layout("hello world again", 20, 70);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0], "hello");

    // an outline adds dark pixels around the glyphs on a light background
    auto countDark = [&](const TextDraw& draw) {
        backend->BeginFrame(Color::White());
        backend->DrawText(draw);
        backend->EndFrame();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        backend->ReadPixels(px, w, h);
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            if (px[i] < 60 && px[i + 1] < 60 && px[i + 2] < 60) ++n;
        return n;
    };
    TextDraw plain = t;
    plain.align = TextAlign::MiddleCenter;
    plain.color = {1, 0.8f, 0, 1};
    TextDraw outlined = plain;
    outlined.outlinePx = 2;
    EXPECT_EQ(countDark(plain), 0);
    EXPECT_GT(countDark(outlined), 50);

    // fading reuses the cached block
    int blocks = backend->text().cachedBlocks();
    for (float a : {0.9f, 0.5f, 0.2f}) {
        plain.color.a = a;
        DrawText(plain);
    }
    EXPECT_EQ(backend->text().cachedBlocks(), blocks);
}

// A frame's new texts made together on several threads (each with its own fonts) give the
// picture that making them one by one gives, each block once.
TEST_F(SdlScreenshotTest, TextsMadeTogetherLookAsTextsMadeOneByOne) {
    std::vector<TextDraw> texts;
    auto add = [&](const char* words, float px, Rect box, float outline, bool wrap) {
        TextDraw t;
        t.text = words;
        t.fontPx = px;
        t.box = box;
        t.outlinePx = outline;
        t.outlineColor = {0.2f, 0.1f, 0, 1};
        t.wrap = wrap;
        texts.push_back(t);
    };
    add("珑珀", 40, {0, 0, 200, 60}, 3, false);
    add("抵制不良游戏，拒绝盗版游戏。注意自我保护", 14, {0, 60, 200, 60}, 1, true);
    add("version:0.1.0", 16, {0, 120, 200, 30}, 0, false);
    add("同意", 24, {0, 150, 100, 50}, 2, false);
    add("不同意", 24, {100, 150, 100, 50}, 2, false);
    add("同意", 24, {0, 150, 100, 50}, 2, false);  // the same block twice
    auto frame = [&](SdlRenderBackend& drawing, bool together) {
        std::vector<const TextDraw*> all;
        for (const TextDraw& t : texts) all.push_back(&t);
        if (together) {
            drawing.PrepareTexts(all);
            EXPECT_EQ(drawing.text().cachedBlocks(), 5) << "each block made once, ahead";
        }
        drawing.BeginFrame(kBackground);
        for (const TextDraw& t : texts) drawing.DrawText(t);
        drawing.EndFrame();
        EXPECT_EQ(drawing.text().cachedBlocks(), 5);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(drawing.ReadPixels(px, w, h));
        return px;
    };
    const std::vector<uint8_t> oneByOne = frame(*backend, false);
    auto fresh = SdlRenderBackend::CreateOffscreen(kW, kH);
    ASSERT_NE(fresh, nullptr);
    fresh->text().maxThreads = 4;
    EXPECT_EQ(frame(*fresh, true), oneByOne);
    EXPECT_GT(BrightPixels(0, 0, 200, 200), 300);
}

TEST_F(SdlScreenshotTest, BrokenInputDrawsNothingAndBreaksNothing) {
    struct Case {
        const char* what;
        TextDraw text;
    };
    auto text = [](std::string s, float px, Rect box, bool wrap = false) {
        TextDraw t;
        t.text = std::move(s);
        t.fontPx = px;
        t.box = box;
        t.wrap = wrap;
        return t;
    };
    std::vector<Case> cases = {
        {"bad utf-8", text("\xff\xfe\xe7\x8f", 20, {0, 0, 200, 200}, true)},
        {"cut sequence", text("珑\xe7", 20, {0, 0, 10, 200}, true)},
        {"nan size", text("珑珀", NAN, {0, 0, 200, 200})},
        {"huge size", text("珀", 1e6f, {0, 0, 200, 200})},
        {"nan box", text("珀", 20, {NAN, 0, 200, 200})},
        {"no room to wrap", text("hello world", 20, {0, 0, 0, 0}, true)},
        {"only newlines", text("\n\n", 20, {0, 0, 200, 200})},
    };
    for (const Case& c : cases) {
        DrawText(c.text);
        backend->MeasureText(c.text.text, c.text.fontPx);
    }
    Vertex bad[3] = {{NAN, 0, 0, 0, Color::White()},
                     {1e9f, 0, 0, 0, Color::White()},
                     {0, INFINITY, 0, 0, Color::White()}};
    backend->BeginFrame(kBackground);
    backend->DrawTriangles(nullptr, {bad[0], bad[1], bad[2]}, {0, 1, 2}, BlendMode::Alpha);
    backend->EndFrame();
    EXPECT_EQ(BrightPixels(0, 0, kW, kH), 0);
}

TEST_F(SdlScreenshotTest, EditedTexturesAreUploadedAgainOnlyWhenTouched) {
    auto* r = AddSquare({1, 0, 0, 1}, {});
    RenderPipeline::Draw(*backend);
    EXPECT_GT(Pixel(100, 100).r, 250);
    r->sprite->texture->Fill({0, 1, 0, 1});
    RenderPipeline::Draw(*backend);
    EXPECT_GT(Pixel(100, 100).r, 250);  // not touched: the upload stands
    r->sprite->texture->Touch();
    RenderPipeline::Draw(*backend);
    EXPECT_LT(Pixel(100, 100).r, 5);
    EXPECT_GT(Pixel(100, 100).g, 250);
    EXPECT_EQ(backend->cachedTextureCount(), 1);
}

TEST_F(SdlScreenshotTest, TintAndBlendModesReachThePixels) {
    auto* tinted = AddSquare(Color::White(), {-0.5f, 0, 0});
    tinted->color = {0, 1, 0, 1};
    auto* glow = AddSquare({1, 0, 0, 1}, {0.5f, 0, 0});
    glow->additive = true;
    auto* half = AddSquare({1, 1, 1, 1}, {0, -0.6f, 0});
    half->color = {1, 1, 1, 0.5f};
    RenderPipeline::Draw(*backend);
    Rgba g = Pixel(50, 100);
    EXPECT_LT(g.r, 5);
    EXPECT_GT(g.g, 250);
    Rgba add = Pixel(150, 100);  // red added onto the dark blue background
    EXPECT_GT(add.r, 250);
    EXPECT_NEAR(add.b, 51, 3);
    Rgba mix = Pixel(100, 160);  // half white over the background
    EXPECT_NEAR(mix.r, 128, 4);
    EXPECT_NEAR(mix.b, 153, 4);
}

TEST_F(SdlScreenshotTest, ScreenshotIsAPngOfTheFrame) {
    AddSquare({1, 0, 0, 1}, {-0.5f, 0.5f, 0});
    RenderPipeline::Draw(*backend);
    auto path = std::filesystem::temp_directory_path() /
                ("longpo_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kW);
    EXPECT_EQ(rgba->h, kH);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 50 * rgba->pitch + 50 * 4;
    EXPECT_GT(p[0], 250);
    EXPECT_LT(p[1], 5);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

/// Headless frames at phone and tablet sizes: a background texture stretched over the whole
/// frame and beyond it (as a world background reaches past the screen) as one quad of two
/// triangles.
class SoftwareRasterTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SoftwareRasterTest, AStretchedQuadHasNoSeamAlongItsDiagonal) {
    const auto [w, h] = GetParam();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlPlatform::Options o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.audio = false;
    SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok());
    SdlRenderBackend* backend = platform.render();
    // Columns of 20 texels, alternately white and black, on a background-sized picture.
    constexpr int kTexW = 540, kTexH = 864, kBand = 20;
    Texture tex(kTexW, kTexH);
    for (int y = 0; y < kTexH; ++y)
        for (int x = 0; x < kTexW; ++x)
            tex.SetPixel(x, y, (x / kBand) % 2 ? Color::Black() : Color::White());
    tex.smooth = true;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float mx = fw * 0.13f, my = fh * 0.07f;  // how far the quad reaches past each edge
    const float qw = fw + 2 * mx;
    // Corners as the draw list lays a world quad out: from the bottom left, anticlockwise.
    const std::vector<Vertex> quad = {{-mx, fh + my, 0, 1, Color::White()},
                                      {fw + mx, fh + my, 1, 1, Color::White()},
                                      {fw + mx, -my, 1, 0, Color::White()},
                                      {-mx, -my, 0, 0, Color::White()}};
    backend->BeginFrame(Color{1, 0, 0, 1});
    backend->DrawTriangles(&tex, quad, {0, 1, 2, 0, 2, 3}, BlendMode::Alpha);
    backend->EndFrame();

    std::vector<uint8_t> px;
    int rw = 0, rh = 0;
    ASSERT_TRUE(backend->ReadPixels(px, rw, rh));
    ASSERT_EQ(rw, w);
    int wrong = 0, uncovered = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            if (p[0] > 200 && p[1] < 50) {
                ++uncovered;  // the red clear colour shows through
                continue;
            }
            const float texel = (x + 0.5f + mx) * kTexW / qw;
            const float inBand = std::fmod(texel, static_cast<float>(kBand));
            if (inBand < 1.5f || inBand > kBand - 1.5f) continue;  // a band's edge: either
            const bool white = (static_cast<int>(texel) / kBand) % 2 == 0;
            if ((p[0] > 128) != white) ++wrong;
        }
    EXPECT_EQ(uncovered, 0) << w << "x" << h;
    EXPECT_EQ(wrong, 0) << w << "x" << h << ": texels out of place";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletSizes, SoftwareRasterTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{640, 1136},
                                           std::pair{720, 1280}, std::pair{1080, 2340},
                                           std::pair{1536, 2048}));

}  // namespace
}  // namespace lp

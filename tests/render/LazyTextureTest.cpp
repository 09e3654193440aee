// Textures made with a painter: the size is there at once, the picture only when something
// reads it (once), an upload by the SDL backend paints it, and painting is not an edit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/PixelPainter.h"
#include "core/RenderPipeline.h"
#include "core/SpriteRenderer.h"
#include "platform/SdlPlatform.h"

namespace lp {
namespace {

const Color kRed{1, 0, 0, 1};

/// A 40 x 20 texture painted red on the left half, counting its paintings.
TexturePtr CountedTexture(int& paintings) {
    return std::make_shared<Texture>(40, 20, [&paintings](Texture& t) {
        ++paintings;
        PixelPainter::FillRect(t, {0, 0, 20, 20}, kRed);
        // a painter may read what it has painted so far
        if (t.GetPixel(5, 5) == kRed) t.SetPixel(39, 19, Color::White());
    });
}

TEST(LazyTexture, PaintsOnceWhenFirstReadAndKeepsItsVersion) {
    int paintings = 0;
    TexturePtr t = CountedTexture(paintings);
    EXPECT_EQ(t->width(), 40);
    EXPECT_EQ(t->height(), 20);
    const uint32_t version = t->version();
    EXPECT_FALSE(t->painted());
    EXPECT_EQ(paintings, 0);

    const Texture& reader = *t;
    EXPECT_EQ(reader.GetPixel(5, 5), kRed);
    EXPECT_EQ(reader.GetPixel(30, 5).a, 0.0f);  // the rest starts clear
    EXPECT_EQ(reader.GetPixel(39, 19), Color::White());
    EXPECT_EQ(reader.pixels().size(), 40u * 20u * 4u);
    EXPECT_TRUE(t->painted());
    EXPECT_EQ(t->version(), version);  // a backend's earlier upload of it stays valid

    t->pixels()[0] = 7;  // edits after painting are kept, never painted over
    t->Touch();
    EXPECT_EQ(t->pixels()[0], 7);
    EXPECT_EQ(paintings, 1);
}

TEST(LazyTexture, EveryWayInPaintsFirst) {
    struct Case {
        const char* name;
        void (*use)(Texture&);
    };
    const Case cases[] = {
        {"SetPixel", [](Texture& t) { t.SetPixel(30, 10, Color::White()); }},
        {"BlendPixel", [](Texture& t) { t.BlendPixel(30, 10, Color::White()); }},
        {"PixelPainter",
         [](Texture& t) {
             PixelPainter::FillRect(t, {30, 10, 1, 1}, Color::White());
         }},
    };
    for (const Case& c : cases) {
        int paintings = 0;
        TexturePtr t = CountedTexture(paintings);
        c.use(*t);
        EXPECT_EQ(paintings, 1) << c.name;
        EXPECT_EQ(t->GetPixel(5, 5), kRed) << c.name << ": the picture under the edit";
        EXPECT_EQ(t->GetPixel(30, 10), Color::White()) << c.name;
    }
    Texture empty(3, 3, nullptr);  // no painter: a plain clear texture
    EXPECT_TRUE(empty.painted());
    EXPECT_EQ(empty.pixels().size(), 36u);
}

TEST(LazyTexture, TheSdlBackendPaintsWhatItDraws) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine engine;
    SdlPlatform::Options o;
    o.headless = true;
    o.width = o.height = 200;
    o.audio = false;
    SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok());
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 1;  // 100 px per unit

    int drawnPaintings = 0, hiddenPaintings = 0;
    auto* shown = GameObject::Create("shown")->AddComponent<SpriteRenderer>();
    shown->sprite = Sprite::FromTexture(CountedTexture(drawnPaintings), 100);
    auto* hidden = GameObject::Create("hidden")->AddComponent<SpriteRenderer>();
    hidden->sprite = Sprite::FromTexture(CountedTexture(hiddenPaintings), 100);
    hidden->gameObject->SetActive(false);

    RenderPipeline::Draw(*platform.render());
    RenderPipeline::Draw(*platform.render());
    EXPECT_EQ(drawnPaintings, 1);
    EXPECT_EQ(hiddenPaintings, 0);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform.render()->ReadPixels(px, w, h));
    // the sprite is 40 x 20 px around the centre: its red left half covers (85, 100)
    const uint8_t* p = &px[(static_cast<size_t>(100) * w + 85) * 4];
    EXPECT_GT(p[0], 250);
    EXPECT_LT(p[1], 5);
    Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace lp

// Generated art and sound are made when first shown or played, not when loaded: a headless
// game paints and synthesizes nothing, and what is made late is what was made before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MeshRenderer.h"
#include "core/SpriteRenderer.h"
#include "core/Input.h"
#include "core/Resources.h"
#include "helpers/HudTestEnv.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/GameArt.h"
#include "scenes/art/PanelArt.h"
#include "scenes/art/TerrainArt.h"
#include "scenes/audio/MusicComposer.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {
namespace {

class LazyArt : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameArt(); }
    void TearDown() override { Resources::UnloadUnusedAssets(); }
};

TEST_F(LazyArt, LoadedPicturesWaitUntilTheyAreShown) {
    std::vector<TexturePtr> loaded;
    for (int c = 0; c < 6; ++c)
        for (const std::string& path : {ArtPaths::BallMaterial(c), ArtPaths::CannonBallMaterial(c)})
            for (const TexturePtr& f : Resources::LoadMaterial(path)->rollFrames)
                loaded.push_back(f);
    TexturePtr bg = Resources::LoadTexture(ArtPaths::LevelBackground(30));
    ASSERT_TRUE(bg);
    const auto [w, h] = BackgroundArt::SizeForScreen(Screen::width(), Screen::height());
    EXPECT_EQ(bg->width(), w);  // its size is known before it is painted
    EXPECT_EQ(bg->height(), h);
    loaded.push_back(bg);
    for (const char* path : {ArtPaths::kShootBomb, ArtPaths::kCannon, ArtPaths::kParticleSmoke})
        loaded.push_back(Resources::LoadSprite(path)->texture);
    loaded.push_back(Resources::LoadSprite(ArtPaths::BallTail(2))->texture);
    loaded.push_back(Resources::LoadSprite(ArtPaths::Digit(7))->texture);
    loaded.push_back(Resources::LoadSprite(ArtPaths::MapPage(1))->texture);
    for (const TexturePtr& t : loaded) {
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->painted()) << t->name;
    }
}

TEST_F(LazyArt, ALateBackgroundIsTheOneMadeAtOnce) {
    TexturePtr late = Resources::LoadTexture(ArtPaths::LevelBackground(17));
    TexturePtr now = BackgroundArt::Make(17);
    ASSERT_TRUE(late && now);
    EXPECT_EQ(late->name, now->name);
    EXPECT_EQ(late->smooth, now->smooth);
    EXPECT_TRUE(late->pixels() == now->pixels());
}

// The loading paints the lobby's big pictures a step per frame: step by step they come out
// as they do painted at once, and their last step (the map page's rounded frame, the lobby's
// clouds) is among the steps they count.
TEST_F(LazyArt, APicturePaintedInStepsIsThePicturePaintedAtOnce) {
    using Check = bool (*)(const Texture&);
    const Check cloud = [](const Texture& t) { return t.GetPixel(40, 60).r > 0.8f; };
    const Check cornerCut = [](const Texture& t) { return t.GetPixel(0, 0).a == 0; };
    struct Case {
        std::string what;
        SpritePtr (*make)();
        int steps;
        Check lastStepPainted;
    };
    const Case cases[] = {
        {"lobby", PanelArt::LobbyBackground, PanelArt::kLobbyBackgroundSteps, cloud},
        {"map 0", [] { return PanelArt::MapPage(0); }, PanelArt::kMapPageSteps, cornerCut},
        {"map 1", [] { return PanelArt::MapPage(1); }, PanelArt::kMapPageSteps, cornerCut},
        {"map 2", [] { return PanelArt::MapPage(2); }, PanelArt::kMapPageSteps, cornerCut},
        {"map 3", [] { return PanelArt::MapPage(3); }, PanelArt::kMapPageSteps, cornerCut},
        {"map 4", [] { return PanelArt::MapPage(4); }, PanelArt::kMapPageSteps, cornerCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturePtr stepped = c.make()->texture, whole = c.make()->texture;
        for (int i = 1; i < c.steps; ++i) EXPECT_FALSE(stepped->PaintStep()) << "step " << i;
        EXPECT_TRUE(stepped->PaintStep());
        EXPECT_TRUE(stepped->pixels() == whole->pixels());
        EXPECT_TRUE(c.lastStepPainted(*whole));
    }
}

// Each pixel of a ground is the same whichever rows are painted with it, so a big picture
// may paint its ground in bands.
TEST_F(LazyArt, AGroundPaintedInBandsIsTheGroundPaintedAtOnce) {
    for (int theme = 0; theme < TerrainArt::kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        Texture whole(61, 47), banded(61, 47);
        TerrainArt::PaintGround(theme, whole, 20, 7);
        for (TerrainArt::Rows rows : {TerrainArt::Rows{0, 16}, {16, 17}, {17, 40}, {40, 99}})
            TerrainArt::PaintGround(theme, banded, 20, 7, rows);
        EXPECT_TRUE(banded.pixels() == whole.pixels());
    }
}

TEST_F(LazyArt, SoundsAreSynthesizedOnTheirFirstPlay) {
    AudioClipPtr music = Resources::LoadAudio(SoundPaths::kGameMusic);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->samples.empty());
    RecordingAudioBackend recorder;  // headless: plays names, never samples
    recorder.Play(*music, 1, true);
    EXPECT_TRUE(music->samples.empty());

    const std::vector<int16_t> expected = MusicComposer::GameLoop()->samples;
    EXPECT_EQ(music->Prepare(), expected);
    EXPECT_EQ(music->Prepare().size(), expected.size());  // made once
    EXPECT_EQ(music->channels, 2);
    EXPECT_NEAR(music->lengthSeconds(), expected.size() / 2 / 22050.0f, 1e-4f);
    EXPECT_EQ(music->name, SoundPaths::kGameMusic);
}

class HeadlessLevel : public test::HudTest {};

// The whole scene, its HUD and a few seconds of play: the world's pictures and the sounds
// are loaded but nothing is drawn or heard, so nothing is painted or synthesized.
TEST_F(HeadlessLevel, PaintsNoWorldArtAndSynthesizesNoSound) {
    LoadPlaying(1);
    Run(3);
    int textures = 0;
    auto expectUnpainted = [&](const Texture* t, const std::string& owner) {
        if (!t) return;
        ++textures;
        EXPECT_FALSE(t->painted()) << owner << ": " << t->name;
    };
    for (GameObject* root : Engine::Ins().Roots()) {
        std::vector<Renderer*> renderers;
        root->GetComponentsInChildren(renderers, true);
        for (Renderer* r : renderers) {
            const std::string owner = r->gameObject->name;
            if (auto* s = dynamic_cast<SpriteRenderer*>(r); s && s->sprite)
                expectUnpainted(s->sprite->texture.get(), owner);
            if (!r->material) continue;
            expectUnpainted(r->material->mainTexture.get(), owner);
            for (const TexturePtr& f : r->material->rollFrames) expectUnpainted(f.get(), owner);
        }
    }
    EXPECT_GT(textures, 50);  // the balls, the background, the cannon at least
    for (const char* path : {SoundPaths::kGameMusic, SoundPaths::kShoot, SoundPaths::kGameStart})
        EXPECT_TRUE(Resources::LoadAudio(path)->samples.empty()) << path;
}

}  // namespace
}  // namespace lp

// Every generated asset resolves by its path to the right kind of thing, of a sensible size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Input.h"
#include "core/Resources.h"
#include "helpers/ArtCatalogue.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/GameArt.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {
namespace {

// Registers the game's art before each test, then loads materials, sprites, textures and sound
// clips through Resources by path. The tests mostly gather their paths into a list first and run
// one set of checks over it, printing the path or number so that a failure names its asset.
// Pointers are asserted before they are followed, because a path that does not resolve comes back
// empty.
class ArtResources : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameArt(); }
    // Runs after the test body has returned, so the test's own pointers are gone and no longer
    // keep assets in use.
    void TearDown() override { Resources::UnloadUnusedAssets(); }
};

// A failed ASSERT returns from this helper only, so the caller's loop still goes on to the next
// path.
void ExpectBallMaterial(const std::string& path) {
    MaterialPtr m = Resources::LoadMaterial(path);
    ASSERT_TRUE(m) << path;
    // Must stop here on a wrong count, as the first frame is read without a further check below.
    ASSERT_EQ(m->rollFrames.size(), static_cast<size_t>(BallArt::kFrameCount)) << path;
    for (const TexturePtr& f : m->rollFrames) {
        ASSERT_TRUE(f) << path;
        EXPECT_EQ(f->width(), BallArt::kFramePixels) << path;
        EXPECT_EQ(f->height(), BallArt::kFramePixels) << path;
    }
    // a round ball: opaque in the middle, clear in the corners
    const Texture& f = *m->rollFrames[0];
    // Exact comparisons: the centre pixel must be fully opaque and the corner pixel fully clear,
    // with no soft edge reaching either.
    EXPECT_EQ(f.GetPixel(f.width() / 2, f.height() / 2).a, 1.0f) << path;
    EXPECT_EQ(f.GetPixel(0, 0).a, 0.0f) << path;
}

TEST_F(ArtResources, BallMaterialsHaveOneTurnOfFrames) {
    std::vector<std::string> paths;
    // Colours 0 to 5, each in its track look and its cannon look, give twelve paths.
    for (int c = 0; c < 6; ++c) {
        paths.push_back(ArtPaths::BallMaterial(c));
        paths.push_back(ArtPaths::CannonBallMaterial(c));
    }
    // Looks without a colour number are asked for by name. With the cannon's "colours" below, the
    // list comes to fifteen paths.
    for (const char* k : {"colours", "bomb"}) paths.push_back(ArtPaths::BallMaterial(k));
    paths.push_back(ArtPaths::CannonBallMaterial("colours"));
    for (const std::string& p : paths) ExpectBallMaterial(p);
}

TEST_F(ArtResources, SpecialBallIconsAndTheirMaterialsShareOnePicture) {
    for (const SpecialBall& kind : SpecialBalls::All()) {
        const int type = static_cast<int>(kind.type);
        SpritePtr icon = Resources::LoadSprite(ArtPaths::BallPropSprite(type));
        ASSERT_TRUE(icon && icon->texture) << type;
        EXPECT_NEAR(icon->worldSize().x, BallArt::kIconWorldSize, 1e-3f) << type;
        // Starts at -1, so each kind is checked with seven materials, not six.
        for (int c = -1; c < 6; ++c) {
            MaterialPtr m = Resources::LoadMaterial(ArtPaths::BallPropMaterial(c, type));
            ASSERT_TRUE(m) << c << "_" << type;
            // Compares the pointers, not the pixels: a second copy of the same picture would fail.
            EXPECT_EQ(m->mainTexture, icon->texture) << c << "_" << type;
        }
    }
    EXPECT_EQ(ArtPaths::BallPropSprite(0), "");  // plain balls have none
}

TEST_F(ArtResources, EverySpriteResolves) {
    for (const std::string& p : test::EveryPlainSprite()) {
        SpritePtr s = Resources::LoadSprite(p);
        ASSERT_TRUE(s && s->texture) << p;
        EXPECT_GT(s->pixelsPerUnit, 0) << p;
        EXPECT_GE(s->texture->width(), 8) << p;
        // Plain sprites must have no nine-slice borders; the sliced ones have their own test
        // below.
        EXPECT_FALSE(s->sliced()) << p;
        // something is drawn
        float alpha = 0;
        const auto& px = s->texture->pixels();
        // Each pixel is four values with alpha last, so alpha sits at index 3, 7, 11 and so on. A
        // sum above zero means that at least one pixel is visible.
        for (size_t i = 3; i < px.size(); i += 4) alpha += px[i];
        EXPECT_GT(alpha, 0) << p;
    }
}

TEST_F(ArtResources, FramesAndButtonsAreNineSliced) {
    for (const char* n : ArtPaths::kUiSliced) {
        SpritePtr s = Resources::LoadSprite(ArtPaths::Ui(n));
        ASSERT_TRUE(s && s->texture) << n;
        // Stops before the border sums, which mean nothing for a sprite without slices.
        ASSERT_TRUE(s->sliced()) << n;
        // the borders leave a stretchable middle
        EXPECT_LT(s->borderL + s->borderR, s->rect.w) << n;
        // Strictly less: borders of 24 and 24 on a sprite 48 high would leave no row to stretch,
        // and fail.
        EXPECT_LT(s->borderT + s->borderB, s->rect.h) << n;
    }
}

TEST_F(ArtResources, ParticleMaterialsCarryTheirPictures) {
    std::vector<std::string> paths = {ArtPaths::kGlowMaterial,   ArtPaths::kSparkMaterial,
                                      ArtPaths::kRingMaterial,   ArtPaths::kSmokeMaterial,
                                      ArtPaths::kRibbonMaterial, ArtPaths::kFireMaterial};
    // Six named materials plus one burst for each of the six colours make twelve.
    for (int c = 0; c < 6; ++c) paths.push_back(ArtPaths::BurstMaterial(c));
    for (const std::string& p : paths) {
        MaterialPtr m = Resources::LoadMaterial(p);
        ASSERT_TRUE(m && m->mainTexture) << p;
    }
}

TEST_F(ArtResources, LevelBackgroundsAndRewardIconsAreTextures) {
    // Both ends of the range, 1 and 75, and two neighbours from inside it; 76, just past the end,
    // must give nothing.
    for (int level : {1, 15, 16, 75}) {
        TexturePtr t = Resources::LoadTexture(ArtPaths::LevelBackground(level));
        ASSERT_TRUE(t) << level;
        // The expected size is worked out from the current screen, so the test holds whatever
        // screen size was set before it.
        const auto [w, h] = BackgroundArt::SizeForScreen(Screen::width(), Screen::height());
        EXPECT_EQ(t->width(), w) << "painted for the screen";
        EXPECT_EQ(t->height(), h);
    }
    EXPECT_FALSE(Resources::LoadTexture(ArtPaths::LevelBackground(76)));
    for (const char* p : {ArtPaths::kRewardVideo, ArtPaths::kRewardShare,
                          ArtPaths::kRewardVideoAgain, ArtPaths::kRewardShareAgain})
        EXPECT_TRUE(Resources::LoadTexture(p)) << p;
}

TEST_F(ArtResources, EverySoundResolves) {
    std::vector<std::string> paths = {
        SoundPaths::kButton,     SoundPaths::kWin,       SoundPaths::kLose,
        SoundPaths::kCoin,       SoundPaths::kStar,      SoundPaths::kGameStart,
        SoundPaths::kShoot,      SoundPaths::kSwap,      SoundPaths::kHit,
        SoundPaths::kPop,        SoundPaths::kCombo,     SoundPaths::kChain,
        SoundPaths::kMeteor,     SoundPaths::kSkillBack, SoundPaths::kHourglass,
        SoundPaths::kWarning,    SoundPaths::kRibbon,    SoundPaths::kScore100,
        SoundPaths::kLobbyMusic, SoundPaths::kGameMusic};
    for (const SpecialBall& kind : SpecialBalls::All()) paths.push_back(kind.sound);
    // Pop steps count from 1, and kPopSteps itself is included.
    for (int i = 1; i <= SoundPaths::kPopSteps; ++i) paths.push_back(SoundPaths::Pop(i));
    for (const std::string& p : paths) {
        AudioClipPtr clip = Resources::LoadAudio(p);
        ASSERT_TRUE(clip) << p;
        // The clip has to carry the very path it was loaded by as its name.
        EXPECT_EQ(clip->name, p);
        EXPECT_EQ(clip->sampleRate, 22050) << p;
    }
}

}  // namespace
}  // namespace lp

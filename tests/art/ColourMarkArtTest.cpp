// Colour-blind play: with marks on, every ball colour carries its own shape in play and in the
// cannon, and switching the setting changes the next pictures made (not only the first ones).
#include <gtest/gtest.h>

#include <vector>

#include "core/MemoryKeyValueStore.h"
#include "core/Resources.h"
#include "core/Sprite.h"
#include "foundation/PlayerKey.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/ColourMarkArt.h"

namespace lp {
namespace {

/// The near-white pixels of a ball picture's middle: where a mark is drawn.
std::vector<bool> WhiteMask(const Texture& t) {
    std::vector<bool> mask;
    // The mask covers the middle square, half the picture's width on each side: a picture 128 wide
    // gives 64 x 64 flags.
    const int c = t.width() / 2, r = t.width() / 4;
    for (int y = c - r; y < c + r; ++y)
        for (int x = c - r; x < c + r; ++x) {
            Color p = t.GetPixel(x, y);
            // All three channels must be high, so strongly coloured or mid-gray parts of the ball
            // do not count.
            mask.push_back(p.r > 0.93f && p.g > 0.93f && p.b > 0.93f);
        }
    return mask;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    // Each unequal pair adds 1. Both masks must be of the same length, which holds for pictures of
    // the same width.
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Marks are a shared switch that outlives a test, so each test ends by turning them off for
// whatever runs next.
class ColourMarkArtTest : public ::testing::Test {
protected:
    void SetUp() override { BallArt::Register(); }
    void TearDown() override { ColourMarkArt::Apply(false); }

    // The material pointer is a temporary, so the reference relies on Resources still holding the
    // picture. Take the mask from it before the next Apply, which remakes the pictures.
    static const Texture& Picture(const std::string& material) {
        return *Resources::LoadMaterial(material)->mainTexture;
    }
};

TEST_F(ColourMarkArtTest, EveryColourHasItsOwnShapeOnTheTrackAndInTheCannon) {
    ColourMarkArt::Apply(true);
    for (bool cannon : {false, true}) {
        std::vector<std::vector<bool>> marks;
        for (int c = 0; c < 6; ++c) {
            const Texture& t =
                Picture(cannon ? ArtPaths::CannonBallMaterial(c) : ArtPaths::BallMaterial(c));
            marks.push_back(WhiteMask(t));
        }
        // Compares each of the 15 pairs once, within one look only; track and cannon pictures are
        // not compared with each other.
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                EXPECT_GT(Differing(marks[a], marks[b]), 150)
                    << "colours " << a << " and " << b << (cannon ? " in the cannon" : "")
                    << " carry the same mark";
    }
}

TEST_F(ColourMarkArtTest, SwitchingTheSettingRemakesTheBallPictures) {
    ColourMarkArt::Apply(false);
    // The mask is a copy, so it survives the remaking of the picture it came from.
    const std::vector<bool> plain = WhiteMask(Picture(ArtPaths::BallMaterial(2)));
    ColourMarkArt::Apply(true);
    const std::vector<bool> marked = WhiteMask(Picture(ArtPaths::BallMaterial(2)));
    EXPECT_GT(Differing(plain, marked), 150);
    ColourMarkArt::Apply(false);
    // Switching off must bring the plain picture back exactly in the masked area, not just
    // closely.
    EXPECT_EQ(Differing(plain, WhiteMask(Picture(ArtPaths::BallMaterial(2)))), 0);
}

TEST_F(ColourMarkArtTest, TheStoredSettingTurnsMarksOn) {
    // A new, empty store makes sure the first check sees the default and not a value stored
    // earlier.
    KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    EXPECT_FALSE(ColourMarkArt::Wanted());
    KeyValueStore::Ins().SetInt(kColourMarksKey, 1);
    EXPECT_TRUE(ColourMarkArt::Wanted());
    // Swaps in another empty store so the setting written above does not reach later tests.
    KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
}

}  // namespace
}  // namespace lp

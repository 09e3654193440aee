// Writes contact sheets of the generated art for people to look at. Runs only when
// LONGPO_ART_SHEET_DIR names a folder (e.g. docs/):
//   LONGPO_ART_SHEET_DIR=docs build/tests/longpo_tests --gtest_filter='ArtSheet.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Resources.h"
#include "helpers/ArtCatalogue.h"
#include "helpers/PngWriter.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/GameArt.h"

namespace lp {
namespace {

// Writes the registered art to PNG files in the folder that SheetDir reads from the environment.
// Without the variable SheetDir gives null, and both tests skip before they load anything. One
// test gathers balls, icons and interface pictures on a single sheet; the other writes each chosen
// level background to a file of its own.
const char* SheetDir() {
    return std::getenv("LONGPO_ART_SHEET_DIR");
}

TEST(ArtSheet, WritesBallsIconsAndInterface) {
    // Returns from the test when there is no folder. This has to come first, since a std::string
    // cannot be built from the null that SheetDir gives.
    if (!SheetDir()) GTEST_SKIP() << "set LONGPO_ART_SHEET_DIR to write the sheets";
    RegisterGameArt();
    // These three lists hold on to every loaded asset until the test ends, so the textures handed
    // to the sheet are still alive when it is composed.
    std::vector<MaterialPtr> materials;
    std::vector<SpritePtr> sprites;
    std::vector<TexturePtr> textures;
    testing::ContactSheet sheet(16, 112);
    // A failed ASSERT leaves only the lambda: the test is marked as failed, but the sheet goes on
    // with the next picture.
    auto addMaterial = [&](const std::string& path, int frames) {
        auto m = Resources::LoadMaterial(path);
        ASSERT_TRUE(m) << path;
        materials.push_back(m);
        // Picks frames evenly over the turn: asking for 4 of 16 takes 0, 4, 8 and 12, and asking
        // for 1 takes frame 0. Multiplying before dividing keeps the spacing when the numbers do
        // not divide evenly.
        for (int i = 0; i < frames && i < static_cast<int>(m->rollFrames.size()); ++i)
            sheet.Add(*m->rollFrames[i * m->rollFrames.size() / frames]);
    };
    auto addSprite = [&](const std::string& path) {
        auto s = Resources::LoadSprite(path);
        ASSERT_TRUE(s) << path;
        sprites.push_back(s);
        sheet.Add(*s->texture);
    };
    // one turn of a ball, then the first frame of every ball look
    addMaterial(ArtPaths::BallMaterial(0), 16);
    for (int c = 0; c < 6; ++c) addMaterial(ArtPaths::BallMaterial(c), 1);
    for (int c = 0; c < 6; ++c) addMaterial(ArtPaths::CannonBallMaterial(c), 1);
    addMaterial(ArtPaths::CannonBallMaterial("colours"), 1);
    addMaterial(ArtPaths::BallMaterial("colours"), 1);
    addMaterial(ArtPaths::BallMaterial("bomb"), 1);
    for (const SpecialBall& kind : SpecialBalls::All()) addSprite(kind.icon);
    for (const std::string& p : test::EveryPlainSprite()) addSprite(p);
    for (const char* p : {ArtPaths::kRewardVideo, ArtPaths::kRewardShare,
                          ArtPaths::kRewardVideoAgain, ArtPaths::kRewardShareAgain}) {
        textures.push_back(Resources::LoadTexture(p));
        // In the test body itself, so a missing reward picture ends the test and no sheet is
        // written.
        ASSERT_TRUE(textures.back()) << p;
        sheet.Add(*textures.back());
    }
    for (const char* n : ArtPaths::kUiSliced) addSprite(ArtPaths::Ui(n));
    Texture composed = sheet.Compose(Color::Rgb(70, 80, 90));
    EXPECT_TRUE(testing::WritePng(composed, std::string(SheetDir()) + "/art-sheet.png"));
}

TEST(ArtSheet, WritesLevelBackgrounds) {
    if (!SheetDir()) GTEST_SKIP() << "set LONGPO_ART_SHEET_DIR to write the sheets";
    RegisterGameArt();
    // The levels are fifteen apart, and the number goes into the file name, as in
    // art-background-16.png.
    for (int level : {1, 16, 31, 46, 61}) {
        auto tex = Resources::LoadTexture(ArtPaths::LevelBackground(level));
        ASSERT_TRUE(tex);
        EXPECT_TRUE(testing::WritePng(
            *tex, std::string(SheetDir()) + "/art-background-" + std::to_string(level) + ".png"));
    }
}

}  // namespace
}  // namespace lp

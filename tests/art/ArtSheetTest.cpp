// Writes contact sheets of the generated art for people to look at. Runs only when
// LONGPO_ART_SHEET_DIR names a folder (e.g. docs/):
//   LONGPO_ART_SHEET_DIR=docs build/tests/longpo_tests --gtest_filter='ArtSheet.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Resources.h"
#include "helpers/PngWriter.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/GameArt.h"

namespace lp {
namespace {

const char* SheetDir() {
    return std::getenv("LONGPO_ART_SHEET_DIR");
}

TEST(ArtSheet, WritesBallsIconsAndInterface) {
    if (!SheetDir()) GTEST_SKIP() << "set LONGPO_ART_SHEET_DIR to write the sheets";
    RegisterGameArt();
    std::vector<MaterialPtr> keep;
    testing::ContactSheet balls(16, 96);
    auto addMaterial = [&](const std::string& path) {
        auto m = Resources::LoadMaterial(path);
        ASSERT_TRUE(m) << path;
        keep.push_back(m);
        for (auto& f : m->rollFrames) balls.Add(*f);
    };
    for (int c = 0; c < 6; ++c) addMaterial(ArtPaths::BallMaterial(c));
    for (int c = 0; c < 6; ++c) addMaterial(ArtPaths::CannonBallMaterial(c));
    addMaterial(ArtPaths::CannonBallMaterial("colours"));
    addMaterial(ArtPaths::BallMaterial("bomb"));
    std::vector<SpritePtr> sprites;
    for (int t : ArtPaths::kIconTypes)
        sprites.push_back(Resources::LoadSprite(ArtPaths::BallPropSprite(t)));
    for (int c = -1; c < 6; ++c) sprites.push_back(Resources::LoadSprite(ArtPaths::BallTail(c)));
    for (auto& s : sprites) {
        ASSERT_TRUE(s);
        balls.Add(*s->texture);
    }
    Texture sheet = balls.Compose(Color::Rgb(70, 80, 90));
    EXPECT_TRUE(testing::WritePng(sheet, std::string(SheetDir()) + "/art-balls.png"));
}

TEST(ArtSheet, WritesLevelBackgrounds) {
    if (!SheetDir()) GTEST_SKIP() << "set LONGPO_ART_SHEET_DIR to write the sheets";
    RegisterGameArt();
    for (int level : {1, 16, 31, 46, 61}) {
        auto tex = Resources::LoadTexture(ArtPaths::LevelBackground(level));
        ASSERT_TRUE(tex);
        EXPECT_TRUE(testing::WritePng(
            *tex, std::string(SheetDir()) + "/art-background-" + std::to_string(level) + ".png"));
    }
}

}  // namespace
}  // namespace lp

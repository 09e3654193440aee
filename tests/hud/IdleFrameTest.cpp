// What a window costs when nothing moves: the same picture is not drawn again (a paused game
// under its pause panel, the board frozen behind it), anything that changes is, and going to
// the background pauses a running game as a phone's suspend does.
#include "core/ParticleSystem.h"
#include "core/RepeatFrameFilter.h"
#include "core/Texture.h"
#include "helpers/HudTestEnv.h"
#include "helpers/RecordingRenderBackend.h"

namespace lp::test {
namespace {

class IdleFrameTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine->SetRenderBackend(&filter);
    }
    void TearDown() override {
        engine->SetRenderBackend(nullptr);
        HudTest::TearDown();
    }
    /// Frames that reached the screen over `seconds`.
    long Presented(float seconds) {
        const long before = screen.framesEnded;
        Run(seconds);
        return screen.framesEnded - before;
    }

    RecordingRenderBackend screen;
    RepeatFrameFilter filter{screen};
};

TEST_F(IdleFrameTest, APausedGameIsDrawnOnceAndAPlayingOneEveryFrame) {
    LoadPlaying(1);
    EXPECT_GE(Presented(1), 59) << "the chain rolls: every frame is new";
    Run(2.1f);
    Ui()->PauseGame(nullptr);
    Run(0.5f);  // the panel slides in
    ASSERT_NE(Ui()->pauseObj, nullptr);
    EXPECT_TRUE(ParticleSystem::allFrozen()) << "the board's dust holds still behind the panel";
    EXPECT_EQ(Presented(2), 0) << "nothing moves under the pause panel";
    filter.ForceNextFrame();
    EXPECT_EQ(Presented(0.2f), 1) << "a window that lost its picture is drawn again, once";
    Ui()->GoOnGame(nullptr);
    EXPECT_FALSE(ParticleSystem::allFrozen());
    EXPECT_GE(Presented(1), 59);
}

TEST_F(IdleFrameTest, AChangedTextureIsDrawnAgainThoughNothingElseMoved) {
    Texture texture(4, 4);
    auto frame = [&] {
        filter.BeginFrame(Color::Black());
        filter.DrawTriangles(&texture, {{0, 0, 0, 0, Color::White()}}, {0, 0, 0}, BlendMode::Alpha);
        TextDraw text;
        text.text = "分数";
        filter.DrawText(text);
        filter.EndFrame();
        return filter.lastFramePresented();
    };
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    texture.pixels()[0] = 7;
    texture.Touch();
    EXPECT_TRUE(frame()) << "same triangles, new pixels";
    EXPECT_FALSE(frame());
    ASSERT_EQ(screen.triangles.size(), 1u) << "the screen got the frame as drawn";
    ASSERT_EQ(screen.texts.size(), 1u);
    EXPECT_EQ(screen.texts[0].text.text, "分数");
}

TEST_F(IdleFrameTest, GoingToTheBackgroundPausesARunningGameAndComingBackKeepsThePanel) {
    LoadPlaying(1);
    engine->ApplicationPause(true);  // at once: the pause button's first seconds do not count
    EXPECT_EQ(Gm()->gameState(), GameState::Stop);
    ASSERT_NE(Ui()->pauseObj, nullptr);
    engine->ApplicationPause(false);
    Run(0.5f);
    EXPECT_EQ(Gm()->gameState(), GameState::Stop) << "the player goes on from the panel";
    Ui()->GoOnGame(nullptr);
    GameOver();
    engine->ApplicationPause(true);
    EXPECT_EQ(Ui()->pauseObj, nullptr) << "a run that is over is not paused";
    EXPECT_EQ(Ui()->openedPanel, "revive");
}

}  // namespace
}  // namespace lp::test

// A window dragged down to a single pixel (a resizable desktop window can get that small): the
// lobby and a level go on playing and drawing at that size, nothing in the layout turns into
// infinities or not-a-numbers, and everything lays out as before once the window grows back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/SceneManager.h"
#include "foundation/CommandMethod.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "game/GameManager.h"
#include "platform/SdlPlatform.h"
#include "scenes/FreshWorld.h"
#include "scenes/GameLaunch.h"
#include "scenes/LobbyScene.h"

namespace lp {
namespace {

class OnePixelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::SetConsoleLevel(LogLevel::Error);
        SdlPlatform::Options o;
        o.audio = false;
        platform_ = std::make_unique<SdlPlatform>(o);
        ASSERT_TRUE(platform_->ok());
        // The window asks for a minimum size, but not every window manager keeps to it.
        SDL_SetWindowMinimumSize(platform_->render()->window(), 1, 1);
        FreshWorld::Settings settings;
        settings.resources = std::string(LONGPO_SOURCE_DIR) + "/resources";
        settings.seed = 7;
        world_ = std::make_unique<FreshWorld>(std::move(settings));
        world_->engine().SetRenderBackend(platform_->render());
    }
    void TearDown() override {
        world_.reset();
        platform_.reset();
        Screen::SetSize(540, 960);
        Log::SetConsoleLevel(LogLevel::Info);
    }
    /// Resizes the window as a player's drag would, event included.
    void ResizeWindow(int w, int h) {
        SDL_SetWindowSize(platform_->render()->window(), w, h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        platform_->HandleEvent(e);
    }
    /// Every canvas and the main camera map to finite pixels.
    static void ExpectFiniteLayout(const char* when) {
        for (Canvas* canvas : Canvas::SortedCanvases()) {
            EXPECT_TRUE(std::isfinite(canvas->scaleFactor())) << when;
            EXPECT_TRUE(std::isfinite(canvas->size().x) && std::isfinite(canvas->size().y)) << when;
        }
        if (Camera* camera = Camera::main()) {
            const Vec2 p = camera->WorldToScreenPoint({1, 1, 0});
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << when;
        }
    }

    AutoPlayRecord record_;  ///< outlives the world whose autoplayer writes it
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<FreshWorld> world_;
};

TEST_F(OnePixelWindow, TheLobbyAndALevelPlayAndDrawOnAndLayOutAgainWhenItGrowsBack) {
    ResizeWindow(1, 1);
    ASSERT_EQ(Screen::width(), 1);
    ASSERT_EQ(Screen::height(), 1);
    EXPECT_EQ(CommandMethod::GetIphoneDevice(), 0) << "a square pixel is a standard screen";

    world_->engine().scenes().LoadSceneNow(kLobbySceneName);
    world_->Run(60);
    ExpectFiniteLayout("lobby at 1x1");

    Log::StartCapture();
    ASSERT_TRUE(LaunchGame("level", 1));
    world_->engine().Tick(0);
    AutoPlayer::Attach(&record_);
    world_->Run(600);
    ExpectFiniteLayout("level at 1x1");
    ASSERT_NE(GameManager::Ins(), nullptr);
    EXPECT_FALSE(record_.finished) << "ten seconds of level 1 end nothing";

    const int shotsWhileTiny = record_.shots;
    ResizeWindow(540, 960);
    for (int i = 0; i < 1200 && record_.shots == shotsWhileTiny; ++i) world_->Run(1);
    ExpectFiniteLayout("level back at 540x960");
    EXPECT_GT(record_.shots, shotsWhileTiny) << "the level plays on once the window grows back";
    for (const Log::Line& line : Log::Captured())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    Log::StopCapture();
}

}  // namespace
}  // namespace lp

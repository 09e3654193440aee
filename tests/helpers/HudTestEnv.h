#pragma once
// The game scene headless with its HUD, panels and platform bridges, driven as a player
// would: widgets are clicked by path through the automation driver (a covered widget fails
// the click), the host's video and login answers come from the automation commands. Each test
// gets a fresh desktop host, mini-game platform and recording app services; sounds are
// generated and played into a backend that knows which voices are still playing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/AppServices.h"
#include "core/AudioBackend.h"
#include "core/Canvas.h"
#include "core/Clock.h"
#include "core/GameObject.h"
#include "core/RecordingAppServices.h"
#include "core/RectTransform.h"
#include "core/Text.h"
#include "foundation/PlayerAssets.h"
#include "helpers/GameSceneTestEnv.h"
#include "scenes/art/GameArt.h"
#include "services/AnalyticsSdk.h"
#include "services/AndroidHost.h"
#include "services/DesktopHostActivity.h"
#include "services/MiniGamePlatform.h"

namespace lp::test {

/// Plays nothing, but knows which voices were started and not stopped.
class VoiceAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip&, float, bool) override {
        playing_.insert(++last_);
        return last_;
    }
    void Stop(int voice) override { playing_.erase(voice); }
    bool IsPlaying(int voice) override { return playing_.count(voice) > 0; }
    void SetVolume(int, float) override {}
    /// How many voices were started so far.
    int started() const { return last_; }

private:
    std::set<int> playing_;
    int last_ = 0;
};

class HudTest : public GameSceneTest {
public:
    static constexpr const char* kPop = "GameCanvas/PopPanelParent/";
    static constexpr const char* kPause = "GameCanvas/PopPanelParent/PausePanel/Body/";
    static constexpr const char* kResult = "GameCanvas/PopPanelParent/GameOverPanel/Body/";
    static constexpr const char* kEnd = "GameCanvas/PopPanelParent/GameEndPanel/Parent/";
    static constexpr const char* kStopBtn = "GameCanvas/TopBar/StopBtn";

protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterGameArt();
        engine->SetAudioBackend(&audio);
        auto services = std::make_unique<RecordingAppServices>();
        appServices = services.get();
        AppServices::Install(std::move(services));
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        MiniGamePlatform::Reset();
        AnalyticsSdk::SetEventLogPath("");
        AnalyticsSdk::Reset();
        driver.stepFrame = [this](float dt) { engine->Tick(dt); };
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        AppServices::Install(std::make_unique<RecordingAppServices>());
        AndroidHost::Install(std::make_unique<DesktopHostActivity>());
        MiniGamePlatform::Reset();
        Clock::UseSystem();
    }

    /// Whether the widget at `path` lies wholly on its canvas (so on the screen): "" when it
    /// does, else how far it reaches out, for the failure message.
    static std::string OffCanvas(const std::string& path) {
        GameObject* go = Find(path);
        Canvas* canvas = go ? Canvas::Of(&go->transform) : nullptr;
        RectTransform* rt = go ? go->transform.rect() : nullptr;
        if (!canvas || !rt) return "no widget at " + path;
        const Rect l = rt->localRect();
        const Vec2 half = canvas->size() * 0.5f;
        std::string out;
        for (Vec3 corner : {Vec3{l.x, l.y, 0}, Vec3{l.x + l.w, l.y + l.h, 0}}) {
            const Vec3 c =
                canvas->transform->InverseTransformPoint(go->transform.TransformPoint(corner));
            if (std::abs(c.x) > half.x + 0.5f || std::abs(c.y) > half.y + 0.5f)
                out += path + " reaches (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
                       ") on a canvas of " + std::to_string(half.x * 2) + " x " +
                       std::to_string(half.y * 2) + "; ";
        }
        return out;
    }
    /// Takes the run's lives; the end panel slides in.
    void GameOver() {
        while (Gm()->m_LifeValue > 0) Gm()->ReducedHealth();
        Run(0.3f);
    }

    VoiceAudioBackend audio;  // outlives the engine (reset in TearDown)
    RecordingAppServices* appServices = nullptr;
};

}  // namespace lp::test

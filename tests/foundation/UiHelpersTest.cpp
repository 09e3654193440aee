// Panel slide animations, interface sounds, the pointer listener and the two tiny components.
#include <gtest/gtest.h>

#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "foundation/DontDestroy.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/PoolManager.h"
#include "foundation/SelfDestroying.h"
#include "foundation/SoundManager.h"
#include "helpers/FoundationTestEnv.h"

namespace lp {
namespace {

class UiHelpers : public test::FoundationTest {
protected:
    void TearDown() override { FoundationTest::TearDown(); }
    // Turns seconds into whole ticks of 1/60 s. The added half rounds to the nearest count: 0.1 s
    // gives 6 ticks, and 0.12 s gives 7.2, so 7.
    void RunSeconds(float seconds) { engine.Run(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }

    // Members are destroyed in reverse order of declaration, so moving this below the engine would
    // break that lifetime.
    RecordingAudioBackend audio;  // outlives the engine, which stops sources into it
    Engine engine;
};

TEST_F(UiHelpers, PanelsSlideInAndSlideOutIntoThePool) {
    // The closing animations get no pool argument, yet they return their objects to this one, so
    // it is created before they run.
    PoolManager* pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    GameObject* panel = GameObject::Create("Panel");
    panel->transform.localPosition = {50, 0, 0};  // the start is local, the end is world
    GameObject* body = GameObject::Create("Body", &panel->transform);

    // The distance is negated for the start: 1000 puts the body at local x -1000, which is world x
    // -950 under a panel at 50. It stops at world 0, local -50; an end taken as local would leave
    // it at world 50.
    CommandMethod::OpenPanelAni(&body->transform, 1000, 0);
    EXPECT_EQ(body->transform.localPosition, Vec3(-1000, 0, 0));
    RunSeconds(0.1f);
    EXPECT_LT(body->transform.position().x, -1.0f);  // still on its way
    // Together with the 6 ticks before, these 7 make 13, about 0.217 s, just past the animation's
    // end.
    RunSeconds(0.12f);                               // done within 0.2 s
    EXPECT_NEAR(body->transform.position().x, 0.0f, 1e-3);

    // The body is what slides, but the panel is what goes to the pool, and only once the slide has
    // finished. Halfway through it must still be active, or it would vanish in mid-movement.
    CommandMethod::ClosePanelAni(&body->transform, panel);
    RunSeconds(0.1f);
    EXPECT_TRUE(panel->activeSelf());
    RunSeconds(0.12f);
    EXPECT_NEAR(body->transform.position().x, 1000.0f, 1e-3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(pool->objectPool, std::vector<GameObject*>{panel});

    // Given one argument, this shrinks and pools the same object. It still runs although the
    // body's parent is inactive by now, and the body is added to the list behind the panel.
    CommandMethod::ClosePanelScaleAni(&body->transform);
    RunSeconds(0.3f);
    EXPECT_EQ(body->transform.localScale, Vec3::Zero());
    EXPECT_EQ(pool->objectPool, (std::vector<GameObject*>{panel, body}));
}

TEST_F(UiHelpers, InterfaceSoundsFollowTheSoundEffectSwitch) {
    engine.SetAudioBackend(&audio);
    GameObject* go = GameObject::Create("SoundManager");
    auto* sounds = go->AddComponent<SoundManager>();
    // The recorder lists clips by name, so each source gets a clip named after its sound, and the
    // played list can be compared with plain strings.
    auto source = [&](const char* clipName) {
        auto* s = GameObject::Create(clipName, &go->transform)->AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>();
        s->clip->name = clipName;
        return s;
    };
    sounds->btnSource = source("btn");
    sounds->winSource = source("win");
    sounds->loseSource = source("lose");

    struct Case {
        int effectSwitch;
        std::vector<std::string> played;
    };
    // The switch is inverted: 0 plays the sounds and 1 mutes them. Vibration is called in both
    // cases and must add nothing to the list.
    for (const Case& c : {Case{0, {"btn", "win", "lose"}}, Case{1, {}}}) {
        // The recorder keeps adding to its list, so without this the muted case would still see
        // the three sounds of the first.
        audio.played.clear();
        GameData::Ins()->SetSoundEffSwitch(c.effectSwitch);
        sounds->PlayBtnSound();
        sounds->PlayWinSound();
        sounds->PlayLoseSound();
        sounds->PlayVibration();
        EXPECT_EQ(audio.played, c.played) << "switch " << c.effectSwitch;
    }
    engine.SetAudioBackend(nullptr);
}

TEST_F(UiHelpers, ListenerIsAddedOnceAndPassesItsWidget) {
    GameObject* button = GameObject::Create("Gold_1");
    EventTriggerListener* listener = EventTriggerListener::Get(button);
    ASSERT_NE(listener, nullptr);
    // A second request returns the component already there; a new one would lack the handlers set
    // on the first.
    EXPECT_EQ(EventTriggerListener::Get(button), listener);
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);

    std::vector<std::string> calls;
    PointerEvent e;
    EXPECT_TRUE(listener->OnPointerClick(e));  // nothing set yet: no call, no crash
    // Assigning a handler replaces the one before it. This one is overwritten on the next line, so
    // "first" must not appear among the calls.
    listener->onClick = [&](GameObject* go) { calls.push_back("first " + go->name); };
    listener->onClick = [&](GameObject* go) { calls.push_back("click " + go->name); };
    listener->onPress = [&](GameObject* go) { calls.push_back("press " + go->name); };
    listener->DesPress = [&](GameObject* go) { calls.push_back("release " + go->name); };
    listener->OnPointerDown(e);
    listener->OnPointerUp(e);
    listener->OnPointerClick(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"press Gold_1", "release Gold_1", "click Gold_1"}));
}

TEST_F(UiHelpers, RewardButtonIconsByKind) {
    // Returns a builder that keeps the width by value, because it runs after this call has ended.
    // The widths 10 and 20 then tell the two icons apart.
    auto texture = [](int w) { return [w] { return std::make_shared<Texture>(w, 8); }; };
    Resources::UnloadUnusedAssets();  // earlier tests may have loaded the game's own icons
    Resources::RegisterTexture("public/shipin", texture(10));
    Resources::RegisterTexture("public/zaici_web", texture(20));
    Image* image = GameObject::Create("Icon")->AddComponent<Image>();
    GameData* data = GameData::Ins();

    data->ManagerSetImage(image, "视频");
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->texture, data->imgTexture);
    EXPECT_EQ(image->sprite->rect.w, 10);
    EXPECT_EQ(image->sprite->pivot, Vec2(0.5f, 0.5f));

    data->ManagerSetImage(image, "分享再次");
    EXPECT_EQ(image->sprite->rect.w, 20);
    data->ManagerSetImage(image, "other");  // reuses the last texture
    EXPECT_EQ(image->sprite->texture, data->imgTexture);
    EXPECT_EQ(image->sprite->rect.w, 20);

    // A new process has no texture to reuse: the button keeps the icon it has.
    Log::StartCapture();
    // The reset makes the old data pointer unusable, so the instance is fetched again before the
    // next call.
    GameData::ResetInstance();
    data = GameData::Ins();
    SpritePtr before = image->sprite;
    data->ManagerSetImage(image, "other");
    EXPECT_EQ(data->imgTexture, nullptr);
    EXPECT_EQ(image->sprite, before);
    Log::StopCapture();
}

TEST_F(UiHelpers, SelfDestroyingWaitsItsDelay) {
    GameObject* go = GameObject::Create("Effect");
    go->AddComponent<SelfDestroying>()->Delay = 0.5f;  // set after adding: still honoured
    // Runs 24 ticks, 0.4 s, which is short of the delay; the 12 ticks after the first check bring
    // it to 0.6 s, past it.
    RunSeconds(0.4f);
    EXPECT_NE(engine.Find("Effect"), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(engine.Find("Effect"), nullptr);
}

TEST_F(UiHelpers, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    GameObject* holder = GameObject::Create("Scene");
    // The keeper starts as a child of an object that the scene load destroys, so it must outlive
    // its own parent as well as the scene.
    GameObject* keeper = GameObject::Create("Keeper", &holder->transform);
    keeper->AddComponent<DontDestroy>();
    engine.DestroySceneObjects();
    EXPECT_EQ(engine.Find("Scene"), nullptr);
    EXPECT_EQ(engine.Find("Keeper"), keeper);
}

}  // namespace
}  // namespace lp

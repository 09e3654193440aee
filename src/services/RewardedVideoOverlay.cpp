/*
 * Builds a simulated video advert from plain UI pieces and drives it from Update until it ends in
 * one of two ways. Finish runs when the countdown reaches zero and calls the completion; Close,
 * reached from the button, the back key or CloseOpen, drops the completion uncalled. Both set
 * `finished_` first, so whichever comes first wins and the other has no effect. The open overlay
 * is not held in a variable but found by its object name among the engine's root objects, which is
 * why the name must stay unique to it.
 */
#include "services/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "core/BackKeyHandler.h"
#include "core/Button.h"
#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/RectTransform.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/UiBuilder.h"

namespace lp {

namespace {

// Objects already marked destroyed are passed over, so an overlay on its way out does not count as
// open. Without an engine there is nothing to search, and IsOpen and CloseOpen both answer false.
GameObject* FindOpen() {
    if (!Engine::Exists()) return nullptr;
    for (GameObject* go : Engine::Ins().Roots())
        if (go->name == RewardedVideoOverlay::kObjectName && !go->isDestroyed()) return go;
    return nullptr;
}

Image* Box(Transform* parent, const char* name, UiAnchors anchors, Vec2 pos, Vec2 size,
           Color color) {
    Image* img = ui::CreateImage(parent, name, anchors, pos, size, nullptr, color);
    // Decorations built here take no touches, leaving them to the backdrop and the close button.
    img->raycastTarget = false;
    return img;
}

/// The advert's picture: a night sky over hills with a glowing orb and a ring of dots.
void BuildAdvert(RewardedVideoOverlay* overlay, Transform* screen) {
    Box(screen, "Sky", UiAnchors::Stretch(), {}, {}, Color::Rgb(40, 52, 110));
    Box(screen, "Dusk", UiAnchors::StretchWidth(0), {0, 90}, {0, 180}, Color::Rgb(92, 70, 140));
    Box(screen, "Hill", UiAnchors::StretchWidth(0), {0, 40}, {0, 80}, Color::Rgb(40, 96, 80));
    RectTransform* ring = ui::CreateRect(screen, "Ring", UiAnchors::Center(), {0, 20}, {220, 220});
    const Color dots[6] = {Color::Rgb(80, 160, 255),  Color::Rgb(90, 210, 110),
                           Color::Rgb(190, 110, 240), Color::Rgb(250, 90, 90),
                           Color::Rgb(200, 200, 210), Color::Rgb(255, 210, 70)};
    for (int i = 0; i < 6; ++i) {
        // Places six dots 60 degrees apart on a circle of radius 95; dot 1, for example, lands at
        // about (47.5, 82.3).
        const float a = i * 60.0f * kDegToRad;
        Box(ring->transform, "Dot", UiAnchors::Center(), {std::cos(a) * 95, std::sin(a) * 95},
            {34, 34}, dots[i]);
    }
    // Update turns the ring through this pointer, and the dots follow because they are its
    // children.
    overlay->spinner = ring->transform;
    Image* orb =
        Box(screen, "Orb", UiAnchors::Center(), {0, 20}, {96, 96}, Color::Rgb(255, 236, 160));
    orb->transform->localEulerAngles = {0, 0, 45};
    overlay->pulse = orb->transform;
    Text* brand = ui::CreateText(screen, "Brand", UiAnchors::Bottom(), {0, 40}, {600, 50},
                                 "珑珀 · 经典消除，越玩越上头", 30, Color::White());
    brand->outlineWidth = 2;
    Box(screen, "Tag", UiAnchors::TopLeft(), {44, -22}, {72, 32}, Color::Rgb(0, 0, 0, 140));
    ui::CreateText(screen, "TagText", UiAnchors::TopLeft(), {44, -22}, {72, 32}, "广告", 22,
                   Color::Rgb(230, 230, 230));
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Open(float seconds, std::function<void()> done) {
    if (!Engine::Exists()) return nullptr;
    // Comes before the new canvas is created, because the search goes by name and could otherwise
    // find and close the new overlay.
    CloseOpen();
    Log::Info("宿主: 播放激励视频");
    Engine::Ins().BeginBuild();
    Canvas* canvas = ui::CreateCanvas(kObjectName, kSortingOrder);
    Transform* root = canvas->transform;
    auto* overlay = canvas->gameObject->AddComponent<RewardedVideoOverlay>();
    // Both start equal: `secondsLeft` counts down while `totalSeconds` stays as the divisor for
    // the progress bar. A duration of zero or less ends in the first Update.
    overlay->secondsLeft = overlay->totalSeconds = seconds;
    overlay->onWatched = std::move(done);

    // The advert covers the screen and takes every touch: the game below waits.
    ui::CreatePanel(root, "Backdrop", UiAnchors::Stretch(), {}, {}, Color::Black());
    RectTransform* screen =
        ui::CreateRect(root, "Screen", UiAnchors::Center(), {0, 60}, {660, 420});
    BuildAdvert(overlay, screen->transform);

    Box(root, "ProgressBg", UiAnchors::Center(), {0, -172}, {660, 10}, Color::Rgb(70, 70, 70));
    overlay->progressFill =
        ui::CreateImage(root, "ProgressFill", UiAnchors::Center(), {0, -172}, {660, 10}, nullptr,
                        Color::Rgb(255, 196, 60), ImageType::Filled);
    overlay->progressFill->fillMethod = FillMethod::Horizontal;
    overlay->progressFill->fillAmount = 0;
    overlay->progressFill->raycastTarget = false;

    Box(root, "CountdownBg", UiAnchors::Center(), {270, 310}, {120, 48}, Color::Rgb(64, 64, 70));
    overlay->countdownText = ui::CreateText(root, "Countdown", UiAnchors::Center(), {270, 310},
                                            {120, 48}, "", 26, Color::White());
    overlay->hintText = ui::CreateText(root, "Hint", UiAnchors::Center(), {0, -230}, {660, 50}, "",
                                       30, Color::Rgb(255, 230, 170));
    Button* close = ui::CreateButton(root, "CloseBtn", UiAnchors::Center(), {-260, 310}, {150, 48},
                                     "关闭", {}, nullptr, Color::Rgb(64, 64, 70));
    if (auto* label = close->gameObject->GetComponentInChildren<Text>()) {
        label->color = Color::Rgb(220, 220, 220);
        label->fontSize = 26;
    }
    // Capturing the raw pointer works because the button sits under the overlay's own canvas
    // object and goes away with it.
    close->onClick.AddListener([overlay] { overlay->Close(); });
    // The back key closes the advert as its close button does: no reward.
    canvas->gameObject->AddComponent<BackKeyHandler>()->onBack = [overlay] {
        overlay->Close();
        return true;
    };
    Engine::Ins().EndBuild();
    // The countdown and hint were created with empty text; this fills them before the first
    // Update.
    overlay->Refresh();
    return overlay;
}

bool RewardedVideoOverlay::CloseOpen() {
    GameObject* go = FindOpen();
    if (!go) return false;
    if (auto* overlay = go->GetComponent<RewardedVideoOverlay>()) overlay->Close();
    return true;
}

bool RewardedVideoOverlay::IsOpen() {
    return FindOpen() != nullptr;
}

void RewardedVideoOverlay::Update() {
    if (finished_) return;
    secondsLeft -= Time::deltaTime();
    // Turns 90 degrees a second, a full circle every 4 seconds, whatever the frame rate.
    if (spinner) spinner->localEulerAngles.z -= 90.0f * Time::deltaTime();
    if (pulse) {
        // Swings the scale between 0.92 and 1.08, about once a second.
        const float s = 1.0f + 0.08f * std::sin(static_cast<float>(Time::time()) * 6.0f);
        pulse->localScale = {s, s, 1};
    }
    Refresh();
    // Kept last, since Finish destroys this object and runs outside code.
    if (secondsLeft <= 0) Finish();
}

void RewardedVideoOverlay::Refresh() {
    // Rounding up shows 1 while any part of the last second remains, so 0.2 left reads 1 and 0
    // appears only at the end. The last frame can overshoot below zero, which the max hides.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (countdownText) countdownText->text = std::to_string(whole) + " 秒";
    if (hintText) hintText->text = secondsLeft > 0 ? "看完视频即可获得奖励" : "奖励已发放";
    // With 12 of 15 seconds left the bar is filled to 0.2. The test on the total avoids dividing
    // by zero, and the clamp absorbs the overshoot.
    if (progressFill && totalSeconds > 0)
        progressFill->fillAmount = Clamp01(1.0f - secondsLeft / totalSeconds);
}

void RewardedVideoOverlay::Finish() {
    finished_ = true;
    // The completion is moved to a local and called last, so it depends on nothing in this object.
    // It may open another advert: `finished_` is already set, so closing this one again does
    // nothing.
    std::function<void()> done = std::move(onWatched);
    onWatched = nullptr;
    GameObject::Destroy(gameObject);
    Log::Info("宿主: 激励视频播放完成");
    if (done) done();
}

void RewardedVideoOverlay::Close() {
    if (finished_) return;
    finished_ = true;
    onWatched = nullptr;
    Log::Info("宿主: 激励视频被关闭");
    GameObject::Destroy(gameObject);
}

}  // namespace lp

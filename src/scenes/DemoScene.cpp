/*
 * Builds a small scene in code that exercises sprites, tweens, UI and coroutines together.
 * BuildDemo runs when the registered scene is loaded and creates the camera, a painted ball that
 * slides to and fro, and a panel with two texts and a button. The button changes one text through
 * a lambda, while DemoCounter updates the other from its routine.
 */
#include "scenes/DemoScene.h"

#include <memory>
#include <string>

#include "core/Button.h"
#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Component.h"
#include "core/PixelPainter.h"
#include "core/SceneManager.h"
#include "core/SpriteRenderer.h"
#include "core/Text.h"
#include "core/Tween.h"
#include "core/UiBuilder.h"

namespace lp {

namespace {

SpritePtr MakeDemoBall() {
    auto tex = std::make_shared<Texture>(128, 128);
    // The gradient's bright point lies at (46, 42), off the centre (64, 64), which makes the disc
    // look round. The radius of 60 leaves a 4 pixel margin in the 128 pixel texture.
    PixelPainter::FillCircleGradient(*tex, {64, 64}, 60, Color::Rgb(255, 150, 150),
                                     Color::Rgb(190, 20, 30), {46, 42});
    PixelPainter::SoftCircle(*tex, {46, 40}, 22, Color::Rgb(255, 255, 255, 200));
    // This follows the last paint call, so the texture is marked as changed with its pixels
    // finished.
    tex->Touch();
    return Sprite::FromTexture(tex, 100);
}

/// Counts seconds in a label through a routine.
class DemoCounter : public Component {
public:
    Text* label = nullptr;
    void Start() override { StartRoutine(Count()); }

private:
    // The text is set before each wait, so 0 shows at once. The number counts finished waits and
    // isn't read from a clock. The loop has no end of its own, and a null label only skips the
    // text.
    Routine Count() {
        for (int i = 0;; ++i) {
            if (label) label->text = "计时 " + std::to_string(i) + " 秒";
            co_await WaitSeconds(1.0f);
        }
    }
};

void BuildDemo() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->AddComponent<Camera>()->orthographicSize = 6.4f;

    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<SpriteRenderer>()->sprite = MakeDemoBall();
    // The start position is set before the tween is made, so the ball runs from x = -2 to 2 in 1.5
    // seconds and back in the same time, endlessly.
    ball->transform.localPosition = {-2.0f, 2.5f, 0};
    Tweens::MoveX(&ball->transform, 2.0f, 1.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);

    Canvas* canvas = ui::CreateCanvas("Canvas");
    Image* panel = ui::CreatePanel(&canvas->gameObject->transform, "Demo", UiAnchors::Center(),
                                   {0, -240}, {600, 420}, Color::Rgb(30, 40, 70, 230));
    Text* label = ui::CreateText(&panel->gameObject->transform, "Label", UiAnchors::Top(), {0, -70},
                                 {560, 80}, "珑珀 · 引擎演示", 44, Color::Rgb(255, 230, 150));
    Text* counter = ui::CreateText(&panel->gameObject->transform, "Counter", UiAnchors::Center(),
                                   {0, 10}, {560, 60}, "计时 0 秒", 32);
    // The count has to outlive this function, so the lambda shares ownership of it. The label is a
    // plain pointer; it and the button are children of the same panel.
    auto presses = std::make_shared<int>(0);
    ui::CreateButton(
        &panel->gameObject->transform, "Button", UiAnchors::Bottom(), {0, 80}, {320, 96}, "点我",
        [label, presses] { label->text = "按下了 " + std::to_string(++*presses) + " 次"; }, nullptr,
        Color::Rgb(70, 180, 90));
    panel->gameObject->AddComponent<DemoCounter>()->label = counter;
}

}  // namespace

void RegisterDemoScene() {
    SceneManager::Register("Scenes/Demo", BuildDemo);
}

}  // namespace lp

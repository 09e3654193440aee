#pragma once
// A headless scene for widget tests: a 720 x 1280 screen (so one canvas unit is one pixel at
// the reference resolution), a recording backend, and pointer helpers that tick one frame
// per input event as a finger would produce them.
#include <gtest/gtest.h>

#include <string>

#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/Input.h"
#include "core/RectTransform.h"
#include "core/Texture.h"
#include "core/UiAutomation.h"
#include "core/UiBuilder.h"
#include "helpers/RecordingRenderBackend.h"

namespace lp {

class UiTestScene : public ::testing::Test {
protected:
    static constexpr int kW = 720, kH = 1280;

    UiTestScene() : savedW_(Screen::width()), savedH_(Screen::height()) {
        Screen::SetSize(kW, kH);
        engine.SetRenderBackend(&backend);
        canvas = ui::CreateCanvas("Canvas");
    }
    ~UiTestScene() override { Screen::SetSize(savedW_, savedH_); }

    /// Screen pixel (bottom-left origin) of a canvas point (centre origin, y up).
    Vec2 Px(Vec2 canvasPoint) const {
        float s = canvas->scaleFactor();
        return {Screen::width() * 0.5f + canvasPoint.x * s,
                Screen::height() * 0.5f + canvasPoint.y * s};
    }
    /// Screen pixel at the centre of a widget.
    Vec2 Centre(const Component* c) const {
        float x = 0, y = 0;
        UiAutomation::Locate(c->gameObject, x, y);
        return {x, y};
    }

    void Down(Vec2 px) {
        Input::PointerDown(px);
        engine.Tick(kDt);
    }
    void Move(Vec2 px) {
        Input::PointerMove(px);
        engine.Tick(kDt);
    }
    void Up(Vec2 px) {
        Input::PointerUp(px);
        engine.Tick(kDt);
    }
    void Tap(Vec2 px) {
        Down(px);
        Up(px);
    }
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Up(to);
    }
    void Draw() { engine.Render(); }

    static SpritePtr NamedSprite(const std::string& name, int w = 4, int h = 4) {
        auto tex = std::make_shared<Texture>(w, h);
        tex->name = name;
        return Sprite::FromTexture(tex);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    RecordingRenderBackend backend{kW, kH};  // outlives the engine that draws into it
    Engine engine;
    Canvas* canvas = nullptr;

private:
    int savedW_, savedH_;
};

}  // namespace lp

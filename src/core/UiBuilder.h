#pragma once
// Terse construction of widget trees for templates and panels. Every function makes one
// widget (with its usual children) under `parent`, which must be a UI object, and returns
// its main component; `pos` and `size` are the anchored position and size delta in canvas
// units (with stretched anchors a size of 0 fills the parent). Fields set here are in place
// before the widget's Awake.
//
//   Canvas* canvas = ui::CreateCanvas("Canvas", 10);
//   Image* panel = ui::CreatePanel(canvas->transform, "SettingPanel", UiAnchors::Stretch(), {},
//   {}); ui::CreateText(panel->transform, "Title", UiAnchors::Top(), {0, -80}, {600, 80}, "设置",
//   48); ui::CreateButton(panel->transform, "Close", UiAnchors::TopRight(), {-60, -60}, {80, 80},
//   "X",
//                    [] { /* close */ });
#include <functional>
#include <string>

#include "core/Image.h"
#include "core/RenderBackend.h"

namespace lp {

class Button;
class Canvas;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

/// Anchor corners, 0..1 of the parent rectangle; min == max anchors to a point.
struct UiAnchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static constexpr UiAnchors Point(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr UiAnchors Center() { return Point(0.5f, 0.5f); }
    static constexpr UiAnchors Top() { return Point(0.5f, 1); }
    static constexpr UiAnchors Bottom() { return Point(0.5f, 0); }
    static constexpr UiAnchors Left() { return Point(0, 0.5f); }
    static constexpr UiAnchors Right() { return Point(1, 0.5f); }
    static constexpr UiAnchors TopLeft() { return Point(0, 1); }
    static constexpr UiAnchors TopRight() { return Point(1, 1); }
    static constexpr UiAnchors BottomLeft() { return Point(0, 0); }
    static constexpr UiAnchors BottomRight() { return Point(1, 0); }
    static constexpr UiAnchors Stretch() { return {{0, 0}, {1, 1}}; }
    /// Full width at height `y` (0 bottom .. 1 top).
    static constexpr UiAnchors StretchWidth(float y) { return {{0, y}, {1, y}}; }
    /// Full height at `x` (0 left .. 1 right).
    static constexpr UiAnchors StretchHeight(float x) { return {{x, 0}, {x, 1}}; }
};

namespace ui {

/// A root canvas with a scaler for the 720 x 1280 layout (or `reference`).
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0,
                     Vec2 reference = {720, 1280});
/// An empty rectangle (a group); it doesn't catch the pointer.
RectTransform* CreateRect(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                          Vec2 size);
/// A rectangle with a background that catches the pointer, so presses don't fall through.
Image* CreatePanel(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                   Vec2 size, Color background = Color::Rgb(0, 0, 0, 160),
                   SpritePtr sprite = nullptr);
Image* CreateImage(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                   Vec2 size, SpritePtr sprite = nullptr, Color color = Color::White(),
                   ImageType type = ImageType::Simple);
/// A label; it doesn't catch the pointer.
Text* CreateText(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos, Vec2 size,
                 const std::string& text, float fontSize = 28, Color color = Color::White(),
                 TextAlign align = TextAlign::MiddleCenter);
/// A button: an image, a child label "Text" when `label` is not empty, and the handler.
Button* CreateButton(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, const std::string& label = "", std::function<void()> onClick = {},
                     SpritePtr sprite = nullptr, Color color = Color::White());
/// A toggle: a background image and a child "Checkmark" image shown while on.
Toggle* CreateToggle(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, bool isOn = false, SpritePtr background = nullptr,
                     SpritePtr checkmark = nullptr);
/// A left-to-right slider: "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
Slider* CreateSlider(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, float minValue = 0, float maxValue = 1, float value = 0);
/// A scroll view: a masked "Viewport" holding "Content", which is `contentLength` long,
/// starts at the top (vertical) or the left (horizontal) and spans the other axis.
ScrollRect* CreateScrollView(Transform* parent, const std::string& name, UiAnchors anchors,
                             Vec2 pos, Vec2 size, float contentLength, bool vertical = true);

}  // namespace ui
}  // namespace lp

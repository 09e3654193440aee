#pragma once
// The look of the game's own panels (HUD, pause, result and end panels, the lobby stand-in):
// framed boards, title ribbons, candy buttons with outlined captions, icons and labels, built
// from the interface art (ArtPaths::Ui). Thin helpers over core/UiBuilder.h; positions are
// anchored positions in canvas units, as there.
#include <string>

#include "core/Button.h"
#include "core/Image.h"
#include "core/Text.h"
#include "core/UiBuilder.h"

namespace lp::kit {

// Palette of the interface.
inline constexpr Color kInk = Color::Rgb(74, 44, 22);       ///< dark brown text on boards
inline constexpr Color kInkSoft = Color::Rgb(122, 84, 50);  ///< captions on boards
inline constexpr Color kOutline = Color::Rgb(60, 30, 10);   ///< outline of light texts
inline constexpr Color kGold = Color::Rgb(255, 214, 80);    ///< numbers worth a look
inline constexpr Color kDim = Color::Rgb(0, 0, 0, 150);     ///< backdrop behind a panel

/// Rough drawn width of a label: CJK characters a full em, others about half.
float TextWidth(const std::string& text, float fontSize);
/// The interface sprite called `name` ("Star", "PanelFrame", ...).
SpritePtr Ui(const std::string& name);

/// A full-screen dim backdrop that takes every touch (the root of a pop-up panel).
Image* Backdrop(GameObject* root);
/// A framed board (nine-sliced "PanelFrame" or `frame`); catches the pointer.
Image* Board(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
             const std::string& frame = "PanelFrame");
/// A picture that keeps its proportions and lets touches through.
Image* Icon(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
            const std::string& sprite, UiAnchors anchors = UiAnchors::Center());
/// A label; `outline` > 0 draws a dark outline (light texts on pictures).
Text* Label(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, Color color = kInk, float outline = 0,
            UiAnchors anchors = UiAnchors::Center(), TextAlign align = TextAlign::MiddleCenter);
/// A title ribbon with its text (child "Text").
Image* Ribbon(Transform* parent, const std::string& name, Vec2 pos, float width,
              const std::string& title);
/// A candy button: the sliced `style` ("Button_Green", "Button_Orange", ...), child 0 the
/// caption "Text" (white, outlined), then an optional icon "Icon" left of the caption.
Button* CandyButton(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& caption, const std::string& style,
                    const std::string& icon = "", UiAnchors anchors = UiAnchors::Center());
/// A round icon button (pause, close, ...): the picture itself is the button.
Button* IconButton(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& icon, UiAnchors anchors = UiAnchors::Center());

}  // namespace lp::kit

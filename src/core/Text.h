#pragma once
// A label drawn by the backend's text renderer inside the RectTransform (UTF-8, Chinese
// included). Sizes are canvas units and scale with the canvas.
#include <string>

#include "core/Graphic.h"
#include "core/RenderBackend.h"

namespace lp {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;
    TextAlign alignment = TextAlign::MiddleCenter;
    /// Breaks lines at the rectangle's width instead of letting them run past it.
    bool wrap = false;
    /// Outline thickness in canvas units; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void Draw(UiDrawContext& ctx) override;
};

}  // namespace lp

/*
 * Projects the label's rectangle to the screen and hands the text to the draw context, with font
 * and outline sizes converted to pixels by the same factor.
 */
#include "core/Text.h"

#include <cmath>

#include "core/RectTransform.h"
#include "core/UiDrawContext.h"

namespace lp {

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty() || !rectTransform() || drawColor().a <= 0) return;
    if (!std::isfinite(fontSize) || fontSize <= 0) return;
    Vec2 c[4];
    ScreenCorners(ctx, rectTransform()->localRect(), c);
    // The text box is upright, so a turned rectangle is replaced by the bounds of its four
    // corners.
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    float pxPerUnit = ctx.PixelsPerUnit(*transform);

    TextDraw d;
    d.text = text;
    d.fontPx = fontSize * pxPerUnit;
    d.color = drawColor();
    d.box = {minX, minY, maxX - minX, maxY - minY};
    d.align = alignment;
    d.wrap = wrap;
    d.outlinePx = std::max(0.0f, outlineWidth) * pxPerUnit;
    d.outlineColor = outlineColor;
    // The outline fades with the tint: alpha 0.8 under a tint alpha of 0.5 gives 0.4.
    d.outlineColor.a *= tint.a;
    ctx.DrawText(d);
}

}  // namespace lp

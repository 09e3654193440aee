/*
 * Gives drawable widgets their shared colour and geometry: hit tests bring a world point into the
 * object's own frame, and drawing takes local corners out to the screen.
 */
#include "core/Graphic.h"

#include "core/RectTransform.h"
#include "core/UiDrawContext.h"

namespace lp {

void Graphic::OnAttach() {
    if (!transform->rect()) gameObject->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return transform->rect();
}

Color Graphic::drawColor() const {
    // Channels multiply, so a colour alpha of 0.8 under a tint alpha of 0.5 draws at 0.4.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

bool Graphic::ContainsWorldPoint(Vec3 world) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // In the local frame the rectangle is axis-aligned, so a plain bounds test is enough.
    Vec3 local = transform->InverseTransformPoint(world);
    return rt->localRect().Contains({local.x, local.y});
}

void Graphic::ScreenCorners(const UiDrawContext& ctx, Rect r, Vec2 out[4]) const {
    out[0] = ctx.ToScreen(transform->TransformPoint({r.x, r.y, 0}));
    out[1] = ctx.ToScreen(transform->TransformPoint({r.x + r.w, r.y, 0}));
    out[2] = ctx.ToScreen(transform->TransformPoint({r.x + r.w, r.y + r.h, 0}));
    out[3] = ctx.ToScreen(transform->TransformPoint({r.x, r.y + r.h, 0}));
}

}  // namespace lp

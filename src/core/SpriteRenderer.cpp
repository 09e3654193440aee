/*
 * Turns the sprite's pixel rectangle into a quad around its pivot, projects the corners through
 * the object's world pose, and queues it with matching texture coordinates.
 */
#include "core/SpriteRenderer.h"

#include "core/DrawList.h"
#include "core/WorldPose.h"
#include "core/WorldView.h"

namespace lp {

void SpriteRenderer::Emit(DrawList& list, const WorldView& view) {
    if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) return;
    const Sprite& s = *sprite;
    float w = s.rect.w / s.pixelsPerUnit, h = s.rect.h / s.pixelsPerUnit;
    float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    Vec2 corners[4];
    ProjectOwnQuad(WorldPose::Of(*transform), x0, y0, x0 + w, y0 + h, view, corners);

    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    Rect uv{s.rect.x / tw, s.rect.y / th, s.rect.w / tw, s.rect.h / th};
    // A flip starts at the far edge with a negative extent: x 0.25 and width 0.5 become 0.75 and
    // -0.5. The corners stay put and only the picture mirrors.
    if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
    BlendMode blend = additive ? BlendMode::Additive : Blend();
    list.AddQuad(s.texture.get(), corners, uv, Tint(), blend);
}

}  // namespace lp

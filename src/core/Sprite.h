#pragma once
// A region of a texture drawn as a quad, sized in world units by pixelsPerUnit.
#include <memory>

#include "core/Texture.h"

namespace lp {

struct Sprite {
    TexturePtr texture;
    Rect rect;               ///< pixels in the texture (x, y from its top-left)
    Vec2 pivot{0.5f, 0.5f};  ///< 0..1 of the rect
    float pixelsPerUnit = 100.0f;
    /// Nine-slice borders in pixels (left, bottom, right, top); all zero for a plain sprite.
    float borderL = 0, borderB = 0, borderR = 0, borderT = 0;

    static std::shared_ptr<Sprite> FromTexture(TexturePtr tex, float ppu = 100.0f);
    Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    bool sliced() const { return borderL + borderB + borderR + borderT > 0; }
};

using SpritePtr = std::shared_ptr<Sprite>;

/// How a renderer shades: plain textured quads, or a ball whose pattern rolls.
struct Material {
    std::string name;
    Color color = Color::White();
    TexturePtr mainTexture;
    /// Frames of a rolling ball, one turn split evenly; picked by the roll angle.
    std::vector<TexturePtr> rollFrames;
    bool additive = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr tex, float ppu) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    s->texture = std::move(tex);
    s->pixelsPerUnit = ppu;
    return s;
}

}  // namespace lp

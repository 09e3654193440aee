#pragma once
// Shared geometry for renderers and widgets: a textured quad given by its four screen corners.
#include "core/RenderBackend.h"

namespace lp {

/// Corners in screen pixels (top-left origin): lower-left, lower-right, upper-right, upper-left
/// of the picture; `uv` is the texture region in 0..1 (x, y from the top-left, w, h).
void DrawQuad(RenderBackend& backend, const Texture* texture, const Vec2 corners[4], Rect uv,
              Color color, BlendMode blend = BlendMode::Alpha);

}  // namespace lp

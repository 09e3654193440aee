#pragma once
// A sprite (or a plain colour when there is none) drawn into the RectTransform: stretched,
// nine-sliced by the sprite's borders, or partly filled along an axis or around the centre.
#include "core/Graphic.h"
#include <vector>

#include "core/RenderBackend.h"
#include "core/Sprite.h"

namespace lp {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    /// Sprite pixels per canvas unit are sprite.pixelsPerUnit / this (as authored at 100).
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// 0 draws nothing, 1 the whole picture; clamped when drawn.
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    /// Fits the sprite inside the rectangle keeping its proportions (Simple and Filled).
    bool preserveAspect = false;

    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Draw(UiDrawContext& ctx) override;

private:
    Rect DrawingRect() const;
    /// Draws the part `frac` (0..1 of the sprite, y up) of the picture into `local`.
    void DrawPiece(UiDrawContext& ctx, Rect local, Rect frac) const;
    /// Appends that piece as two triangles to one batch.
    void AppendPiece(const UiDrawContext& ctx, Rect local, Rect frac, std::vector<Vertex>& v,
                     std::vector<int>& idx) const;
    Vertex MakeVertex(const UiDrawContext& ctx, Vec2 local, Vec2 frac) const;
    void DrawSliced(UiDrawContext& ctx, Rect r) const;
    void DrawFilled(UiDrawContext& ctx, Rect r) const;
    void DrawRadial(UiDrawContext& ctx, Rect r, float amount) const;
    /// Texture coordinates of a point given as 0..1 of the sprite (y up).
    Vec2 SpriteUv(Vec2 frac) const;
    const Texture* texture() const;
};

}  // namespace lp

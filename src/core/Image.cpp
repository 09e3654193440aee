/*
 * Turns a sprite and a rectangle into textured geometry for the UI. Draw settles the rectangle
 * first, shrinking it to the sprite's proportions if asked, skips empty or fully transparent
 * results, then picks a path by image type. Parts of the picture are described as 0..1 fractions
 * with y up, and SpriteUv converts them to texture coordinates. Simple pictures and straight fills
 * go out as one quad, while nine-slice and radial shapes are gathered into one triangle batch.
 */
#include "core/Image.h"

#include <cmath>

#include "core/RectTransform.h"
#include "core/UiDrawContext.h"

namespace lp {

namespace {

// Where the ray from the centre at `degrees` leaves the unit square (0..1 on both axes).
Vec2 SquareBoundary(float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // The larger component reaches its side of the square first, so it sets the ray's length. At
    // 45 degrees both are about 0.707, t is about 0.707 and the result is the corner (1, 1). The
    // larger one is never below that, so the division cannot hit zero.
    float t = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// Radial fills start at the bottom, right, top or left edge.
float RadialStartAngle(int origin) {
    constexpr float kStart[4] = {-90, 0, 90, 180};
    // An origin out of range takes the nearest valid one: 7 starts at 180, the left edge.
    return kStart[std::clamp(origin, 0, 3)];
}

}  // namespace

const Texture* Image::texture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt || sprite->pixelsPerUnit <= 0) return;
    // A 200 by 100 sprite at 50 pixels per unit gives a factor of 2 and a sizeDelta of 400 by 200.
    float unitsPerPixel = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    rt->sizeDelta = {sprite->rect.w * unitsPerPixel, sprite->rect.h * unitsPerPixel};
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform()->localRect();
    // Both heights must be positive because the ratios below divide by them.
    bool fits = preserveAspect && sprite && sprite->rect.h > 0 && r.h > 0 &&
                (type == ImageType::Simple || type == ImageType::Filled);
    if (!fits) return r;
    // Shrink one side to the sprite's proportions, sliding it towards the pivot.
    Vec2 pivot = rectTransform()->pivot;
    float spriteRatio = sprite->rect.w / sprite->rect.h;
    if (r.w / r.h > spriteRatio) {
        float old = r.w;
        r.w = r.h * spriteRatio;
        // A square sprite in a 200 by 100 rectangle narrows it to 100. The 100 left over is split
        // by the pivot: 0 keeps the left edge, 0.5 shifts it by 50, 1 keeps the right edge.
        r.x += (old - r.w) * pivot.x;
    } else {
        float old = r.h;
        r.h = r.w / spriteRatio;
        r.y += (old - r.h) * pivot.y;
    }
    return r;
}

Vec2 Image::SpriteUv(Vec2 frac) const {
    const Texture* tex = texture();
    // This also covers a null sprite, for which texture() returns null, so the sprite is
    // dereferenced only below.
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return {frac.x, 1 - frac.y};
    const Rect& sr = sprite->rect;
    // Texture rows count downwards, hence the flipped y: frac.y 1 lands on sr.y. For x, a sprite
    // 32 wide at 64 in a 256 wide texture maps 0.5 to 80 / 256 = 0.3125.
    return {(sr.x + frac.x * sr.w) / static_cast<float>(tex->width()),
            (sr.y + (1 - frac.y) * sr.h) / static_cast<float>(tex->height())};
}

Vertex Image::MakeVertex(const UiDrawContext& ctx, Vec2 local, Vec2 frac) const {
    Vec2 p = ctx.ToScreen(transform->TransformPoint({local.x, local.y, 0}));
    Vec2 uv = SpriteUv(frac);
    return {p.x, p.y, uv.x, uv.y, drawColor()};
}

void Image::DrawPiece(UiDrawContext& ctx, Rect local, Rect frac) const {
    Vec2 corners[4];
    ScreenCorners(ctx, local, corners);
    // The upper edge of the fraction has the smaller v, so starting from the top left keeps the
    // height of uv positive.
    Vec2 topLeft = SpriteUv({frac.x, frac.y + frac.h});
    Vec2 bottomRight = SpriteUv({frac.x + frac.w, frac.y});
    Rect uv{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    ctx.DrawQuad(texture(), corners, uv, drawColor());
}

void Image::AppendPiece(const UiDrawContext& ctx, Rect l, Rect f, std::vector<Vertex>& v,
                        std::vector<int>& idx) const {
    // Indices count from the vertices already in the batch: the second piece starts at 4 and uses
    // 4 to 7.
    int base = static_cast<int>(v.size());
    v.push_back(MakeVertex(ctx, {l.x, l.y}, {f.x, f.y}));
    v.push_back(MakeVertex(ctx, {l.x + l.w, l.y}, {f.x + f.w, f.y}));
    v.push_back(MakeVertex(ctx, {l.x + l.w, l.y + l.h}, {f.x + f.w, f.y + f.h}));
    v.push_back(MakeVertex(ctx, {l.x, l.y + l.h}, {f.x, f.y + f.h}));
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Image::Draw(UiDrawContext& ctx) {
    if (!rectTransform()) return;
    Rect r = DrawingRect();
    if (r.w <= 0 || r.h <= 0 || drawColor().a <= 0) return;
    switch (type) {
        case ImageType::Simple:
            DrawPiece(ctx, r, {0, 0, 1, 1});
            break;
        case ImageType::Sliced:
            DrawSliced(ctx, r);
            break;
        case ImageType::Filled:
            DrawFilled(ctx, r);
            break;
    }
}

void Image::DrawSliced(UiDrawContext& ctx, Rect r) const {
    if (!sprite || !sprite->sliced() || sprite->rect.w <= 0 || sprite->rect.h <= 0 ||
        sprite->pixelsPerUnit <= 0) {
        DrawPiece(ctx, r, {0, 0, 1, 1});
        return;
    }
    const Sprite& s = *sprite;
    float unitsPerPixel = kReferencePixelsPerUnit / s.pixelsPerUnit;
    float bl = s.borderL * unitsPerPixel, br = s.borderR * unitsPerPixel;
    float bb = s.borderB * unitsPerPixel, bt = s.borderT * unitsPerPixel;
    // A rectangle narrower than its borders squeezes them instead of overlapping them.
    if (bl + br > r.w) {
        // Borders of 30 and 50 in a width of 40 give k = 0.5 and become 15 and 25, leaving the
        // middle column no width.
        float k = r.w / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.h) {
        float k = r.h / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
    const float ys[4] = {r.y, r.y + bb, r.y + r.h - bt, r.y + r.h};
    // Taken from the unsqueezed sprite borders, so a squeezed corner still shows its whole
    // artwork, only smaller.
    const float fx[4] = {0, s.borderL / s.rect.w, 1 - s.borderR / s.rect.w, 1};
    const float fy[4] = {0, s.borderB / s.rect.h, 1 - s.borderT / s.rect.h, 1};
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Drops cells without area, such as those of a zero border or a squeezed-out middle.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            AppendPiece(ctx, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        {fx[i], fy[j], fx[i + 1] - fx[i], fy[j + 1] - fy[j]}, v, idx);
        }
    ctx.DrawTriangles(texture(), v, idx);
}

void Image::DrawFilled(UiDrawContext& ctx, Rect r) const {
    // A NaN would pass the test below, since comparing it with 0 is false, so non-finite amounts
    // count as empty.
    float amount = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0.0f;
    if (amount <= 0) return;
    bool fromFar = fillOrigin == 1;  // right for horizontal, top for vertical
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // The same fraction is cut from rectangle and sprite, so the picture is revealed, not
            // stretched. From the right at 0.25, fx is 0.75 and the last quarter is drawn in
            // place.
            float w = r.w * amount, fx = fromFar ? 1 - amount : 0;
            DrawPiece(ctx, {r.x + fx * r.w, r.y, w, r.h}, {fx, 0, amount, 1});
            break;
        }
        case FillMethod::Vertical: {
            float h = r.h * amount, fy = fromFar ? 1 - amount : 0;
            DrawPiece(ctx, {r.x, r.y + fy * r.h, r.w, h}, {0, fy, 1, amount});
            break;
        }
        case FillMethod::Radial360:
            DrawRadial(ctx, r, amount);
            break;
    }
}

// A fan around the centre: the edge point where the fill starts, every corner the sweep
// passes, and the edge point where it ends. Angles live in the rectangle's unit square.
void Image::DrawRadial(UiDrawContext& ctx, Rect r, float amount) const {
    float a0 = RadialStartAngle(fillOrigin);
    // Angles grow counter-clockwise with y up, so a clockwise sweep subtracts.
    float a1 = a0 + (fillClockwise ? -360.0f : 360.0f) * amount;
    std::vector<Vec2> rim = {SquareBoundary(a0)};
    if (fillClockwise) {
        // Corners lie at 45 plus multiples of 90, and this begins at the first one strictly past
        // the start. From 90 with amount 0.5, a1 is -90 and the loop adds 45 and -45. The strict
        // comparison keeps a sweep ending on a corner from adding it twice.
        for (float c = 45 + 90 * (std::ceil((a0 - 45) / 90) - 1); c > a1; c -= 90)
            rim.push_back(SquareBoundary(c));
    } else {
        // The mirror case: from -90 with amount 0.25, a1 is 0 and only the corner at -45 is added.
        for (float c = 45 + 90 * (std::floor((a0 - 45) / 90) + 1); c < a1; c += 90)
            rim.push_back(SquareBoundary(c));
    }
    rim.push_back(SquareBoundary(a1));

    auto toLocal = [&](Vec2 n) { return Vec2{r.x + n.x * r.w, r.y + n.y * r.h}; };
    std::vector<Vertex> v = {MakeVertex(ctx, toLocal({0.5f, 0.5f}), {0.5f, 0.5f})};
    std::vector<int> idx;
    // Each rim point serves as both position and sprite fraction, which keeps the picture
    // undistorted as the sweep grows.
    for (Vec2 n : rim) v.push_back(MakeVertex(ctx, toLocal(n), n));
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring rim points. A full
    // circle from an edge middle has 7 vertices and 5 triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.DrawTriangles(texture(), v, idx);
}

}  // namespace lp

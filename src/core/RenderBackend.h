#pragma once
// What a renderer backend draws: textured triangles and text, in screen pixels with the
// origin at the top-left. The engine turns sprites, balls and widgets into these.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Texture.h"

namespace lp {

struct Vertex {
    float x, y;  ///< screen pixels, origin top-left, y down
    float u, v;  ///< 0..1 across the texture
    Color color;
};

enum class BlendMode { Alpha, Additive };

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextDraw {
    std::string text;  ///< UTF-8; "\n" breaks lines
    float fontPx = 24;
    Color color = Color::White();
    Rect box;  ///< screen pixels, x/y of the top-left corner
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = false;
    float outlinePx = 0;
    Color outlineColor = Color::Black();
};

/// Where a text block sits in its box along one axis: 0 start, 0.5 middle, 1 end.
inline float TextAlignFraction(TextAlign a, bool vertical) {
    int i = static_cast<int>(a);  // the enum runs upper..lower rows of left..right
    return (vertical ? i / 3 : i % 3) * 0.5f;
}

/// The whole-pixel font size a backend draws a TextDraw's fontPx at (1..512).
inline int TextPixelSize(float fontPx) {
    if (!std::isfinite(fontPx)) return 1;
    return std::clamp(static_cast<int>(std::lround(fontPx)), 1, 512);
}

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    /// Triangles of `texture` (null: untextured) given by `indices` into `vertices`.
    virtual void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices, BlendMode blend) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    /// Where the following draws go: x, y, w, h in output pixels from the top-left, their
    /// coordinates then counting from (x, y) and clipped to it. w <= 0 is the whole output,
    /// which every frame starts with.
    virtual void SetViewport(int x, int y, int w, int h) {}
    /// Size in pixels of one line of text at the font size.
    virtual Vec2 MeasureText(const std::string& text, float fontPx) = 0;
    /// Makes ready what the backend keeps of a picture (its upload) ahead of its first draw,
    /// so that the frame first showing it does not pay for it. Loading screens call it.
    virtual void Prepare(const Texture& texture) {}
    /// Makes ready the texts of a frame about to be drawn (all of them at once, in parallel
    /// where it can): a frame recorded before it is drawn hands them over first.
    virtual void PrepareTexts(const std::vector<const TextDraw*>& texts) {}
    virtual void EndFrame() = 0;
    /// Copies the last finished frame, RGBA rows top to bottom.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace lp

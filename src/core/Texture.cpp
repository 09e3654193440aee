/*
 * Stores pixels that are either cleared at construction or made later by a painter. Both pixels()
 * accessors run the painter steps still due before they return the buffer, so the pixel methods
 * here work on a finished picture. PaintStep spreads the same work over several calls, and Paint
 * is the one place where steps run.
 */
#include "core/Texture.h"

#include <atomic>
#include <utility>

namespace lp {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

Texture::Texture(int w, int h)
    : width_(std::max(1, w)),
      height_(std::max(1, h)),
      id_(g_nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Texture::Texture(int w, int h, Painter painter, int steps)
    : width_(std::max(1, w)),
      height_(std::max(1, h)),
      id_(g_nextTextureId++),
      painter_(std::move(painter)),
      stepsLeft_(painter_ ? std::max(1, steps) : 0) {
    // Without a painter the buffer must exist now; with one it stays empty until the first step.
    if (!painter_)
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

bool Texture::PaintStep() {
    if (painter_) Paint(1);
    return painted();
}

void Texture::Paint(int count) const {
    // The painter and step count are cleared while painting, so pixels() called by the painter
    // returns the buffer instead of starting Paint again. With three steps, PaintStep leaves 2 and
    // puts the painter back; a read then runs Paint(2), and the painter is dropped.
    Painter paint = std::move(painter_);
    painter_ = nullptr;  // the painter itself reads and writes the pixels
    const int left = stepsLeft_ - count;
    stepsLeft_ = 0;
    if (pixels_.empty())  // the first step starts on clear pixels
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // A texture with a painter is never a const object: made by make_shared, read through
    // const references.
    auto& self = const_cast<Texture&>(*this);
    const uint32_t version = version_;
    for (int i = 0; i < count; ++i) paint(self);
    self.version_ = version;  // the same picture the texture always stood for
    if (left > 0) {
        painter_ = std::move(paint);
        stepsLeft_ = left;
    }
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::BlendPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
    Color d = GetPixel(x, y);
    // Colours are weighted by alpha and divided by the result's alpha. Half-opaque white over
    // opaque black gives grey 0.5 at alpha 1; over a clear pixel it stays white at alpha 0.5.
    float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

void Texture::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

}  // namespace lp

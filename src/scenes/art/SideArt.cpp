/*
 * Paints a square backdrop back to front: a vertical gradient with fine noise, a crossed lattice
 * of translucent lines, then nine glossy discs with faint halos. All three layers go onto the same
 * texture within one callback, so their order decides what covers what. One constant seed drives
 * both the noise and the discs.
 */
#include "scenes/art/SideArt.h"

#include <cmath>

#include "core/PixelPainter.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BallArt.h"

namespace lp {

namespace {
constexpr uint32_t kSeed = 0x51de;

void Ground(Texture& t) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    PixelPainter::FillLinearGradient(t, {0, 0, w, h}, {0, 0}, {0, h}, Color::Rgb(22, 58, 54),
                                     Color::Rgb(10, 30, 34));
    PixelPainter::ApplyNoise(t, 24, 0.05f, kSeed);
}

/// Diagonal amber lines a tile apart: a lattice like a carved screen.
void Lattice(Texture& t) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    const float step = 64;
    const Color line = Color::Rgb(230, 190, 90, 34);
    // Each line moves sideways by one picture height, so starting at -h gives the left side the
    // lines that enter through it.
    for (float o = -h; o < w + h; o += step) {
        PixelPainter::DrawLine(t, {o, 0}, {o + h, h}, 2.0f, line);
        PixelPainter::DrawLine(t, {o, h}, {o + h, 0}, 2.0f, line);
    }
}

void Marbles(Texture& t) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    for (int i = 0; i < 9; ++i) {
        const float x = (PixelPainter::Hash(i, 1, kSeed) % 1000) / 1000.0f * w;
        const float y = (PixelPainter::Hash(i, 2, kSeed) % 1000) / 1000.0f * h;
        // The radius runs from 10 to just under 26; a remainder of 500 gives 10 + 0.5 * 16 = 18.
        const float r = 10 + (PixelPainter::Hash(i, 3, kSeed) % 1000) / 1000.0f * 16;
        PixelPainter::SoftCircle(
            t, {x, y}, r * 2.2f,
            ArtKit::Alpha(BallArt::BaseColour(static_cast<int>(i % 6)), 0.12f));
        ArtKit::GlossyDisc(t, {x, y}, r,
                           ArtKit::Scale(BallArt::BaseColour(static_cast<int>(i % 6)), 0.55f));
    }
}
}  // namespace

TexturePtr SideArt::Make() {
    return ArtKit::NewTexture(kWidth, kHeight, "side-art", [](Texture& t) {
        Ground(t);
        Lattice(t);
        Marbles(t);
    });
}

}  // namespace lp

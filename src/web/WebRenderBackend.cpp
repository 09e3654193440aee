/*
 * Turns the game's draw calls into calls on the page, with two caches of page textures: one by
 * texture id, the other by a text and its look. Both take their keys from nextKey_, so pictures
 * and texts do not collide. BeginFrame advances frame_, drawing stamps it on the entries used, and
 * EndFrame regularly drops those whose stamp is too old. Open has to succeed before anything is
 * drawn.
 */
#include "web/WebRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "web/WebJs.h"

namespace lp {

namespace {
constexpr uint64_t kEvictAfterFrames = 600;  // about ten seconds unused
constexpr uint64_t kEvictEvery = 120;
// Vertices are passed as a plain float array, so a new or padded field in Vertex must stop the
// build rather than shift what the page reads.
static_assert(sizeof(Vertex) == 8 * sizeof(float), "the page reads vertices as 8 floats");

// Maps a colour part from 0..1 to 0..255, clamping first: 0.5 gives 128, 1.7 gives 255.
int Byte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

bool WebRenderBackend::Open() {
    if (!lp_gl_init()) return false;
    FollowCanvasSize();
    return true;
}

bool WebRenderBackend::FollowCanvasSize() {
    int w = 0, h = 0;
    lp_gl_size(&w, &h);
    if (w == width_ && h == height_) return false;
    width_ = w;
    height_ = h;
    return true;
}

void WebRenderBackend::BeginFrame(Color clear) {
    ++frame_;
    lp_gl_begin(clear.r, clear.g, clear.b);
}

uint32_t WebRenderBackend::Upload(const Texture& t) {
    auto it = textures_.find(t.id());
    if (it != textures_.end()) {
        Uploaded& u = it->second;
        u.lastUsed = frame_;
        // The pixels are sent again only when the version or the smoothing changed, and under the
        // same key, so the page replaces the old texture.
        if (u.version == t.version() && u.smooth == t.smooth) return u.key;
        lp_gl_upload(u.key, t.width(), t.height(), t.pixels().data(), t.smooth);
        u.version = t.version();
        u.smooth = t.smooth;
        return u.key;
    }
    const uint32_t key = nextKey_++;
    lp_gl_upload(key, t.width(), t.height(), t.pixels().data(), t.smooth);
    textures_[t.id()] = {key, t.version(), t.smooth, frame_};
    return key;
}

void WebRenderBackend::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    // Key 0 stands for no texture; nextKey_ starts at 1 to leave it free.
    const uint32_t key = texture && texture->width() > 0 ? Upload(*texture) : 0;
    lp_gl_draw(key, reinterpret_cast<const float*>(vertices.data()),
               static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
               blend == BlendMode::Additive);
}

void WebRenderBackend::DrawText(const TextDraw& text) {
    // Written as a negation so that a NaN alpha is skipped as well as zero and negative ones.
    if (text.text.empty() || !(text.color.a > 0)) return;
    const Rect& b = text.box;
    // Comparisons with NaN are false, so this form rejects NaN as well as infinite and huge
    // values, before the width is cast to int below.
    if (!(std::abs(b.x) < 1e6f && std::abs(b.y) < 1e6f && std::abs(b.w) < 1e6f &&
          std::abs(b.h) < 1e6f))
        return;  // a broken layout: nothing sensible to draw
    const int px = TextPixelSize(text.fontPx);
    // A thin outline is kept visible: 0.3 rounds to 0 but is raised to 1, while 40 is cut to 32.
    const int outline =
        text.outlinePx > 0 ? std::clamp(static_cast<int>(std::lround(text.outlinePx)), 1, 32) : 0;
    // A wrap width of 0 tells the page not to break lines.
    const int wrap = text.wrap ? static_cast<int>(b.w) : 0;
    const float alongX = TextAlignFraction(text.align, false);
    std::string key = text.text;
    // The separator keeps the text apart from the numbers; without it "Level 1" at size 24 and
    // "Level 12" at size 4 would begin alike.
    key += '\x1f';
    // Whatever changes the rendered pixels belongs in this key. The text's alpha is left out
    // because it is applied when drawing, so a fading text keeps one texture. Without an outline
    // its colour counts as 0, so texts that differ only there share an entry.
    for (int v : {px, outline, Byte(text.color.r), Byte(text.color.g), Byte(text.color.b),
                  outline ? Byte(text.outlineColor.r) : 0, outline ? Byte(text.outlineColor.g) : 0,
                  outline ? Byte(text.outlineColor.b) : 0, outline ? Byte(text.outlineColor.a) : 0,
                  wrap, static_cast<int>(text.align)})
        key += std::to_string(v) + ',';
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        int size[2] = {0, 0};
        const uint32_t tex = nextKey_++;
        lp_text_render(tex, text.text.c_str(), px, outline, Byte(text.color.r), Byte(text.color.g),
                       Byte(text.color.b), Byte(text.outlineColor.r), Byte(text.outlineColor.g),
                       Byte(text.outlineColor.b), Byte(text.outlineColor.a), wrap, alongX, size);
        // The page reports the size of the finished block in size, which is kept for placing it on
        // later frames.
        it = texts_.emplace(key, TextBlock{tex, size[0], size[1], frame_}).first;
    }
    TextBlock& block = it->second;
    block.lastUsed = frame_;
    // The free space is shared out by the alignment fraction: a box at 100, 200 wide, with a block
    // of 80 and a fraction of 0.5 puts it at 160. Rounding to whole pixels keeps the letters
    // sharp.
    const float x = std::round(b.x + (b.w - block.width) * alongX);
    const float y = std::round(b.y + (b.h - block.height) * TextAlignFraction(text.align, true));
    const float w = static_cast<float>(block.width), h = static_cast<float>(block.height);
    // The colour is already in the texture, so the tint is white and carries only the alpha.
    const Color tint{1, 1, 1, std::clamp(text.color.a, 0.0f, 1.0f)};
    quad_ = {{x, y, 0, 0, tint},
             {x + w, y, 1, 0, tint},
             {x + w, y + h, 1, 1, tint},
             {x, y + h, 0, 1, tint}};
    static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
    lp_gl_draw(block.key, reinterpret_cast<const float*>(quad_.data()), 4, kQuad.data(), 6, 0);
}

Vec2 WebRenderBackend::MeasureText(const std::string& text, float fontPx) {
    float out[2] = {0, 0};
    lp_text_measure(text.c_str(), TextPixelSize(fontPx), out);
    return {out[0], out[1]};
}

void WebRenderBackend::EndFrame() {
    if (frame_ % kEvictEvery == 0) EvictUnused();
}

void WebRenderBackend::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With checks every 120 frames, an entry last used at frame 100 survives frame 600 and
        // goes at 720, when its age is 620.
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            // The page's texture is released first, while the entry still holds its key.
            lp_gl_forget(it->second.key);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            lp_gl_forget(it->second.key);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

bool WebRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    w = width_;
    h = height_;
    // Four bytes a pixel; the cast to size_t comes first so the product is not computed in int.
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    lp_gl_read(rgba.data(), w, h);
    return true;
}

// The page takes its own screenshots (the browser test): there is no file system to write to.
bool WebRenderBackend::SaveScreenshot(const std::string&) {
    return false;
}

}  // namespace lp

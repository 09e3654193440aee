/*
 * Records a frame's calls while hashing their content, then either plays them into the real screen
 * or drops them. BeginFrame clears the recording, the draw and viewport calls append to it in
 * order, and EndFrame compares the hash and the screen size with those of the last frame shown.
 * Vertices and indices of all calls lie in two shared arrays, and each call remembers its range in
 * them.
 */
#include "core/RepeatFrameFilter.h"

#include <cstring>

#include "core/Texture.h"

namespace lp {

namespace {
constexpr uint64_t kOffset = 1469598103934665603ULL;
constexpr uint64_t kPrime = 1099511628211ULL;
}  // namespace

void RepeatFrameFilter::Mix(const void* bytes, size_t size) {
    // Eight bytes a step: a busy frame has tens of thousands of vertices to fingerprint.
    const auto* p = static_cast<const unsigned char*>(bytes);
    uint64_t h = hash_;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copying through memcpy avoids reading a 64-bit word from an address that may not be
        // aligned for it.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * kPrime;
        // Multiplying carries changes only towards the higher bits; the shift brings them back
        // down to the lower ones.
        h ^= h >> 29;
    }
    // Bytes left over after the whole words go in singly: 20 bytes make two words and four single
    // steps.
    for (; i < size; ++i) h = (h ^ p[i]) * kPrime;
    hash_ = h;
}

void RepeatFrameFilter::BeginFrame(Color clear) {
    clear_ = clear;
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    hash_ = kOffset;
    MixValue(clear);
}

void RepeatFrameFilter::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                      const std::vector<int>& indices, BlendMode blend) {
    // The array sizes are read before the data is appended, so they give the start of this call's
    // range. After a first call of 4 vertices and 6 indices, the second starts at 4 and 6. Index
    // values are stored unchanged, because playback hands over each call's vertices as an array of
    // its own.
    calls_.push_back({Call::kTriangles,
                      texture,
                      blend,
                      vertices_.size(),
                      vertices.size(),
                      indices_.size(),
                      indices.size(),
                      {},
                      {}});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    // A texture is known by its identity and the version of its pixels.
    const uint64_t id = texture ? texture->id() : 0;
    const uint32_t version = texture ? texture->version() : 0;
    const bool smooth = texture && texture->smooth;
    MixValue(id);
    MixValue(version);
    MixValue(smooth);
    MixValue(blend);
    if (!vertices.empty()) Mix(vertices.data(), vertices.size() * sizeof(Vertex));
    if (!indices.empty()) Mix(indices.data(), indices.size() * sizeof(int));
}

void RepeatFrameFilter::DrawText(const TextDraw& t) {
    calls_.push_back({Call::kText, nullptr, BlendMode::Alpha, 0, 0, 0, 0, t, {}});
    // The characters are hashed through their pointer and the other fields one by one, so the
    // result follows the content of the text and not where it is held.
    Mix(t.text.data(), t.text.size());
    MixValue(t.fontPx);
    MixValue(t.color);
    MixValue(t.box);
    MixValue(t.align);
    MixValue(t.wrap);
    MixValue(t.outlinePx);
    MixValue(t.outlineColor);
}

void RepeatFrameFilter::SetViewport(int x, int y, int w, int h) {
    calls_.push_back({Call::kViewport, nullptr, BlendMode::Alpha, 0, 0, 0, 0, {}, {x, y, w, h}});
    const int v[4] = {x, y, w, h};
    Mix(v, sizeof v);
}

void RepeatFrameFilter::EndFrame() {
    const int w = screen_.pixelWidth(), h = screen_.pixelHeight();
    // The size is compared as well, since the same calls on a resized output still need drawing. A
    // skipped frame leaves the shown values as they were.
    if (!force_ && hash_ == shownHash_ && w == shownWidth_ && h == shownHeight_) {
        presented_ = false;
        ++skippedFrames_;
        return;
    }
    force_ = false;
    shownHash_ = hash_;
    shownWidth_ = w;
    shownHeight_ = h;
    // the frame's texts first, together: a scene's first frame has many new ones to make
    scratchTexts_.clear();
    // These pointers into calls_ hold because nothing is appended to it before playback ends.
    for (const Call& c : calls_)
        if (c.kind == Call::kText) scratchTexts_.push_back(&c.textDraw);
    if (!scratchTexts_.empty()) screen_.PrepareTexts(scratchTexts_);
    screen_.BeginFrame(clear_);
    for (const Call& c : calls_) {
        if (c.kind == Call::kText) {
            screen_.DrawText(c.textDraw);
            continue;
        }
        if (c.kind == Call::kViewport) {
            screen_.SetViewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
            continue;
        }
        scratchVertices_.assign(
            vertices_.begin() + static_cast<long>(c.firstVertex),
            vertices_.begin() + static_cast<long>(c.firstVertex + c.vertexCount));
        scratchIndices_.assign(indices_.begin() + static_cast<long>(c.firstIndex),
                               indices_.begin() + static_cast<long>(c.firstIndex + c.indexCount));
        screen_.DrawTriangles(c.texture, scratchVertices_, scratchIndices_, c.blend);
    }
    screen_.EndFrame();
    presented_ = true;
    ++presentedFrames_;
}

}  // namespace lp

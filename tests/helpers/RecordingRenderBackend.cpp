/*
 * Stores each draw call as data and answers questions about quads from it. BeginFrame starts a new
 * record, the draw methods append to it with one shared sequence counter, and the quad methods
 * number quads from 0 across all triangle calls.
 */
#include "helpers/RecordingRenderBackend.h"

namespace lp {

RecordingRenderBackend::RecordingRenderBackend(int width, int height)
    : width_(width), height_(height) {}

void RecordingRenderBackend::BeginFrame(Color clear) {
    // keep the old calls' buffers for this frame's, so recording a steady scene allocates little
    for (auto& call : triangles) spare_.push_back(std::move(call));
    triangles.clear();
    texts.clear();
    clearColor = clear;
    sequence_ = 0;
    ++framesBegun;
}

void RecordingRenderBackend::DrawTriangles(const Texture* texture,
                                           const std::vector<Vertex>& vertices,
                                           const std::vector<int>& indices, BlendMode blend) {
    // A reused call still holds an old frame's values, so every field has to be set below;
    // `assign` replaces the contents but can keep the capacity.
    TriangleCall call;
    if (!spare_.empty()) {
        call = std::move(spare_.back());
        spare_.pop_back();
    }
    call.texture = texture;
    call.textureName = texture ? texture->name : std::string();
    call.vertices.assign(vertices.begin(), vertices.end());
    call.indices.assign(indices.begin(), indices.end());
    call.blend = blend;
    call.sequence = sequence_++;
    triangles.push_back(std::move(call));
}

void RecordingRenderBackend::DrawText(const TextDraw& text) {
    texts.push_back({text, sequence_++});
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "P空格" is 7 bytes but 3 code
// points, so at 20 px it measures 30 by 20.
Vec2 RecordingRenderBackend::MeasureText(const std::string& text, float fontPx) {
    int codePoints = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++codePoints;
    return {codePoints * fontPx * 0.5f, fontPx};
}

std::vector<std::string> RecordingRenderBackend::QuadTextureNames() const {
    std::vector<std::string> names;
    // Leftover indices short of six are ignored, as in QuadCount, so entry n here belongs to
    // QuadVertices(n).
    for (const auto& call : triangles)
        for (size_t i = 0; i + 6 <= call.indices.size(); i += 6) names.push_back(call.textureName);
    return names;
}

int RecordingRenderBackend::QuadCount() const {
    int n = 0;
    for (const auto& call : triangles) n += static_cast<int>(call.indices.size() / 6);
    return n;
}

// `n` must not be negative; past the last quad the result is empty. With calls of 2 and 3 quads, n
// = 3 skips the first call, becomes 1 and reads indices 6 to 11 of the second.
std::vector<Vertex> RecordingRenderBackend::QuadVertices(int n) const {
    for (const auto& call : triangles) {
        int quads = static_cast<int>(call.indices.size() / 6);
        if (n >= quads) {
            n -= quads;
            continue;
        }
        // quads are (0, 1, 2, 0, 2, 3) over four vertices
        const int* q = &call.indices[static_cast<size_t>(n) * 6];
        return {call.vertices[q[0]], call.vertices[q[1]], call.vertices[q[2]], call.vertices[q[5]]};
    }
    return {};
}

Vec2 RecordingRenderBackend::QuadCenter(int n) const {
    auto v = QuadVertices(n);
    Vec2 c;
    for (const Vertex& x : v) c = c + Vec2{x.x, x.y} * 0.25f;
    return c;
}

}  // namespace lp

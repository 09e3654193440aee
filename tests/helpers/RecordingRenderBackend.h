#pragma once
// A render backend for tests: draws nothing and records every call of the current frame
// (triangles with their texture, vertices and blend mode; texts), so tests can check what
// was drawn, where and in which order.
#include <set>
#include <string>
#include <vector>

#include "core/RenderBackend.h"

namespace lp {

class RecordingRenderBackend : public RenderBackend {
public:
    struct TriangleCall {
        const Texture* texture;  ///< null: untextured
        std::string textureName;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendMode blend;
        int sequence;  ///< position among all calls of the frame, texts included
    };
    struct TextCall {
        TextDraw text;
        int sequence;
    };

    explicit RecordingRenderBackend(int width = 540, int height = 960);

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend) override;
    void DrawText(const TextDraw& text) override;
    /// Half the font size per character (code point) wide, the font size high.
    Vec2 MeasureText(const std::string& text, float fontPx) override;
    void Prepare(const Texture& texture) override { prepared.insert(&texture); }
    void EndFrame() override { ++framesEnded; }
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool SaveScreenshot(const std::string&) override { return false; }

    // The current (or last) frame's calls; BeginFrame clears them.
    std::vector<TriangleCall> triangles;
    std::vector<TextCall> texts;
    Color clearColor;
    /// Textures handed over ahead of their first draw, over all frames.
    std::set<const Texture*> prepared;
    int framesBegun = 0;
    int framesEnded = 0;

    /// One entry per quad (6 indices) in draw order: the name of its texture ("" untextured).
    std::vector<std::string> QuadTextureNames() const;
    /// Quads of the frame (triangle pairs), over all calls.
    int QuadCount() const;
    /// Mean of the vertices of the n-th quad of the frame, in screen pixels.
    Vec2 QuadCenter(int n) const;
    /// The n-th quad's four vertices (in the order they were given).
    std::vector<Vertex> QuadVertices(int n) const;

private:
    std::vector<TriangleCall> spare_;  ///< last frame's calls, their buffers reused
    int width_, height_;
    int sequence_ = 0;
};

}  // namespace lp

#pragma once
// Draws the game into the page's canvas with WebGL: textures are uploaded when first drawn or
// changed and dropped when unused for a while; text is laid out and drawn by the browser's own
// canvas text into textures, with the shipped font subset loaded as a web font.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/RenderBackend.h"

namespace lp {

class WebRenderBackend : public RenderBackend {
public:
    /// False when the page has no WebGL.
    bool Open();
    /// Follows the canvas's size on the page; true when it changed.
    bool FollowCanvasSize();

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend) override;
    void DrawText(const TextDraw& text) override;
    Vec2 MeasureText(const std::string& text, float fontPx) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
    bool SaveScreenshot(const std::string& pngPath) override;

private:
    struct Uploaded {
        uint32_t key;
        uint32_t version;
        bool smooth;
        uint64_t lastUsed;
    };
    struct TextBlock {
        uint32_t key;
        int width, height;
        uint64_t lastUsed;
    };
    uint32_t Upload(const Texture& t);
    void EvictUnused();

    int width_ = 540, height_ = 960;
    uint64_t frame_ = 0;
    uint32_t nextKey_ = 1;
    std::unordered_map<uint64_t, Uploaded> textures_;  ///< by Texture::id()
    std::unordered_map<std::string, TextBlock> texts_;
    std::vector<Vertex> quad_;
};

}  // namespace lp

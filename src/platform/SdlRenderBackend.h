#pragma once
// The SDL2 render backend: on a resizable portrait window, or offscreen on a software
// surface in memory (no display needed: headless runs and screenshots). Textures are uploaded
// on first use and again when their version changes; triangles go through SDL_RenderGeometry
// with per-vertex colour; text through SdlTextRenderer.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/RenderBackend.h"
#include "platform/SdlTextRenderer.h"

namespace lp {

class SdlRenderBackend : public RenderBackend {
public:
    /// The bundled CJK font under the resource folder's fonts/.
    static std::string DefaultFontPath();
    /// A resizable window of `width` x `height` (SDL video must be initialised); null and
    /// logged when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(
        const std::string& title, int width = 540, int height = 960,
        const std::string& fontPath = DefaultFontPath(), int x = SDL_WINDOWPOS_CENTERED,
        int y = SDL_WINDOWPOS_CENTERED);
    /// Draws into a surface in memory with SDL's software renderer.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(
        int width, int height, const std::string& fontPath = DefaultFontPath());
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend) override;
    void DrawText(const TextDraw& text) override;
    void SetViewport(int x, int y, int w, int h) override;
    Vec2 MeasureText(const std::string& text, float fontPx) override;
    void Prepare(const Texture& texture) override { Upload(texture); }
    void PrepareTexts(const std::vector<const TextDraw*>& texts) override { text_->Prepare(texts); }
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
    bool SaveScreenshot(const std::string& pngPath) override;

    bool isOffscreen() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool isFullscreen() const { return fullscreen_; }
    /// Reads the output size again after the window changed; true when it is different.
    bool RefreshOutputSize();
    /// A window keeps a copy of each finished frame for ReadPixels and SaveScreenshot only
    /// when asked (it costs a read-back per frame); offscreen frames are always readable.
    void SetKeepFrameCopies(bool keep) { keepFrameCopies_ = keep; }
    int cachedTextureCount() const { return static_cast<int>(textures_.size()); }
    SdlTextRenderer& text() { return *text_; }

private:
    SdlRenderBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer,
                     const std::string& fontPath);
    SDL_Texture* Upload(const Texture& texture);
    /// Hands the triangles to SDL as they are.
    void Submit(SDL_Texture* tex, const std::vector<Vertex>& vertices,
                const std::vector<int>& indices, BlendMode blend);
    void EvictUnused();
    /// A white texel for untextured triangles on a GL renderer (see Submit).
    SDL_Texture* WhiteTexel();
    bool CopyFrame(std::vector<uint8_t>& rgba);

    struct Cached {
        SDL_Texture* texture;
        uint32_t version;
        int width, height;
        bool smooth;
        uint64_t lastUsed;
    };
    SDL_Window* window_;
    SDL_Surface* surface_;  ///< offscreen target, else null
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unordered_map<uint64_t, Cached> textures_;
    SDL_Texture* white_ = nullptr;
    bool whiteTried_ = false;
    std::vector<SDL_Vertex> scratch_;
    /// SDL's software rasteriser: it needs large triangles cut smaller (see DrawTriangles).
    bool software_ = false;
    std::vector<Vertex> splitVertices_;
    std::vector<int> splitIndices_;
    std::vector<uint8_t> frameCopy_;
    int frameCopyWidth_ = 0, frameCopyHeight_ = 0;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
    bool fullscreen_ = false;
    bool keepFrameCopies_ = false;
    bool hasFrameCopy_ = false;
};

}  // namespace lp

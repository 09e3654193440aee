#pragma once
// Passes a frame on to the screen only when it differs from the last one shown. The frame is
// recorded as it is drawn, with a fingerprint of every call (vertices, textures and their
// versions, texts); at its end it is played into the real backend unless the fingerprint
// matches the frame already on the screen. A paused game under its pause panel then costs
// the tick alone, not the drawing and presenting of the same picture sixty times a second.
// Textures are only referred to: a recorded frame is played back before EndFrame returns,
// while everything it names still lives.
#include <cstdint>
#include <vector>

#include "core/RenderBackend.h"

namespace lp {

class RepeatFrameFilter : public RenderBackend {
public:
    explicit RepeatFrameFilter(RenderBackend& screen) : screen_(screen) {}

    int pixelWidth() const override { return screen_.pixelWidth(); }
    int pixelHeight() const override { return screen_.pixelHeight(); }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend) override;
    void DrawText(const TextDraw& text) override;
    void SetViewport(int x, int y, int w, int h) override;
    Vec2 MeasureText(const std::string& text, float fontPx) override {
        return screen_.MeasureText(text, fontPx);
    }
    void Prepare(const Texture& texture) override { screen_.Prepare(texture); }
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override {
        return screen_.ReadPixels(rgba, w, h);
    }
    bool SaveScreenshot(const std::string& pngPath) override {
        return screen_.SaveScreenshot(pngPath);
    }

    /// The next frame goes to the screen whatever it shows (the window was uncovered,
    /// resized or restored: what it showed is gone).
    void ForceNextFrame() { force_ = true; }
    /// Whether the last finished frame reached the screen.
    bool lastFramePresented() const { return presented_; }
    long presentedFrames() const { return presentedFrames_; }
    long skippedFrames() const { return skippedFrames_; }

private:
    struct Call {
        enum Kind { kTriangles, kText, kViewport } kind;
        const Texture* texture;
        BlendMode blend;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
        TextDraw textDraw;
        int viewport[4];
    };
    void Mix(const void* bytes, size_t size);
    template <class T>
    void MixValue(const T& v) {
        Mix(&v, sizeof v);
    }

    RenderBackend& screen_;
    Color clear_;
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
    std::vector<const TextDraw*> scratchTexts_;
    uint64_t hash_ = 0;
    uint64_t shownHash_ = 0;
    int shownWidth_ = -1, shownHeight_ = -1;
    bool force_ = true;
    bool presented_ = false;
    long presentedFrames_ = 0, skippedFrames_ = 0;
};

}  // namespace lp

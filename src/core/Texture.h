#pragma once
// A picture in memory, RGBA 8 bits per channel, rows top to bottom. Backends upload it on
// first use and again whenever `version` changes.
//
// A texture may be made with a painter instead of pixels: its size is known at once, and the
// picture is painted the first time anything reads or writes its pixels (a backend's upload,
// a test looking at it). Generated art that is never drawn (headless runs) costs no memory.
// A painter may paint in steps, one per call, onto the same pixels, so that a big picture can
// be made a step per frame; the first read paints whatever steps are left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lp {

class Texture {
public:
    /// Paints the picture into a transparent texture of the final size.
    using Painter = std::function<void(Texture&)>;

    Texture(int w, int h);
    /// A texture whose pixels `painter` fills on first access (one thread at a time: the
    /// start paints the first pictures aside while nothing else touches them), called
    /// `steps` times: each call paints the next step.
    Texture(int w, int h, Painter painter, int steps = 1);
    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    /// Call after editing pixels so backends upload the new contents.
    void Touch() { ++version_; }
    /// False while a lazily painted texture has not been painted yet.
    bool painted() const { return !painter_; }
    /// Paints the next step of a lazily painted texture; true once it is painted.
    bool PaintStep();

    /// width*height*4 bytes, RGBA
    std::vector<uint8_t>& pixels() {
        if (painter_) [[unlikely]]
            PaintNow();
        return pixels_;
    }
    const std::vector<uint8_t>& pixels() const {
        if (painter_) [[unlikely]]
            PaintNow();
        return pixels_;
    }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    /// Straight-alpha "over" blend of c onto the pixel.
    void BlendPixel(int x, int y, Color c);
    void Fill(Color c);

    std::string name;
    bool smooth = true;  ///< linear filtering when scaled

private:
    /// Runs the steps left; reading a picture that was not made yet is not an edit.
    void PaintNow() const { Paint(stepsLeft_); }
    /// Runs the next `count` steps.
    void Paint(int count) const;

    int width_, height_;
    uint64_t id_;
    uint32_t version_ = 1;
    // filled on first access, also through a const reference
    mutable std::vector<uint8_t> pixels_;
    mutable Painter painter_;
    mutable int stepsLeft_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace lp

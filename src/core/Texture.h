#pragma once
// A picture in memory, RGBA 8 bits per channel, rows top to bottom. Backends upload it on
// first use and again whenever `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lp {

class Texture {
public:
    Texture(int w, int h);
    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    /// Call after editing pixels so backends upload the new contents.
    void Touch() { ++version_; }

    std::vector<uint8_t>& pixels() { return pixels_; }  ///< width*height*4 bytes, RGBA
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    /// Straight-alpha "over" blend of c onto the pixel.
    void BlendPixel(int x, int y, Color c);
    void Fill(Color c);

    std::string name;
    bool smooth = true;  ///< linear filtering when scaled

private:
    int width_, height_;
    uint64_t id_;
    uint32_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace lp

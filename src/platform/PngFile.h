#pragma once
// Writes RGBA pictures as PNG files (screenshots): rows filtered the usual adaptive way and
// deflated with zlib, which the font library loads anyway, so no image library is needed.
#include <cstdint>
#include <string>
#include <vector>

namespace lp {

class PngFile {
public:
    /// `rgba` holds w*h*4 bytes, rows top to bottom. False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);
    /// The bytes of the PNG file of the picture (empty for a picture of no pixels).
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int w, int h);
};

}  // namespace lp

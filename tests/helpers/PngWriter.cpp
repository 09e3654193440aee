/*
 * Builds a whole PNG in memory and writes it to disk in one call. Pixel rows become a zlib stream,
 * and Chunk frames each part with its length and CRC. ContactSheet collects pointers to textures,
 * and Compose draws them into a new texture that WritePng can save.
 */
#include "helpers/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace lp::testing {

namespace {

// Returns the CRC-32 without its final inversion, which Chunk applies. The table is built once, on
// the first call.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// The length counts `data` alone, but the CRC also covers the four type bytes, hence the joined
// `body`. An empty `data` gives 12 bytes.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

bool WritePng(const Texture& tex, const std::string& path) {
    const int w = tex.width(), h = tex.height();
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(w * 4 + 1) * h);
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        const uint8_t* row = &tex.pixels()[static_cast<size_t>(y) * w * 4];
        raw.insert(raw.end(), row, row + w * 4);
    }
    // zlib stream of stored blocks
    std::vector<uint8_t> z{0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    // A stored block's length has 16 bits, so 65535 bytes is its limit. A 200x100 texture gives
    // 801 * 100 = 80100 raw bytes: one block of 65535, then a final one of 14565. `off == 0` gives
    // empty input its final block too.
    for (size_t off = 0; off < raw.size() || off == 0; off += 65535) {
        size_t len = std::min<size_t>(65535, raw.size() - off);
        bool last = off + len >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(len & 0xFF));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len & 0xFF));
        z.push_back(static_cast<uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + off, raw.begin() + off + len);
        if (last) break;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(f);
}

ContactSheet::ContactSheet(int columns, int cell) : columns_(columns), cell_(cell) {}

// Only the address is kept, so `tex` must stay alive and in place until the last Compose.
void ContactSheet::Add(const Texture& tex) {
    items_.push_back(&tex);
}

Texture ContactSheet::Compose(Color background) const {
    const int pad = 6;
    // Rounds up: 5 pictures in 2 columns give (5 + 1) / 2 = 3 rows. `columns_` must not be zero.
    int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    Texture sheet(columns_ * (cell_ + pad) + pad, std::max(1, rows) * (cell_ + pad) + pad);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            bool check = ((x / 8) + (y / 8)) % 2 == 0;
            float f = check ? 1.0f : 0.88f;
            sheet.SetPixel(x, y, {background.r * f, background.g * f, background.b * f, 1});
        }
    for (size_t i = 0; i < items_.size(); ++i) {
        const Texture& t = *items_[i];
        // The tighter side decides, and small pictures are enlarged. A 200x100 picture in a cell
        // of 100 gets 0.5 and covers 100x50, starting at the cell's corner, not centred.
        float scale =
            std::min(static_cast<float>(cell_) / t.width(), static_cast<float>(cell_) / t.height());
        int ox = pad + static_cast<int>(i % columns_) * (cell_ + pad);
        int oy = pad + static_cast<int>(i / columns_) * (cell_ + pad);
        int w = static_cast<int>(t.width() * scale), h = static_cast<int>(t.height() * scale);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sheet.BlendPixel(
                    ox + x, oy + y,
                    t.GetPixel(static_cast<int>(x / scale), static_cast<int>(y / scale)));
    }
    return sheet;
}

}  // namespace lp::testing

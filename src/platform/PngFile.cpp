/*
 * Turns a block of RGBA pixels into a complete PNG in memory and optionally saves it. Encode
 * passes each row through FilterRow, deflates all the filtered rows as one stream and wraps the
 * result with Chunk. An empty vector is the failure value throughout, which Write turns into
 * false.
 */
#include "platform/PngFile.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace lp {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts only the data, while the CRC covers type and data, hence `start` is taken
// after the length. An empty IEND still takes 12 bytes: 4 length, 4 type, 4 CRC.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

// Picks whichever neighbour is nearest to a + b - c. Ties go to a, then b, and a decoder relies on
// that order. For a=10, b=20, c=15 the estimate is 15, the distances are 5, 5 and 0, and c wins.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

/// Appends one row behind the filter that leaves the smallest differences (the usual
/// heuristic: it makes the deflated picture several times smaller than unfiltered rows).
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::vector<uint8_t>& out) {
    constexpr int kBpp = 4;
    std::array<std::vector<uint8_t>, 5> tried;
    size_t best = 0;
    uint64_t bestCost = UINT64_MAX;
    for (size_t f = 0; f < tried.size(); ++f) {
        std::vector<uint8_t>& t = tried[f];
        t.resize(bytes);
        uint64_t cost = 0;
        for (size_t i = 0; i < bytes; ++i) {
            // Neighbours are the same colour channel one pixel back, hence kBpp; those left of or
            // above the picture count as 0.
            const int a = i >= kBpp ? row[i - kBpp] : 0, b = above ? above[i] : 0;
            const int c = above && i >= kBpp ? above[i - kBpp] : 0;
            int predicted = 0;
            switch (f) {
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    break;
            }
            // The difference wraps modulo 256 and the decoder's addition wraps back: 5 - 250 is
            // stored as 11, and 250 + 11 gives 5 again.
            t[i] = static_cast<uint8_t>(row[i] - predicted);
            // Read as signed, so a stored 255 costs 1, as a difference of -1 should.
            cost += static_cast<uint64_t>(std::abs(static_cast<int8_t>(t[i])));
        }
        // On a tie the lower filter number stays; an all-zero first row keeps filter 0.
        if (cost < bestCost) bestCost = cost, best = f;
    }
    out.push_back(static_cast<uint8_t>(best));
    out.insert(out.end(), tried[best].begin(), tried[best].end());
}

}  // namespace

std::vector<uint8_t> PngFile::Encode(const std::vector<uint8_t>& rgba, int w, int h) {
    // The cast makes the whole product size_t, so a large picture does not overflow int.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return {};
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> filtered;
    filtered.reserve((stride + 1) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        FilterRow(&rgba[y * stride], y > 0 ? &rgba[(y - 1) * stride] : nullptr, stride, filtered);
    // packedSize goes into compress2 as the buffer's capacity and comes back as the length used,
    // which the resize below trims to.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

bool PngFile::Write(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
    std::vector<uint8_t> png = Encode(rgba, w, h);
    // Checked before opening, so a picture that cannot be encoded does not truncate an existing
    // file.
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace lp

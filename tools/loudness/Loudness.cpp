// longpo_loudness: integrated loudness (ITU-R BS.1770-4: K-weighting, 400 ms blocks with 75 %
// overlap, absolute gate at -70 LUFS and relative gate 10 LU below) and the number of clipped
// samples of a recorded mix. Reads a 16-bit PCM WAV file, or raw signed 16-bit little-endian
// samples (what SDL's disk audio driver writes) when the rate and channels are given.
// Usage: longpo_loudness FILE.wav | longpo_loudness FILE.raw RATE CHANNELS
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Samples are interleaved: in stereo, left and right of one frame lie side by side. The rate
// counts frames per second, not single samples.
struct Pcm {
    std::vector<int16_t> samples;
    int rate = 0, channels = 0;
};

// Assembles the value byte by byte, so the host's byte order does not matter: 44 AC 00 00 (hex)
// gives 44100. The top byte is cast first because shifting it as a signed int could overflow.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool ReadFile(const char* path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Walks the chunks until the first "data" chunk that follows a valid "fmt " chunk and skips the
// others. Returns false if the chunks run out before that.
bool ParseWav(const std::vector<unsigned char>& b, Pcm& pcm) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return false;
    size_t at = 12;
    bool fmt = false;
    while (at + 8 <= b.size()) {
        const uint32_t size = Le32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        // The body is read only after this check, so a chunk that claims more bytes than the file
        // holds is rejected first.
        if (at + 8 + size > b.size()) return false;
        if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16) {
            if (Le16(body) != 1 || Le16(body + 14) != 16) return false;  // 16-bit PCM only
            pcm.channels = Le16(body + 2);
            pcm.rate = static_cast<int>(Le32(body + 4));
            fmt = true;
        } else if (!std::memcmp(&b[at], "data", 4) && fmt) {
            // Halving the size drops an odd last byte, which would be half a sample.
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), body, pcm.samples.size() * 2);
            return pcm.channels > 0 && pcm.rate > 0;
        }
        // RIFF chunks are padded to an even length that the size field leaves out: a 5-byte body
        // advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

/// One biquad section, direct form I.
struct Biquad {
    // Coefficients are already divided by a0. KWeighting fills them by position, so their order
    // must stay; the state below then starts at zero.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be shifted before the newer one is overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The K-weighting of BS.1770 at any sample rate (the 48 kHz coefficients of the standard,
/// derived from their analogue prototypes).
void KWeighting(double rate, Biquad& shelf, Biquad& highPass) {
    const double pi = 3.14159265358979323846;
    {
        const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
        // The tangent warps the corner frequency so that it lands in the right place after the
        // bilinear transform. vh is the shelf's gain as a factor, about 1.585 for 4 dB; low
        // frequencies pass at gain 1.
        const double k = std::tan(pi * f0 / rate), vh = std::pow(10.0, g / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                 (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        // The feed-forward coefficients sum to zero, which removes any constant offset. They are
        // not divided by a0, unlike those of the shelf.
        highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: longpo_loudness FILE.wav | FILE.raw RATE CHANNELS\n");
        return 2;
    }
    std::vector<unsigned char> bytes;
    if (!ReadFile(argv[1], bytes)) {
        std::fprintf(stderr, "longpo_loudness: cannot read %s\n", argv[1]);
        return 1;
    }
    Pcm pcm;
    // The number of arguments selects raw input, not the file's extension. atoi yields 0 for text
    // that is no number, which the range check below turns away.
    if (argc == 4) {
        pcm.rate = std::atoi(argv[2]);
        pcm.channels = std::atoi(argv[3]);
        pcm.samples.resize(bytes.size() / 2);
        std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * 2);
    } else if (!ParseWav(bytes, pcm)) {
        std::fprintf(stderr, "longpo_loudness: %s is no 16-bit PCM WAV file\n", argv[1]);
        return 1;
    }
    if (pcm.rate <= 0 || pcm.channels <= 0 || pcm.channels > 2) {
        std::fprintf(stderr, "longpo_loudness: wants one or two channels\n");
        return 1;
    }
    // An incomplete last frame is dropped by the integer division.
    const size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    long clipped = 0;
    double peak = 0;
    std::vector<double> energy(frames, 0.0);  // K-weighted sum over the channels, per frame
    for (int c = 0; c < pcm.channels; ++c) {
        // Each channel needs fresh filters, since their state holds the history of one signal.
        Biquad shelf{}, highPass{};
        KWeighting(pcm.rate, shelf, highPass);
        for (size_t i = 0; i < frames; ++i) {
            const int16_t s = pcm.samples[i * pcm.channels + c];
            // Adds 0 or 1 per sample. -32767 counts as well as -32768, so both polarities have the
            // same threshold.
            clipped += s >= 32767 || s <= -32767;
            peak = std::max(peak, std::abs(s / 32768.0));
            const double y = highPass.Step(shelf.Step(s / 32768.0));
            // Channels are summed, not averaged: the same signal in both reads about 3 dB louder
            // than in one.
            energy[i] += y * y;
        }
    }
    // 400 ms blocks every 100 ms.
    const size_t block = static_cast<size_t>(pcm.rate * 0.4),
                 hop = static_cast<size_t>(pcm.rate * 0.1);
    std::vector<double> blocks;
    // Only full blocks count. At 48 kHz a block is 19200 frames and the hop 4800, so one second
    // gives seven blocks, starting at 0 to 28800. A recording shorter than one block gives none.
    for (size_t start = 0; block > 0 && start + block <= frames; start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += energy[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); };
    // Averages energies, not decibel values, over the blocks louder than the gate. The z > 0 test
    // keeps silent blocks away from the logarithm, and 0.0 means that no block passed.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        long n = 0;
        for (double z : blocks)
            if (z > 0 && lufs(z) > gate) sum += z, ++n;
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    // The first mean sets the second gate: at -20 LUFS, blocks at or below -30 drop out. If
    // nothing passed the first gate, the result is minus infinity.
    const double integrated = absolute > 0 ? lufs(gatedMean(lufs(absolute) - 10.0)) : -INFINITY;
    // The floor of 1e-9 makes digital silence print as -180 dBFS, and the lower limit of 1 avoids
    // dividing by zero for an empty file.
    std::printf(
        "seconds %.1f  integrated %.1f LUFS  peak %.1f dBFS  clipped %ld of %zu samples (%.3f "
        "%%)\n",
        static_cast<double>(frames) / pcm.rate, integrated, 20.0 * std::log10(std::max(peak, 1e-9)),
        clipped, pcm.samples.size(), 100.0 * clipped / std::max<size_t>(1, pcm.samples.size()));
    return 0;
}

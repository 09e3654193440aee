#pragma once
// Writes 16-bit PCM WAV files: the game's sound recorded offline (--mix), for listening to it
// and measuring its loudness.
#include <cstdint>
#include <string>
#include <vector>

namespace lp {

class WavFile {
public:
    /// `samples` interleaved by channel. False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
                      int channels);
};

}  // namespace lp

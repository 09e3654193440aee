#pragma once
// A tiny additive synthesiser for the game's sound effects and music: notes with an envelope,
// pitch glides and vibrato on a few classic waves, filtered noise, an echo, and conversion to a
// 16-bit clip, mono or stereo from two buffers. Everything is deterministic: the noise comes from a
// fixed-seed generator.
#include <cstdint>
#include <string>
#include <vector>

#include "core/AudioBackend.h"

namespace lp {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    /// How one note sounds. Times in seconds, levels 0..1.
    struct Voice {
        Wave wave = Wave::Sine;
        float gain = 0.5f;
        float attack = 0.004f;
        /// Time constant of the fall from the peak towards `sustain`.
        float decay = 0.15f;
        float sustain = 0.0f;
        /// Linear fade over the note's last `release` seconds.
        float release = 0.02f;
        /// One-pole low-pass on the note, 0 for none. For noise this is the band centre.
        float cutoffHz = 0;
        float vibratoHz = 0, vibratoCents = 0;
        /// Upper partials mixed into a sine (0..1 each): a round, bell-like colour.
        float harmonic2 = 0, harmonic3 = 0;
    };

    /// A silent buffer `seconds` long. With `loop`, notes running past the end wrap to the
    /// start, so the buffer repeats seamlessly.
    explicit SoundSynth(float seconds, bool loop = false);

    /// Adds a note starting at `start` lasting `duration`, its pitch gliding exponentially from
    /// `fromHz` to `toHz`. For noise the glide moves the band centre.
    void AddNote(float start, float duration, float fromHz, float toHz, const Voice& voice);
    void AddNote(float start, float duration, float hz, const Voice& voice) {
        AddNote(start, duration, hz, hz, voice);
    }
    /// A struck metal tone: inharmonic partials that fade at different speeds.
    void AddBell(float start, float duration, float hz, float gain);
    /// A repeating echo (feedback 0..1) of everything so far.
    void AddEcho(float delaySeconds, float feedback);
    void LowPass(float cutoffHz);

    /// Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float Midi(float note);

    const std::vector<float>& samples() const { return samples_; }
    /// Scales to `peak` (0..1 of full scale) and converts; an all-silent buffer stays silent.
    AudioClipPtr ToClip(const std::string& name, float peak = 0.8f) const;
    /// The two buffers as one interleaved stereo clip, scaled together to `peak` (the louder
    /// side reaches it); the shorter buffer is padded with silence.
    static AudioClipPtr ToStereoClip(const SoundSynth& left, const SoundSynth& right,
                                     const std::string& name, float peak = 0.8f);

private:
    void Accumulate(long index, float value);
    float NextNoise();

    std::vector<float> samples_;
    bool loop_;
    uint32_t noiseState_ = 0x1234567u;
};

}  // namespace lp

/*
 * Mixes notes, bells and band-filtered noise into one float buffer and converts the result to
 * 16-bit clips. AddNote produces each sample from wave, filter and envelope, and Accumulate
 * decides whether a position outside the buffer wraps or is dropped. AddEcho and LowPass rewrite
 * the buffer in place, so they affect only what was added before them. Levels may pass 1 while
 * mixing, because the clip conversions rescale at the end.
 */
#include "scenes/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"

namespace lp {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

/// Softens the step of a square or saw wave where it jumps (band-limited edges).
float PolyBlep(float phase, float step) {
    // The step is the phase advance per sample, so only samples within one step of the jump are
    // bent. For a saw at phase 0 this gives -1, which lifts the wave from -1 to 0, the middle of
    // its jump. A step of 0 enters neither branch, so nothing divides by zero.
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Envelope(const SoundSynth::Voice& v, float t, float duration) {
    float e = t < v.attack ? t / v.attack
                           : v.sustain + (1.0f - v.sustain) *
                                             std::exp(-(t - v.attack) / std::max(v.decay, 1e-4f));
    float left = duration - t;
    if (v.release > 0 && left < v.release) e *= std::max(0.0f, left / v.release);
    return e;
}

}  // namespace

// Truncates to whole samples, 0.5 s giving 11025; a negative time gives an empty buffer.
SoundSynth::SoundSynth(float seconds, bool loop)
    : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f), loop_(loop) {}

// Twelve notes double the frequency, so 81 gives 880 Hz.
float SoundSynth::Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void SoundSynth::Accumulate(long index, float value) {
    long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    // The remainder keeps the sign of a negative index, hence the added n: with 100 samples, -1
    // becomes 99.
    if (loop_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += value;
}

float SoundSynth::NextNoise() {
    // Unsigned wrap-around is part of the generator. Its top 24 bits are mapped to -1 up to just
    // below 1. The state runs on from note to note, so reordering noise notes changes their sound.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<float>(noiseState_ >> 8) / 8388608.0f - 1.0f;
}

void SoundSynth::AddNote(float start, float duration, float fromHz, float toHz, const Voice& v) {
    if (duration <= 0) return;
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(duration * kSampleRate);
    const float dt = 1.0f / kSampleRate;
    const bool glide = fromHz > 0 && toHz > 0 && std::abs(toHz - fromHz) > 1e-3f;
    // Gliding in the logarithm gives equal intervals in equal times: from 200 to 800 Hz, the
    // halfway pitch is 400. If either end is not positive, the pitch stays at fromHz.
    const float ratio = glide ? std::log(toHz / fromHz) : 0.0f;
    // A coefficient of 1 passes the wave through unfiltered.
    const float lpCoeff = v.cutoffHz > 0 ? 1.0f - std::exp(-kTwoPi * v.cutoffHz * dt) : 1.0f;
    float phase = 0, lp = 0;
    float band = 0, low = 0;  // state-variable filter of the noise
    const float partials = 1.0f + v.harmonic2 + v.harmonic3;
    for (long i = 0; i < count; ++i) {
        float t = i * dt;
        float hz = glide ? fromHz * std::exp(ratio * t / duration) : fromHz;
        if (v.vibratoHz > 0)
            hz *= std::pow(2.0f, v.vibratoCents / 1200.0f * std::sin(kTwoPi * v.vibratoHz * t));
        // The cap holds tones to about 9922 Hz, below half the sample rate, and lets the single
        // subtraction further down keep the phase under 1.
        float step = std::clamp(hz * dt, 0.0f, 0.45f);
        float s = 0;
        switch (v.wave) {
            case Wave::Sine:
                s = (std::sin(kTwoPi * phase) + v.harmonic2 * std::sin(2 * kTwoPi * phase) +
                     v.harmonic3 * std::sin(3 * kTwoPi * phase)) /
                    partials;
                break;
            case Wave::Triangle:
                s = 1.0f - 4.0f * std::abs(phase - 0.5f);
                break;
            case Wave::Square: {
                s = phase < 0.5f ? 1.0f : -1.0f;
                s += PolyBlep(phase, step);
                // The falling edge lies half a cycle later, so the same correction is shifted by
                // half a phase and subtracted.
                float shifted = std::fmod(phase + 0.5f, 1.0f);
                s -= PolyBlep(shifted, step);
                s *= 0.7f;
                break;
            }
            case Wave::Saw:
                s = (2.0f * phase - 1.0f - PolyBlep(phase, step)) * 0.7f;
                break;
            case Wave::Noise: {
                float white = NextNoise();
                if (hz <= 0) {
                    s = white;
                    break;
                }
                // The pitch acts as the band centre. The 3500 Hz cap keeps f near 0.96, since a
                // much larger value would make this recursive filter run away.
                float f = 2.0f * std::sin(kPi * std::min(hz, 3500.0f) * dt);
                low += f * band;
                float high = white - low - band;
                band += f * high;
                s = band * 1.6f;
                break;
            }
        }
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        lp += (s - lp) * lpCoeff;
        Accumulate(first + i, lp * v.gain * Envelope(v, t, duration));
    }
}

void SoundSynth::AddBell(float start, float duration, float hz, float gain) {
    struct Partial {
        float ratio, level, life;
    };
    // Each decay is a share of the bell's duration: in a 1 s bell the fundamental falls with a
    // time constant of 0.35 s, the highest partial with 0.08 s.
    static constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 0.35f}, {2.0f, 0.45f, 0.22f}, {2.76f, 0.35f, 0.16f}, {5.4f, 0.18f, 0.08f}};
    for (const Partial& p : kPartials) {
        Voice v;
        v.gain = gain * p.level;
        v.attack = 0.002f;
        v.decay = duration * p.life;
        v.release = std::min(0.05f, duration * 0.2f);
        AddNote(start, duration, hz * p.ratio, v);
    }
}

void SoundSynth::AddEcho(float delaySeconds, float feedback) {
    const long d = std::lround(delaySeconds * kSampleRate);
    const long n = static_cast<long>(samples_.size());
    if (d <= 0 || d >= n) return;
    // loops echo through their own start; one-shots only forwards
    for (long i = loop_ ? 0 : d; i < n; ++i) {
        long from = ((i - d) % n + n) % n;
        // Later samples read echoes already written, which makes them repeat: with feedback 0.5, a
        // peak of 1 returns as 0.5, then 0.25.
        Accumulate(i, samples_[static_cast<size_t>(from)] * feedback);
    }
}

void SoundSynth::LowPass(float cutoffHz) {
    if (cutoffHz <= 0 || samples_.empty()) return;
    const float k = 1.0f - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    // A loop starts from its last sample instead of silence, which avoids a dip at the seam.
    float y = loop_ ? samples_.back() : 0.0f;
    for (float& s : samples_) {
        y += (s - y) * k;
        s = y;
    }
}

AudioClipPtr SoundSynth::ToClip(const std::string& name, float peak) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kSampleRate;
    float maxAbs = 0;
    for (float s : samples_) maxAbs = std::max(maxAbs, std::abs(s));
    // With peak 0.8 and a loudest sample of 2 the scale is about 13107, so that sample becomes
    // 26214. Quiet mixes are raised likewise, but a nearly silent one gets 0 rather than a huge
    // gain.
    const float scale = maxAbs > 1e-6f ? Clamp01(peak) * 32767.0f / maxAbs : 0.0f;
    clip->samples.reserve(samples_.size());
    for (float s : samples_)
        clip->samples.push_back(
            static_cast<int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return clip;
}

AudioClipPtr SoundSynth::ToStereoClip(const SoundSynth& left, const SoundSynth& right,
                                      const std::string& name, float peak) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kSampleRate;
    clip->channels = 2;
    const std::vector<float>& l = left.samples_;
    const std::vector<float>& r = right.samples_;
    // One maximum over both sides preserves the balance between them.
    float maxAbs = 0;
    for (float s : l) maxAbs = std::max(maxAbs, std::abs(s));
    for (float s : r) maxAbs = std::max(maxAbs, std::abs(s));
    const float scale = maxAbs > 1e-6f ? Clamp01(peak) * 32767.0f / maxAbs : 0.0f;
    const size_t frames = std::max(l.size(), r.size());
    clip->samples.reserve(frames * 2);
    auto value = [scale](const std::vector<float>& side, size_t i) {
        const float s = i < side.size() ? side[i] : 0.0f;
        return static_cast<int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L));
    };
    for (size_t i = 0; i < frames; ++i) {
        clip->samples.push_back(value(l, i));
        clip->samples.push_back(value(r, i));
    }
    return clip;
}

}  // namespace lp

#pragma once
// Sound output. Clips are 16-bit PCM, mono or interleaved stereo, made by the game's own
// synthesiser or loaded files.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lp {

/// A clip may be made lazily: `make` gives its samples the first time a backend (or anyone)
/// calls Prepare(), so a sound that is never played is never synthesized (headless runs).
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    /// 1 mono, 2 stereo (samples interleaved left, right).
    int channels = 1;
    /// The samples; a lazily made clip has them only after Prepare().
    mutable std::vector<int16_t> samples;
    /// Makes the samples of a lazy clip; run once by Prepare() (main thread only).
    mutable std::function<std::vector<int16_t>()> make;

    /// The samples, made now if the clip is lazy. Backends call it before reading them.
    const std::vector<int16_t>& Prepare() const {
        if (make) {
            auto m = std::move(make);
            make = nullptr;
            samples = m();
        }
        return samples;
    }
    float lengthSeconds() const {
        return Prepare().size() / static_cast<float>(sampleRate * std::max(1, channels));
    }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts the clip; returns a voice id (0 when nothing could play).
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// Makes ready ahead of its first play what the backend keeps of a clip with its samples
    /// (the device opened, the clip in the device's format). Loading screens call it.
    virtual void Prepare(const AudioClip& clip) {}
};

/// Plays nothing but remembers what was asked: the headless and test backend.
class RecordingAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back(clip.name);
        return ++lastVoice_;
    }
    void Stop(int) override {}
    bool IsPlaying(int) override { return false; }
    void SetVolume(int, float) override {}
    std::vector<std::string> played;

private:
    int lastVoice_ = 0;
};

}  // namespace lp

#pragma once
// Sound output. Clips are mono 16-bit PCM made by the game's own synthesiser or loaded files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lp {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;
    float lengthSeconds() const { return samples.size() / static_cast<float>(sampleRate); }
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

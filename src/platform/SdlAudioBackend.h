#pragma once
// Sound through SDL2_mixer. Each clip is converted to the device format once and kept as a
// chunk; voices are mixer channels tagged with a generation so a stale voice id never stops
// a newer sound. Without an audio device the backend stays silent: Play returns 0.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AudioBackend.h"

namespace lp {

class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the default device; logs and falls back to silence when there is none.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;

    bool silent() const { return !open_; }
    int cachedClipCount() const { return static_cast<int>(chunks_.size()); }

private:
    struct Converted {
        std::vector<uint8_t> data;  ///< device-format samples the chunk points into
        Mix_Chunk* chunk = nullptr;
        size_t samples;
        int sampleRate;
        uint64_t fingerprint;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int voice) const;
    static uint64_t Fingerprint(const AudioClip& clip);

    bool open_ = false;
    bool ownsAudioSubsystem_ = false;
    int deviceRate_ = 0;
    Uint16 deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> chunks_;
    std::vector<int> channelVoice_;  ///< the voice id each channel plays, 0 none
    int nextGeneration_ = 1;
};

}  // namespace lp

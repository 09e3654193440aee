#pragma once
// Sound through SDL's audio device with a small mixer of its own: the game plays only its own
// PCM clips, so no codec library is needed (and none is loaded at start). The device is opened
// by the first sound played: a run that plays none (sound off, a quick look) never pays for
// opening it, nor for closing it, which waits for two buffers to drain. Each clip is
// converted to the device format once and kept (ahead of its first play, on a thread of its
// own, when a loading screen asks); voices are mixer channels tagged with a
// generation so a stale voice id never stops a newer sound. Without an audio device the
// backend stays silent: Play returns 0. The mix goes through a soft-knee limiter on the
// master bus, so it never clips. An offline backend mixes without a device, on demand
// (Render), for recording a game's sound in step with its frames.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AudioBackend.h"

namespace lp {

class SdlAudioBackend : public AudioBackend {
public:
    /// Nothing is opened yet: the default device is, when the first sound plays.
    SdlAudioBackend();
    /// A mixer without a device (44.1 kHz stereo): sounds are heard only through Render.
    static std::unique_ptr<SdlAudioBackend> CreateOffline();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
    /// Converts the clip on a thread of its own (a music loop takes tens of milliseconds);
    /// its first play takes the result, waiting for it if need be.
    void Prepare(const AudioClip& clip) override;

    /// Puts the sound away (a minimised game: the device is closed, the mixer keeps where
    /// every sound was) or brings it back; a device opened while paused waits to be back.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    /// Whether there is no device to play on (tries to open it if nothing has played yet).
    bool silent() { return !Open(); }
    int cachedClipCount() const { return static_cast<int>(sounds_.size()); }
    /// Offline only: mixes the next `frames` stereo frames and appends them to `out`.
    void Render(size_t frames, std::vector<int16_t>& out);
    int sampleRate() const { return spec_.freq; }

private:
    /// A clip in the device format: interleaved signed 16-bit frames.
    struct Converted {
        std::vector<int16_t> frames;
        size_t samples;
        int sampleRate;
        uint64_t fingerprint;
    };
    /// What one mixer channel plays; touched by the audio thread under the device lock.
    struct Channel {
        const Converted* sound = nullptr;
        size_t position = 0;  ///< next value of sound->frames
        int volume = 0;       ///< 0..kMaxVolume
        bool loop = false;
    };
    /// Locks the device for the life of the guard: the mixer runs on SDL's audio thread.
    class DeviceLock;

    /// Opens the device on the first call; logs and stays silent when there is none.
    bool Open();
    /// The default device at the mixer's format, playing; false (logged) when none opens.
    bool OpenDevice();
    void CloseDevice();
    const Converted* SoundFor(const AudioClip& clip);
    /// The samples in the device format `spec`, or null; safe on any thread.
    static std::unique_ptr<Converted> Convert(const std::vector<int16_t>& samples, int channels,
                                              int rate, const SDL_AudioSpec& spec);
    void StopChannelsPlaying(const Converted* sound);
    int ChannelOf(int voice) const;
    static uint64_t Fingerprint(const AudioClip& clip);
    static void MixCallback(void* self, Uint8* stream, int bytes);
    void Mix(int16_t* out, size_t values);
    /// The master bus: mixBuffer_ through the limiter into `out`.
    void Limit(int16_t* out, size_t values);
    void PrepareMixer();

    SDL_AudioDeviceID device_ = 0;
    bool openTried_ = false;
    bool ready_ = false;  ///< the mixer runs: a device is open, or it is offline
    bool offline_ = false;
    bool ownsAudioSubsystem_ = false;
    SDL_AudioSpec spec_{};
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> sounds_;
    /// A clip converting ahead of its first play, on a thread of its own.
    struct Conversion {
        std::vector<int16_t> samples;
        int channels, rate;
        SDL_AudioSpec spec;
        uint64_t fingerprint;
        std::unique_ptr<Converted> result;
        SDL_Thread* thread = nullptr;
        ~Conversion();
    };
    std::unordered_map<const AudioClip*, std::unique_ptr<Conversion>> converting_;
    std::vector<Channel> channels_;
    std::vector<int> channelVoice_;  ///< the voice id each channel plays, 0 none
    std::vector<int32_t> mixBuffer_;
    int nextGeneration_ = 1;
    float envelope_ = 0;  ///< the limiter's peak level, in sample units
    float releasePerFrame_ = 0;
    bool paused_ = false;
};

}  // namespace lp

#include "platform/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Log.h"
#include "platform/SdlLibrary.h"

namespace lp {

namespace {
constexpr int kChannels = 32;
constexpr int kVoiceShift = 8;  // voice id = generation << 8 | channel
constexpr int kMaxVolume = 128;
constexpr int kDeviceRate = 44100;
constexpr Uint16 kDeviceSamples = 1024;

// The master bus: a peak limiter with a soft knee. Below the knee the mix passes untouched;
// above it the level bends smoothly towards the ceiling and never reaches full scale, however
// many voices pile up. The envelope rises at once with a peak and falls back over ~80 ms, and
// both channels share one gain, so the stereo picture holds.
constexpr float kFullScale = 32767.0f;
constexpr float kKnee = 0.7f * kFullScale;      // about -3 dBFS
constexpr float kCeiling = 0.96f * kFullScale;  // about -0.35 dBFS
constexpr float kReleaseSeconds = 0.08f;

int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * kMaxVolume + 0.5f);
}

/// The level a peak of `x` comes out at: itself below the knee, then a tanh bend that
/// approaches the ceiling without reaching it.
float SoftKnee(float x) {
    if (x <= kKnee) return x;
    const float room = kCeiling - kKnee;
    return kKnee + room * std::tanh((x - kKnee) / room);
}
}  // namespace

class SdlAudioBackend::DeviceLock {
public:
    // An offline mixer has no device and no audio thread: nothing to lock.
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) Sdl().LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_ != 0) Sdl().UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudioBackend::SdlAudioBackend() = default;

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::CreateOffline() {
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->offline_ = true;
    b->openTried_ = true;
    b->ready_ = true;
    b->spec_.freq = kDeviceRate;
    b->spec_.format = AUDIO_S16SYS;
    b->spec_.channels = 2;
    b->PrepareMixer();
    return b;
}

void SdlAudioBackend::PrepareMixer() {
    channels_.assign(kChannels, Channel{});
    channelVoice_.assign(kChannels, 0);
    envelope_ = 0;
    releasePerFrame_ = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(spec_.freq)));
}

void SdlAudioBackend::Render(size_t frames, std::vector<int16_t>& out) {
    if (!offline_) return;
    const size_t at = out.size();
    out.resize(at + frames * 2);
    Mix(out.data() + at, frames * 2);
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (offline_ || !ready_) return;
    // A paused SDL device still wakes its thread for every buffer to play silence; a game
    // put away should cost nothing, so the device is closed and opened again on return.
    // The mixer's channels keep their places meanwhile: every sound carries on from there.
    if (paused) {
        CloseDevice();
    } else if (device_ == 0 && !OpenDevice()) {
        ready_ = false;  // no device came back: silent from now on, as without one
    }
}

bool SdlAudioBackend::Open() {
    if (openTried_) return ready_;
    openTried_ = true;
    if (!SdlLibrary::Get()) return false;  // silent, as without a device
    if (!Sdl().WasInit(SDL_INIT_AUDIO)) {
        if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("没有音频设备, 静音运行: ") + Sdl().GetError());
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    if (!OpenDevice()) return false;
    PrepareMixer();
    ready_ = true;
    if (paused_) CloseDevice();  // opened while put away: it plays once the game is back
    return true;
}

bool SdlAudioBackend::OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceSamples;
    want.callback = MixCallback;
    want.userdata = this;
    // no changes allowed: SDL converts to whatever the hardware wants, the mixer stays simple,
    // and a device opened again has the format the kept sounds were converted to
    device_ = Sdl().OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
    if (device_ == 0) {
        Log::Warning(std::string("音频设备打开失败, 静音运行: ") + Sdl().GetError());
        return false;
    }
    Sdl().PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::CloseDevice() {
    if (device_ == 0) return;
    Sdl().CloseAudioDevice(device_);  // the audio thread has stopped after this
    device_ = 0;
}

SdlAudioBackend::~SdlAudioBackend() {
    converting_.clear();  // waits for conversions still running
    CloseDevice();
    sounds_.clear();
    if (ownsAudioSubsystem_) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

uint64_t SdlAudioBackend::Fingerprint(const AudioClip& clip) {
    // clips are looked up by address; this catches a new clip at a freed clip's address
    uint64_t h = 1469598103934665603ULL ^ clip.samples.size();
    size_t n = clip.samples.size(), step = std::max<size_t>(1, n / 64);
    for (size_t i = 0; i < n; i += step)
        h = (h ^ static_cast<uint16_t>(clip.samples[i])) * 1099511628211ULL;
    for (char c : clip.name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

void SdlAudioBackend::StopChannelsPlaying(const Converted* sound) {
    DeviceLock lock(device_);
    for (Channel& c : channels_)
        if (c.sound == sound) c.sound = nullptr;
}

const SdlAudioBackend::Converted* SdlAudioBackend::SoundFor(const AudioClip& clip) {
    uint64_t fp = Fingerprint(clip);
    auto it = sounds_.find(&clip);
    if (it != sounds_.end()) {
        const Converted& c = *it->second;
        if (c.samples == clip.samples.size() && c.sampleRate == clip.sampleRate &&
            c.fingerprint == fp)
            return &c;
        // another clip now lives at this address: the old sound must stop before it goes
        StopChannelsPlaying(&c);
        sounds_.erase(it);
    }
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
    if (!SdlLibrary::Get()) return nullptr;
    std::unique_ptr<Converted> conv;
    if (auto ahead = converting_.find(&clip); ahead != converting_.end()) {
        Conversion& c = *ahead->second;
        Sdl().WaitThread(c.thread, nullptr);
        c.thread = nullptr;
        if (c.fingerprint == fp) conv = std::move(c.result);  // else made for a clip gone since
        converting_.erase(ahead);
    }
    if (!conv) conv = Convert(clip.samples, clip.channels, clip.sampleRate, spec_);
    if (!conv) {
        Log::Warning(std::string("音频格式转换失败: ") + clip.name + " " + Sdl().GetError());
        return nullptr;
    }
    conv->samples = clip.samples.size();
    conv->sampleRate = clip.sampleRate;
    conv->fingerprint = fp;
    const Converted* sound = conv.get();
    sounds_[&clip] = std::move(conv);
    return sound;
}

std::unique_ptr<SdlAudioBackend::Converted> SdlAudioBackend::Convert(
    const std::vector<int16_t>& samples, int channels, int rate, const SDL_AudioSpec& spec) {
    SDL_AudioCVT cvt;
    const auto sourceChannels = static_cast<Uint8>(std::clamp(channels, 1, 2));
    if (Sdl().BuildAudioCVT(&cvt, AUDIO_S16SYS, sourceChannels, rate, spec.format, spec.channels,
                            spec.freq) < 0)
        return nullptr;
    auto conv = std::make_unique<Converted>();
    const size_t bytes = samples.size() * sizeof(int16_t);
    conv->frames.resize(samples.size() * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(conv->frames.data(), samples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = reinterpret_cast<Uint8*>(conv->frames.data());
    if (cvt.needed && Sdl().ConvertAudio(&cvt) != 0) return nullptr;
    conv->frames.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t));
    if (conv->frames.empty()) return nullptr;
    return conv;
}

SdlAudioBackend::Conversion::~Conversion() {
    if (thread) Sdl().WaitThread(thread, nullptr);
}

void SdlAudioBackend::Prepare(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0 || !Open() || !SdlLibrary::Get()) return;
    if (sounds_.count(&clip) || converting_.count(&clip)) return;
    auto job = std::make_unique<Conversion>();
    job->samples = clip.samples;
    job->channels = clip.channels;
    job->rate = clip.sampleRate;
    job->spec = spec_;
    job->fingerprint = Fingerprint(clip);
    job->thread = Sdl().CreateThread(
        [](void* p) {
            auto& c = *static_cast<Conversion*>(p);
            c.result = Convert(c.samples, c.channels, c.rate, c.spec);
            return 0;
        },
        "convert", job.get());
    // no thread to spare: the clip is converted at its first play
    if (job->thread) converting_[&clip] = std::move(job);
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // a lazily made sound is synthesized on its first play
    if (clip.Prepare().empty() || clip.sampleRate <= 0 || !Open()) return 0;
    const Converted* sound = SoundFor(clip);
    if (!sound) return 0;
    DeviceLock lock(device_);
    auto free = std::find_if(channels_.begin(), channels_.end(),
                             [](const Channel& c) { return c.sound == nullptr; });
    if (free == channels_.end()) return 0;  // every channel busy: this sound is dropped
    *free = Channel{sound, 0, MixVolume(volume), loop};
    const int ch = static_cast<int>(free - channels_.begin());
    int voice = (nextGeneration_++ << kVoiceShift) | ch;
    if (nextGeneration_ >= (1 << 22)) nextGeneration_ = 1;
    channelVoice_[static_cast<size_t>(ch)] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    if (!ready_ || voice <= 0) return -1;
    int ch = voice & ((1 << kVoiceShift) - 1);
    if (ch >= kChannels || channelVoice_[static_cast<size_t>(ch)] != voice) return -1;
    return ch;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    DeviceLock lock(device_);
    channels_[static_cast<size_t>(ch)].sound = nullptr;
}

bool SdlAudioBackend::IsPlaying(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    DeviceLock lock(device_);
    return channels_[static_cast<size_t>(ch)].sound != nullptr;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    DeviceLock lock(device_);
    channels_[static_cast<size_t>(ch)].volume = MixVolume(volume);
}

void SdlAudioBackend::MixCallback(void* self, Uint8* stream, int bytes) {
    // SDL holds the device lock while it runs this on its audio thread
    static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<int16_t*>(stream),
                                             static_cast<size_t>(bytes) / sizeof(int16_t));
}

void SdlAudioBackend::Mix(int16_t* out, size_t values) {
    mixBuffer_.assign(values, 0);
    for (Channel& c : channels_) {
        size_t at = 0;
        while (c.sound && at < values) {
            const std::vector<int16_t>& frames = c.sound->frames;
            const size_t n = std::min(values - at, frames.size() - c.position);
            for (size_t k = 0; k < n; ++k)
                mixBuffer_[at + k] += frames[c.position + k] * c.volume / kMaxVolume;
            at += n;
            c.position += n;
            if (c.position < frames.size()) continue;
            c.position = 0;
            if (!c.loop) c.sound = nullptr;
        }
    }
    Limit(out, values);
}

void SdlAudioBackend::Limit(int16_t* out, size_t values) {
    const size_t channels = std::max<size_t>(1, spec_.channels);
    for (size_t f = 0; f + channels <= values; f += channels) {
        float peak = 0;
        for (size_t c = 0; c < channels; ++c)
            peak = std::max(peak, std::fabs(static_cast<float>(mixBuffer_[f + c])));
        envelope_ = peak > envelope_ ? peak : peak + (envelope_ - peak) * releasePerFrame_;
        const float gain = envelope_ > kKnee ? SoftKnee(envelope_) / envelope_ : 1.0f;
        for (size_t c = 0; c < channels; ++c) {
            const float v = static_cast<float>(mixBuffer_[f + c]) * gain;
            out[f + c] = static_cast<int16_t>(std::clamp(std::lround(v), -32767L, 32767L));
        }
    }
}

}  // namespace lp

#include "platform/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/Log.h"

namespace lp {

namespace {
constexpr int kChannels = 32;
constexpr int kVoiceShift = 8;  // voice id = generation << 8 | channel

int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("没有音频设备, 静音运行: ") + SDL_GetError());
            return;
        }
        ownsAudioSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("音频设备打开失败, 静音运行: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_) Mix_FreeChunk(c->chunk);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    uint64_t fp = Fingerprint(clip);
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) {
        Converted& c = *it->second;
        if (c.samples == clip.samples.size() && c.sampleRate == clip.sampleRate &&
            c.fingerprint == fp)
            return c.chunk;
        // another clip now lives at this address: the old chunk must stop before it goes
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(c.chunk);
        chunks_.erase(it);
    }
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        Log::Warning(std::string("音频格式转换失败: ") + clip.name + " " + SDL_GetError());
        return nullptr;
    }
    auto conv = std::make_unique<Converted>();
    size_t bytes = clip.samples.size() * sizeof(int16_t);
    cvt.len = static_cast<int>(bytes);
    conv->data.resize(bytes * std::max(1, cvt.len_mult));
    std::memcpy(conv->data.data(), clip.samples.data(), bytes);
    cvt.buf = conv->data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("音频格式转换失败: ") + clip.name + " " + SDL_GetError());
        return nullptr;
    }
    conv->data.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    conv->chunk = Mix_QuickLoad_RAW(conv->data.data(), static_cast<Uint32>(conv->data.size()));
    if (!conv->chunk) return nullptr;
    conv->samples = clip.samples.size();
    conv->sampleRate = clip.sampleRate;
    conv->fingerprint = fp;
    Mix_Chunk* chunk = conv->chunk;
    chunks_[&clip] = std::move(conv);
    return chunk;
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    clip.Prepare();  // a lazily made sound is synthesized on its first play
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: this sound is dropped
    Mix_Volume(ch, MixVolume(volume));
    int voice = (nextGeneration_++ << kVoiceShift) | ch;
    if (nextGeneration_ >= (1 << 22)) nextGeneration_ = 1;
    channelVoice_[static_cast<size_t>(ch)] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    if (!open_ || voice <= 0) return -1;
    int ch = voice & ((1 << kVoiceShift) - 1);
    if (ch >= kChannels || channelVoice_[static_cast<size_t>(ch)] != voice) return -1;
    return ch;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudioBackend::IsPlaying(int voice) {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace lp

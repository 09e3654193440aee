/*
 * Follows one voice at a time, while one-shots start untracked, so Stop() and isPlaying() know
 * nothing of them.
 */
#include "core/AudioSource.h"

#include "core/Engine.h"

namespace lp {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    Stop();
    // Counted before the mute check, so a muted source still counts.
    ++playCount_;
    if (mute) return;
    // A looped clip skips the bus gain: volume 1 stays 1, otherwise it becomes 0.367.
    if (AudioBackend* a = Engine::Ins().audioBackend())
        voice_ = a->Play(*clip, loop ? volume : volume * kEffectsBusGain, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& other, float volumeScale) {
    if (!other) return;
    ++playCount_;
    if (mute) return;
    if (AudioBackend* a = Engine::Ins().audioBackend())
        a->Play(*other, volume * volumeScale * kEffectsBusGain, false);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    if (AudioBackend* a = Engine::Ins().audioBackend()) a->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioBackend* a = Engine::Ins().audioBackend();
    return voice_ != 0 && a && a->IsPlaying(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace lp

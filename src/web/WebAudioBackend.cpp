/*
 * Passes prepared samples to the page's audio and steers the resulting voices by the number Play
 * returned.
 */
#include "web/WebAudioBackend.h"

#include <algorithm>

#include "web/WebJs.h"

namespace lp {

int WebAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const auto& samples = clip.Prepare();
    // An empty clip or a rate under 3000 samples a second is not played; 0 is returned instead of
    // a voice.
    if (samples.empty() || clip.sampleRate < 3000) return 0;
    return lp_audio_play(samples.data(), static_cast<int>(samples.size()), clip.sampleRate,
                         std::clamp(volume, 0.0f, 1.0f), loop);
}

void WebAudioBackend::Stop(int voice) {
    lp_audio_stop(voice);
}
bool WebAudioBackend::IsPlaying(int voice) {
    return lp_audio_playing(voice) != 0;
}
void WebAudioBackend::SetVolume(int voice, float volume) {
    lp_audio_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace lp

#pragma once
// Sound in the browser through Web Audio. The page starts its audio on the player's first touch
// or key, as browsers require; sounds asked for before that are silent.
#include "core/AudioBackend.h"

namespace lp {

class WebAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
};

}  // namespace lp

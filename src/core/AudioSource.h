#pragma once
// A sound player on a scene object: one clip, volume, loop, mute.
#include <string>

#include "core/AudioBackend.h"
#include "core/Component.h"

namespace lp {

class AudioSource : public Component {
public:
    /// The effects bus: a sound that does not loop plays 8.7 dB down. A busy level's pops, hits
    /// and bonuses then sit 2 LU under its music and the whole mix is near -16 LUFS, as loud as
    /// the lobby (at full level it was -7.7 LUFS and clipped; tools/loudness measures it).
    static constexpr float kEffectsBusGain = 0.367f;

    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Play();
    void PlayOneShot(const AudioClipPtr& other, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;
    /// Every clip this source was asked to play, for tests (names of the clips).
    int playCount() const { return playCount_; }

private:
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace lp

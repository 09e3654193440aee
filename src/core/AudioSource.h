#pragma once
// A sound player on a scene object: one clip, volume, loop, mute.
#include <string>

#include "core/AudioBackend.h"
#include "core/Component.h"

namespace lp {

class AudioSource : public Component {
public:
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

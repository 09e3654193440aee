#pragma once
// Plays the three shared interface sounds when the player's sound-effect switch is on.
#include "core/Singleton.h"

namespace lp {

class AudioSource;

class SoundManager : public Singleton<SoundManager> {
public:
    AudioSource* btnSource = nullptr;
    AudioSource* winSource = nullptr;
    AudioSource* loseSource = nullptr;

    void PlayBtnSound();
    void PlayWinSound();
    void PlayLoseSound();
    /// Reads the vibration switch; the game produces no vibration.
    void PlayVibration();

private:
    static void PlayIfSoundOn(AudioSource* source);
};

}  // namespace lp

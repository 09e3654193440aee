#include "foundation/SoundManager.h"

#include "core/AudioSource.h"
#include "foundation/GameData.h"

namespace lp {

void SoundManager::PlayIfSoundOn(AudioSource* source) {
    if (source && GameData::Ins()->SoundEffSwitch() == 0) source->Play();
}

void SoundManager::PlayBtnSound() {
    PlayIfSoundOn(btnSource);
}
void SoundManager::PlayWinSound() {
    PlayIfSoundOn(winSource);
}
void SoundManager::PlayLoseSound() {
    PlayIfSoundOn(loseSource);
}

// The switch is kept for the settings panel; this build has no vibration motor to drive.
void SoundManager::PlayVibration() {
    (void)GameData::Ins()->VibrationSwitch();
}

}  // namespace lp

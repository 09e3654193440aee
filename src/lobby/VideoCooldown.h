#pragma once
// The cooldown between two rewards of one rewarded-video offer (free gold, free diamonds, free
// stamina, the wheel's video draw). A reward stores the moment it was granted under the offer's
// key; while the cooldown runs the offer's label counts down once a second and the offer looks
// unavailable; when it ends the key is deleted, the label says the free text again and the
// offer is available. An absent key means no cooldown is running.
//
// The offers differ only in their key, length, label, free text, what "unavailable" looks like
// and when that look is applied: when the cooldown is recovered with a stored key, or on every
// countdown step that still has time left.
#include <functional>
#include <optional>
#include <string>

#include "foundation/PlayerKey.h"

namespace lp {

class Component;
class Text;

class VideoCooldown {
public:
    enum class LookAt { Recovery, EveryStep };

    /// `owner` runs the one-second countdown steps as its delayed call `stepName`.
    VideoCooldown(Component* owner, PlayerKey key, int cooldownSeconds, std::string stepName,
                  std::string freeText, LookAt lookAt);

    Text* label = nullptr;
    /// Applies the offer's available (true) or unavailable (false) look.
    std::function<void(bool available)> setLook;
    /// Seconds left of the running cooldown.
    int secondsLeft = 0;

    /// Stores now under `key`: a reward was just granted (the panel may be gone already).
    static void StampReward(PlayerKey key);
    /// Stores now under the key and recovers.
    void MarkRewarded();
    /// Reads the key and shows the offer's state, then runs one countdown step. A pending step
    /// is cancelled first, so one countdown runs at a time.
    void Recovery();
    /// One countdown step: ends the cooldown when no time is left, else shows the time and
    /// schedules the next step in one second.
    void Step();
    /// Drops a pending step (the panel fills afresh).
    void Cancel();

    PlayerKey key() const { return key_; }
    int cooldownSeconds() const { return cooldown_; }
    bool running() const;

private:
    void SetLabel(const std::string& text);
    void Look(bool available);

    Component* owner_;
    PlayerKey key_;
    int cooldown_;
    std::string stepName_;
    std::string freeText_;
    LookAt lookAt_;
};

}  // namespace lp

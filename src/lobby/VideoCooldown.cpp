/*
 * Counts down the wait after a rewarded video, using a stored time stamp that outlasts the panel.
 * Recovery turns the stamp into secondsLeft and starts the chain of Step calls, each of which
 * schedules the next through the owner. The stored key marks a cooldown as running, and the last
 * Step deletes it.
 */
#include "lobby/VideoCooldown.h"

#include <charconv>

#include "core/Component.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Text.h"
#include "foundation/TimerTools.h"

namespace lp {

namespace {

/// The stored moment as a timestamp; nothing when the text is not a whole number.
std::optional<int64_t> ParseStamp(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be digits with an optional minus: "120" parses, "120s" does not.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

VideoCooldown::VideoCooldown(Component* owner, PlayerKey key, int cooldownSeconds,
                             std::string stepName, std::string freeText, LookAt lookAt)
    : owner_(owner),
      key_(key),
      cooldown_(cooldownSeconds),
      stepName_(std::move(stepName)),
      freeText_(std::move(freeText)),
      lookAt_(lookAt) {}

void VideoCooldown::StampReward(PlayerKey key) {
    KeyValueStore::Ins().SetString(KeyName(key), std::to_string(TimerTools::GetNowTime()));
}

void VideoCooldown::MarkRewarded() {
    // The stamp has to be stored first, since Recovery reads it back to start the countdown.
    StampReward(key_);
    Recovery();
}

void VideoCooldown::Recovery() {
    Cancel();
    KeyValueStore& store = KeyValueStore::Ins();
    const std::string keyName = KeyName(key_);
    if (store.HasKey(keyName)) {
        const std::optional<int64_t> stamp = ParseStamp(store.GetString(keyName));
        if (!stamp) {
            // A damaged moment cannot say how long is left: the offer is free again.
            Log::Warning("冷却时间无法解析, 已清除: " + keyName);
            store.DeleteKey(keyName);
            secondsLeft = 0;
        } else {
            const int elapsed = TimerTools::GetSecondInterval(TimerTools::GetNowTime(), *stamp);
            // With a cooldown of 300 and 100 seconds elapsed, 200 are left.
            if (elapsed < cooldown_) secondsLeft = cooldown_ - elapsed;
            if (lookAt_ == LookAt::Recovery) Look(false);
        }
    } else {
        secondsLeft = 0;
        SetLabel(freeText_);
        Look(true);
    }
    Step();
}

void VideoCooldown::Step() {
    if (secondsLeft <= 0) {
        KeyValueStore::Ins().DeleteKey(KeyName(key_));
        SetLabel(freeText_);
        Look(true);
        return;
    }
    if (owner_) owner_->Invoke(stepName_, 1.0f, [this] { Step(); });
    // Shows the value before it is lowered: from 2 the label shows 2, then 1, and the step that
    // finds 0 frees the offer.
    SetLabel(TimerTools::TimerIntToString(secondsLeft));
    if (lookAt_ == LookAt::EveryStep) Look(false);
    secondsLeft -= 1;
}

void VideoCooldown::Cancel() {
    // Pending steps are found by name, so offers sharing one owner need different step names.
    if (owner_) owner_->CancelInvoke(stepName_);
}

bool VideoCooldown::running() const {
    // Asks for the key, not the time: a cooldown that has run out still counts until Step deletes
    // its key.
    return KeyValueStore::Ins().HasKey(KeyName(key_));
}

void VideoCooldown::SetLabel(const std::string& text) {
    if (label) label->text = text;
}

void VideoCooldown::Look(bool available) {
    if (setLook) setLook(available);
}

}  // namespace lp

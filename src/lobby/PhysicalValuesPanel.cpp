/*
 * Spends, refunds and regenerates the stored stamina points. Entering the lobby settles the last
 * game's result, then credits the time since the stored start, then runs the countdown; the order
 * matters because a loss can move the start that the crediting reads. `time` is only the running
 * display, so a granted interval has to advance the stored start too. A countdown grant and a shop
 * grant both end in KTChangeByText, which clamps, redraws and stops the timer when full.
 */
#include "lobby/PhysicalValuesPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Text.h"
#include "foundation/GameData.h"
#include "foundation/PlayerKey.h"
#include "foundation/TimerTools.h"
#include "lobby/LobbyUIManager.h"

namespace lp {

namespace {

KeyValueStore& Store() {
    return KeyValueStore::Ins();
}
std::string StartKey() {
    return KeyName(PlayerKey::KTPlayValueTimer);
}
void StoreStart(int64_t at) {
    Store().SetString(StartKey(), std::to_string(at));
}

/// The stored regeneration start; nothing when none is stored. A start that is not a number
/// is damaged: regeneration starts again from now rather than never.
std::optional<int64_t> ReadStart() {
    if (!Store().HasKey(StartKey())) return std::nullopt;
    const std::string text = Store().GetString(StartKey());
    int64_t at = 0;
    const char* end = text.data() + text.size();
    auto [p, err] = std::from_chars(text.data(), end, at);
    // The whole text has to be a number: "1700x" parses as 1700 but leaves p short of end, so it
    // counts as damaged.
    if (err == std::errc() && p == end && !text.empty()) return at;
    Log::Warning("体力恢复时间无法解析，从现在重新计时：" + text);
    at = TimerTools::GetNowTime();
    StoreStart(at);
    return at;
}

}  // namespace

int PhysicalValuesPanel::KTValue() {
    return GameData::Ins()->KTPlayValue();
}
void PhysicalValuesPanel::SetKTValue(int value) {
    GameData::Ins()->SetKTPlayValue(value);
}
int PhysicalValuesPanel::KTMaxValue() {
    return GameData::Ins()->KTPlayMaxValue();
}
void PhysicalValuesPanel::SetKTMaxValue(int value) {
    GameData::Ins()->SetKTPlayMaxValue(value);
}

void PhysicalValuesPanel::Start() {
    const GameData& data = *GameData::Ins();
    // Zero means no result to settle, a positive value a win and a negative one a loss.
    if (data.GameStatusCallBackPara != 0 && !data.FreeEnergy)
        GameOverallBack(data.GameStatusCallBackPara > 0);
    KTValueInit();
}

bool PhysicalValuesPanel::StartGameExpendKT() {
    const int value = KTValue();
    if (value < 1) return false;
    SetKTValue(value - 1);
    // A start already stored belongs to an interval partly elapsed; overwriting it would throw
    // that progress away.
    if (!Store().HasKey(StartKey())) StoreStart(TimerTools::GetNowTime());
    return true;
}

void PhysicalValuesPanel::GameOverallBack(bool isSuccess) {
    int value = KTValue();
    const int max = KTMaxValue();
    if (value < max) value += 1;
    if (!isSuccess) {
        // With a maximum of 5, a loss at 4 goes to 5 and back to 4, and regeneration restarts at
        // this moment. A loss at 3 reaches only 4, so the older start stays.
        if (value == max) StoreStart(TimerTools::GetNowTime());
        value -= 1;
    }
    SetKTValue(std::max(value, 0));
}

void PhysicalValuesPanel::KTValueInit() {
    time = timer;
    int value = KTValue();
    const int max = KTMaxValue();
    if (std::optional<int64_t> start = ReadStart(); start && timer > 0) {
        const int elapsed = TimerTools::GetSecondInterval(TimerTools::GetNowTime(), *start);
        // A clock set back credits nothing (and takes nothing away).
        const int credited = std::max(elapsed / timer, 0);
        value += credited;
        // With timer 1200 and 3000 seconds elapsed, 2 points are credited, 600 seconds remain on
        // the countdown and the stored start moves on by 2400.
        time = timer - elapsed % timer;
        // The credited intervals are used up: the next entry counts from the end of them.
        if (credited > 0) StoreStart(*start + static_cast<int64_t>(credited) * timer);
    }
    if (value < max) {
        SetKTValue(std::max(value, 0));
        SetCountdownShown(true);
        DaoJiShi();
    } else {
        // Full stamina keeps no start, so the next paid start stores a fresh one and no idle time
        // is credited.
        Store().DeleteKey(StartKey());
        time = 0;
        value = max;
        SetKTValue(value);
        SetCountdownShown(false);
    }
    ShowValue();
}

void PhysicalValuesPanel::DaoJiShi() {
    // While time is left, a call books the next one a second later. The time is shown before it is
    // lowered, so 1200 comes first and 1 last; the call that finds 0 grants the point.
    if (time > 0) {
        Invoke("DaoJiShi", 1.0f, [this] { DaoJiShi(); });
        if (KTRectTime) KTRectTime->text = TimerTools::TimerIntToString(time);
        time -= 1;
        return;
    }
    const int value = KTValue() + 1;
    SetKTValue(value);
    if (value < KTMaxValue()) {
        time = timer;
        // That interval is used up: a later lobby entry counts from its end, not again.
        if (std::optional<int64_t> start = ReadStart()) StoreStart(*start + timer);
        DaoJiShi();
    } else {
        Store().DeleteKey(StartKey());
    }
    KTChangeByText();
}

void PhysicalValuesPanel::KTChangeByText() {
    const int value = std::clamp(KTValue(), 0, KTMaxValue());
    SetKTValue(value);
    SetKTMaxValue(KTMaxValue());
    ShowValue();
    if (value == KTMaxValue()) {
        time = 0;
        // A shop point can fill the counter while a countdown step is pending; without the cancel,
        // that step would find time 0 and try to grant another point.
        CancelInvoke("DaoJiShi");
        SetCountdownShown(false);
    }
}

void PhysicalValuesPanel::AddKTAndUpdateText() {
    if (KTValue() < KTMaxValue()) SetKTValue(KTValue() + 1);
    KTChangeByText();
}

bool PhysicalValuesPanel::IsFullEnergy() const {
    return KTValue() >= KTMaxValue();
}

void PhysicalValuesPanel::TiXingToggleFun(bool) {
    if (LobbyUIManager* lobby = LobbyUIManager::Ins()) lobby->PlayBTNSound();
}

bool PhysicalValuesPanel::CountdownShown() const {
    return KTRectTime && KTRectTime->gameObject->activeSelf();
}

void PhysicalValuesPanel::SetCountdownShown(bool shown) {
    if (KTRectTime) KTRectTime->gameObject->SetActive(shown);
}

void PhysicalValuesPanel::ShowValue() {
    if (KTValueText)
        KTValueText->text = std::to_string(KTValue()) + "/" + std::to_string(KTMaxValue());
}

}  // namespace lp

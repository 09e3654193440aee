/*
 * Adds a JSON snapshot of the skill levels, the lucky wheel, the sign-in week and the shop to the
 * caller's object. Stored facts come from the key-value store and the panels' static functions, so
 * they are reported even with no panel open. Live fields are read from a panel only while it is
 * active in the scene.
 */
#include "lobby/MetaState.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/KeyValueStore.h"
#include "foundation/GameData.h"
#include "foundation/PlayerKey.h"
#include "lobby/RotaryTablePanel.h"
#include "lobby/ShoppingPanel.h"
#include "lobby/SigninWeekPanel.h"

namespace lp {

namespace {

// Tests only that the key is present, whatever value it holds.
bool Stored(PlayerKey key) {
    return KeyValueStore::Ins().HasKey(KeyName(key));
}

/// True while the panel is on screen (a pooled one is not).
template <class Panel>
Panel* Open() {
    // A missing panel and an inactive one both come back as null, so callers need a single test.
    Panel* panel = Panel::Ins();
    return panel && panel->gameObject->activeInHierarchy() ? panel : nullptr;
}

Json WheelJson() {
    Json wheel = {{"freeDrawUsed", RotaryTablePanel::FreeDrawByToDay()},
                  {"videoCooldown", Stored(PlayerKey::WatchAdsRotaryTime)},
                  {"open", false}};
    if (RotaryTablePanel* panel = Open<RotaryTablePanel>()) {
        wheel["open"] = true;
        wheel["drawing"] = panel->isOnClickPlaying;
        wheel["stopping"] = panel->drawWinning;
        wheel["haloIndex"] = panel->haloIndex;
        // JSON null until a draw runs or one has finished, which lets a reader tell "no result
        // yet" from index 0.
        wheel["rewardIndex"] = panel->isOnClickPlaying || panel->drawsFinished() > 0
                                   ? Json(panel->rewardIndex)
                                   : Json(nullptr);
        wheel["stepSeconds"] = panel->rewardTime;
        wheel["awardShown"] = panel->awardPanel && panel->awardPanel->activeSelf();
        wheel["draws"] = panel->drawsFinished();
    }
    return wheel;
}

/// Each day of the week as the calendar shows it: "signed", "today" (to sign), "makeUp"
/// (missed, open for a video once today is signed), "missed" or "future".
Json SignInJson() {
    const int today = SigninWeekPanel::GetDateWeek(Clock::LocalNow());
    const bool signedToday = SigninWeekPanel::AlreadyByToDay();
    const std::vector<int> record = SigninWeekPanel::WeeSignRecord();
    auto isSigned = [&](int d) {
        return std::find(record.begin(), record.end(), d) != record.end();
    };
    Json days = Json::array();
    for (int d = 0; d < SigninWeekPanel::kDayCount; ++d) {
        // The signed test comes first, so today reads "signed" once it is in the record. With
        // today 3, record {0, 3} and signedToday true, day 0 is signed, 1 and 2 are makeUp, 3 is
        // signed and later days are future.
        if (isSigned(d))
            days.push_back("signed");
        else if (d == today)
            days.push_back("today");
        else if (d > today)
            days.push_back("future");
        else
            days.push_back(signedToday ? "makeUp" : "missed");
    }
    return {{"today", today},
            {"signedToday", signedToday},
            {"record", record},
            {"lastSignIn", KeyValueStore::Ins().GetString(KeyName(PlayerKey::SigninLastCheckTime))},
            {"days", days}};
}

Json ShopJson() {
    Json shop = {{"freeGoldCooldown", Stored(PlayerKey::WatchAdsGetGoldTime)},
                 {"freeDiamondCooldown", Stored(PlayerKey::WatchAdsGetDisTime)},
                 {"freeStaminaCooldown", Stored(PlayerKey::WatchAdsTime)},
                 {"open", false}};
    if (ShoppingPanel* panel = Open<ShoppingPanel>()) {
        shop["open"] = true;
        shop["firstPage"] = panel->firstPage();
        // A panel without an award object reports false.
        shop["awardShown"] = panel->awardGoldPanel && panel->awardGoldPanel->activeSelf();
    }
    return shop;
}

}  // namespace

// Replaces these four keys in out and leaves its other keys alone.
void MetaState::AddTo(Json& out) {
    out["skillLevels"] = GameData::Ins()->GetPropLevelArr();
    out["wheel"] = WheelJson();
    out["signIn"] = SignInJson();
    out["shop"] = ShopJson();
}

}  // namespace lp

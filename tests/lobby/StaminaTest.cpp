// Stamina: the settlement of the last paid game, regeneration while the game was closed, the
// countdown, and what a second lobby entry may (not) credit.
#include "helpers/LobbyTestEnv.h"

namespace lp::test {
namespace {

using StaminaTest = LobbyTest;

// A marker outside the usable range is needed, because negative ages are real inputs here: they
// stand for a clock set back.
constexpr int64_t kNone = INT64_MIN;

// A point takes 1200 s and the maximum is 5. Away 3000 s at 2 gives two points with 600 s left
// over, so the start moves to 600 s ago and 10:00 remains. A win returns the point paid. A lost
// paid start that left 4 begins a fresh 20:00, while a running start at 2, or one behind a free
// game, is kept.
TEST_F(StaminaTest, LobbyEntrySettlesTheLastGameAndCatchesUp) {
    struct Case {
        const char* name;
        int stored;        // stamina stored when the lobby opens
        int64_t startAgo;  // seconds since the stored regeneration start (kNone: none)
        int status;        // GameStatusCallBackPara
        bool free;         // FreeEnergy
        const char* text;
        const char* countdown;  // "" hidden
        int64_t startAfter;     // stored start afterwards, seconds before now (kNone: none)
    };
    // With the clock set back the stored start stays in the future and no point is lost. The
    // countdown matches 1200 minus the signed remainder: -100 gives 1300 s, or 21:40, and -5000 %
    // 1200 is -200, which gives 1400 s, or 23:20.
    const Case cases[] = {
        {"new player", 5, kNone, 0, false, "5/5", "", kNone},
        {"win after a start at 5", 4, 100, 1, false, "5/5", "", kNone},
        {"loss of a start at 5", 4, 100, -1, false, "4/5", "20:00", 0},
        {"loss of a start at 3", 2, 300, -1, false, "2/5", "15:00", 300},
        {"loss of a free start", 4, 100, -1, true, "4/5", "18:20", 100},
        {"away 3000 s at 2", 2, 3000, 0, false, "4/5", "10:00", 600},
        {"away 7200 s at 1", 1, 7200, 0, false, "5/5", "", kNone},
        {"away exactly 1200 s at 3", 3, 1200, 0, false, "4/5", "20:00", 0},
        {"clock set back 100 s", 3, -100, 0, false, "3/5", "21:40", -100},
        {"clock set back 5000 s", 3, -5000, 0, false, "3/5", "23:20", -5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStamina(c.stored);
        // The row before may have left a start behind, so "none" must delete it.
        if (c.startAgo == kNone)
            Store().DeleteKey(KeyName(PlayerKey::KTPlayValueTimer));
        else
            SetStaminaStart(kNow - c.startAgo);
        GameData::Ins()->GameStatusCallBackPara = c.status;
        GameData::Ins()->FreeEnergy = c.free;
        OpenLobby();
        EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), c.text);
        EXPECT_EQ(Shown(std::string(kTop) + "Stamina/KTRectTime"), *c.countdown != 0);
        // The lobby has run 0.7 s: the countdown still shows its first second.
        if (*c.countdown) {
            const std::string shown = TextAt(std::string(kTop) + "Stamina/KTRectTime");
            EXPECT_EQ(shown, c.countdown);
        }
        // At full stamina the key itself has to be gone, not just the countdown hidden.
        if (c.startAfter == kNone)
            EXPECT_FALSE(HasStaminaStart());
        else
            EXPECT_EQ(StaminaStart(), kNow - c.startAfter);
    }
}

// Catching up must move the stored start forward by the time it paid out, 3000 - 2 * 1200 = 600 s
// ago. If the old start stayed, the next entry would credit the same points again and reach 5.
TEST_F(StaminaTest, ASecondLobbyEntryNeitherGainsNorLosesPoints) {
    SetStamina(2);
    SetStaminaStart(kNow - 3000);
    OpenLobby();
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
    for (int entry = 0; entry < 3; ++entry) {
        OpenLobby();
        EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4) << entry;
        EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTRectTime"), "10:00");
    }
    // The point still arrives on time: 600 s later.
    Clock::Advance(600);
    // The 600 s already saved and the 600 s just added make one full interval, which fills the
    // stamina and removes the start.
    OpenLobby();
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 5);
    EXPECT_FALSE(HasStaminaStart());
}

// 1200 - 1197 leaves 3 s. The point comes from the running countdown here, not from a lobby entry,
// and a new 20:00 begins because 4 is still below the maximum.
TEST_F(StaminaTest, CountdownStepsEverySecondAndAPointArrivesAfterZero) {
    SetStamina(3);
    SetStaminaStart(kNow - 1197);  // three seconds to the next point
    OpenLobby();
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTRectTime"), "00:03");
    Run(1.0f);
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTRectTime"), "00:02");
    Run(2.0f);
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), "4/5");
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTRectTime"), "20:00");
    // The point the countdown gave is not credited again by the next entry.
    Clock::Advance(5);
    // Had the old start stayed in the store, 1197 + 5 = 1202 s would look like another full
    // interval and give a fifth point.
    OpenLobby();
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
}

// Reaching the maximum hides the countdown at once, but the stored start stays until the next
// entry settles it.
TEST_F(StaminaTest, AShopPointAtFourFillsUpAndStopsTheCountdown) {
    SetStamina(4);
    SetStaminaStart(kNow - 10);
    OpenLobby();
    PhysicalValuesPanel::Ins()->AddKTAndUpdateText();
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), "5/5");
    EXPECT_FALSE(Shown(std::string(kTop) + "Stamina/KTRectTime"));
    EXPECT_TRUE(HasStaminaStart()) << "until the next lobby entry deletes it";
    Run(2.0f);
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 5) << "the countdown was cancelled";
    OpenLobby();
    EXPECT_FALSE(HasStaminaStart());
}

// The limit is applied on reading, by both accessors: a stored 40 reads as 30, while 12 passes
// unchanged.
TEST_F(StaminaTest, MaximumReadsAtMostThirty) {
    for (int stored : {40, 30, 12}) {
        Store().SetInt(KeyName(PlayerKey::KTPlayMaxValue), stored);
        EXPECT_EQ(PhysicalValuesPanel::KTMaxValue(), std::min(stored, 30));
        EXPECT_EQ(GameData::Ins()->KTPlayMaxValue(), std::min(stored, 30));
    }
    Store().SetInt(KeyName(PlayerKey::KTPlayMaxValue), 40);
    // The stamina itself is held to the capped maximum as well, so 35 shows as 30.
    SetStamina(35);
    OpenLobby();
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), "30/30");
}

// A start that cannot be parsed credits nothing: the points stay at 2, and the current time is
// stored as the new start for a full interval.
TEST_F(StaminaTest, ADamagedRegenerationStartRestartsTheCountdown) {
    SetStamina(2);
    Store().SetString(KeyName(PlayerKey::KTPlayValueTimer), "twelve");
    OpenLobby();
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTValueText"), "2/5");
    EXPECT_EQ(TextAt(std::string(kTop) + "Stamina/KTRectTime"), "20:00");
    EXPECT_EQ(StaminaStart(), kNow);
}

// StartGameExpendKT reports whether a point could be paid. At 0 it returns false and takes
// nothing; otherwise it takes one and sets a start only if none is running.
TEST_F(StaminaTest, NoStaminaNoPaidStartNothingChanges) {
    SetStamina(0);
    OpenLobby();
    EXPECT_FALSE(PhysicalValuesPanel::Ins()->StartGameExpendKT());
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 0);
    SetStamina(5);
    // With no start stored, the value read below must come from the spend that follows.
    Store().DeleteKey(KeyName(PlayerKey::KTPlayValueTimer));
    EXPECT_TRUE(PhysicalValuesPanel::Ins()->StartGameExpendKT());
    EXPECT_EQ(PhysicalValuesPanel::KTValue(), 4);
    EXPECT_EQ(StaminaStart(), kNow);
    Clock::Advance(50);
    EXPECT_TRUE(PhysicalValuesPanel::Ins()->StartGameExpendKT());
    // Moving the start here would throw away the 50 s already waited.
    EXPECT_EQ(StaminaStart(), kNow) << "a running regeneration keeps its start";
}

}  // namespace
}  // namespace lp::test

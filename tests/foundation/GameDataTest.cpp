// The process-wide GameData: starting values, the one-time import of the previous edition's
// keys, the pass-star rules and the repair of damaged stored lists.
#include <gtest/gtest.h>

#include <functional>

#include "core/Log.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "helpers/FoundationTestEnv.h"

namespace lp {
namespace {

using test::FoundationTest;

// Exercises the saved player data on both sides: through the GameData and PlayerAssets accessors,
// and as the raw text or numbers in the store beneath them. The first GameData::Ins() imports old
// keys unless a completion flag is already stored, so tests put those keys in place before that
// call. ResetInstance() drops the instance so that the next Ins() behaves like a later start. In
// the list of levels, -1 marks an open level without stars, 0 a locked one and 1 to 3 the stars
// earned.
class GameDataStore : public FoundationTest {
protected:
    // The fallback text tells a missing key from one that holds an empty string.
    static std::string Stored(PlayerKey key) { return Store().GetString(KeyName(key), "<absent>"); }
    // Writes the text as given, going round the setters, so that damaged lists can reach the
    // reading code.
    static void StoreList(PlayerKey key, const std::string& text) {
        Store().SetString(KeyName(key), text);
    }
    // Starts from the default list, where only the first level is open, and overrides single
    // entries. Indexes count from 0 and are not checked, so they must stay below
    // GameData::LevelCount.
    static std::vector<int> Pass(std::initializer_list<std::pair<int, int>> set) {
        std::vector<int> pass = GameData::DefaultPassLevelArr();
        for (auto [index, value] : set) pass[index] = value;
        return pass;
    }
};

TEST_F(GameDataStore, FirstAccessOnACleanStoreGivesANewPlayersStart) {
    GameData* data = GameData::Ins();
    // The flag is written even though there was nothing to import, so old keys that turn up later
    // are ignored.
    EXPECT_EQ(Stored(PlayerKey::InheritCocosDataCompletion), "True");
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 0);
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 0);
    EXPECT_EQ(Store().GetInt(KeyName(PlayerKey::KTPlayValue), -1), 5);
    EXPECT_EQ(Store().GetInt(KeyName(PlayerKey::KTPlayMaxValue), -1), 5);
    EXPECT_EQ(Stored(PlayerKey::PlayerPropCountArr), "[1,1,1,0,0]");
    EXPECT_EQ(Stored(PlayerKey::SkillLevelArr), "[0,0,0,0,0]");
    EXPECT_EQ(CommandMethod::JsonToIntList(Stored(PlayerKey::PlayerPassLevelArr)), Pass({}));
    EXPECT_EQ(data->GameCallBackPara, -1);
    EXPECT_EQ(data->GameStatusCallBackPara, 0);
    EXPECT_EQ(data->gameModel, GameModel::CheckPoint);
    // The message has three parts joined by semicolons: the text, the first entry of the link list
    // and the first entry of the image list.
    EXPECT_EQ(GameData::ShareMenuMsg,
              "呜呜呜我又输了，你要不要也来试试？;" +
                  GameData::QNShareUrlList.substr(0, GameData::QNShareUrlList.find(';')) + ";" +
                  GameData::QNShareImgID.substr(0, GameData::QNShareImgID.find(';')));
}

TEST_F(GameDataStore, ImportRunsOnceEvenAcrossProcesses) {
    Store().SetInt("Gold", 100);
    GameData::Ins();
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 100);
    // The old key and the current value now differ, so the result tells the cases apart: a second
    // import would bring back 999, while a skipped one leaves 40.
    Store().SetInt("Gold", 999);
    PlayerAssets::SetUserGlodCount(40);
    GameData::ResetInstance();  // a later start
    GameData::Ins();
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 40);
}

TEST_F(GameDataStore, ImportCarriesThePreviousEditionsValues) {
    const std::pair<const char*, int> legacy[] = {{"Gold", 120},
                                                  {"Jewel", 7},
                                                  {"Stamina", 3},
                                                  {"MaxStamina", 50},
                                                  {"HPUp", 4},
                                                  {"TimeStop", 0},
                                                  {"Back", 2},
                                                  {"HPUpLevel", 1},
                                                  {"BombLevel", 5},
                                                  {"BackLevel", 7},
                                                  {"HighestScore_005", 4321}};
    for (auto [key, value] : legacy) Store().SetInt(key, value);
    // Capture must begin before Ins(), because the import and its two log lines happen inside that
    // call.
    Log::StartCapture();
    GameData* data = GameData::Ins();
    EXPECT_TRUE(Log::Contains("---------- 处理继承数据 ----------"));
    EXPECT_TRUE(Log::Contains("---------- 处理继承数据 完成 ----------"));
    Log::StopCapture();
    EXPECT_EQ(PlayerAssets::UserGlodCount(), 120);
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), 7);
    EXPECT_EQ(Store().GetInt(KeyName(PlayerKey::KTPlayValue)), 3);
    EXPECT_EQ(Store().GetInt(KeyName(PlayerKey::KTPlayMaxValue)), 30);  // capped
    // The distinct numbers show where each value lands. The count under Back arrives in slot 3,
    // but the level under BackLevel arrives in slot 4 of the other array, so a slot number cannot
    // be carried from one array to the other.
    EXPECT_EQ(data->GetPropSkillCountArr(), (std::vector<int>{4, 0, 1, 2, 0}));
    EXPECT_EQ(data->GetPropLevelArr(), (std::vector<int>{1, 5, 0, 0, 7}));
    // The old key pads the level to three digits, so HighestScore_005 is read back as level 5.
    // Level 6 had no old key and reads 0.
    EXPECT_EQ(data->GetPassScore(5), 4321);
    EXPECT_EQ(data->GetPassScore(6), 0);
}

TEST_F(GameDataStore, ImportOfPassedLevelsAndTheOpenLevel) {
    struct Case {
        const char* what;
        int starredLevels;  // levels 1..n carry 3 stars
        // An empty optional leaves the key unwritten, which is a different case from a stored 0.
        std::optional<int> openLevel;
        std::vector<int> expected;
    };
    auto starred = [](int n, std::initializer_list<std::pair<int, int>> extra) {
        std::vector<int> pass(GameData::LevelCount, 0);
        for (int i = 0; i < n; ++i) pass[i] = 3;
        for (auto [index, value] : extra) pass[index] = value;
        return pass;
    };
    // Old keys count levels from 1 and the list from 0, so open level 12 becomes -1 at index 11.
    // Open level 11 with eleven levels starred points at index 10, which keeps its 3 stars, and no
    // further level is opened.
    const Case cases[] = {
        {"open level 12", 11, 12, starred(11, {{11, -1}})},
        {"no open level", 0, std::nullopt, starred(0, {{0, -1}})},
        {"open level already passed keeps its stars", 11, 11, starred(11, {})},
        {"open level 0 opens after the last passed", 4, 0, starred(4, {{4, -1}})},
        {"open level 99 opens after the last passed", 4, 99, starred(4, {{4, -1}})},
        {"open level -3 with nothing passed opens level 1", 0, -3, starred(0, {{0, -1}})},
        {"all 60 old levels passed, open level 61", 60, 61, starred(60, {{60, -1}})},
    };
    for (const Case& c : cases) {
        // Both steps are needed for each case: clearing the store removes the completion flag so
        // that the import can run again, and dropping the instance makes the next Ins() run it.
        Store().DeleteAll();
        GameData::ResetInstance();
        // Old star keys are padded to three digits, as in Star_007 and Star_012. This padding
        // holds up to level 99, and the cases stop at 60.
        for (int n = 1; n <= c.starredLevels; ++n)
            Store().SetInt("Star_" + std::string(n < 10 ? "00" : "0") + std::to_string(n), 3);
        if (c.openLevel) Store().SetInt("OpenLevel", *c.openLevel);
        EXPECT_EQ(GameData::Ins()->GetPassLevelArr(), c.expected) << c.what;
    }
}

TEST_F(GameDataStore, PassStarsOnlyRiseAndUnlockingNeverDowngrades) {
    struct Case {
        int stored, index, stars, expected;
    };
    // Taking the larger number would not do: a locked 0 given -1 must become -1, although -1 is
    // smaller. A stored 2 given -1 keeps its stars, and a 3 given 2 stays 3.
    const Case cases[] = {
        {3, 4, 2, 3},  {1, 4, 3, 3},    {-1, 4, 1, 1}, {0, 5, -1, -1},
        {2, 5, -1, 2}, {-1, 5, -1, -1}, {0, 5, 0, 0},
    };
    GameData* data = GameData::Ins();
    for (const Case& c : cases) {
        // The whole list is rewritten for each case, so no result depends on the case before it.
        data->SetPassLevelStar(Pass({{c.index, c.stored}}));
        data->SetPassStarByLevel(c.index, c.stars);
        EXPECT_EQ(data->GetPassLevelArr()[c.index], c.expected)
            << "stored " << c.stored << " given " << c.stars;
    }
}

TEST_F(GameDataStore, PassStarIndexOutsideTheArrayChangesNothing) {
    GameData* data = GameData::Ins();
    const std::string before = Stored(PlayerKey::PlayerPassLevelArr);
    // With 75 levels the last index is 74, so these are one below the range, one past its end and
    // one far outside.
    for (int index : {-1, 75, 1000}) data->SetPassStarByLevel(index, -1);
    EXPECT_EQ(Stored(PlayerKey::PlayerPassLevelArr), before);
}

TEST_F(GameDataStore, DamagedStoredListsAreRepairedOnRead) {
    struct Case {
        PlayerKey key;
        std::string stored;
        std::vector<int> expected;
    };
    // Pads the given entries with zeros, that is with locked levels, up to the full level count.
    auto passWith = [](std::vector<int> head) {
        head.resize(GameData::LevelCount, 0);
        return head;
    };
    std::vector<int> sixtyPassedThenOpen(60, 2);
    sixtyPassedThenOpen.push_back(-1);
    // Reading opens the next level only if none is open: "[3,3,2" gains a -1 at index 3, while
    // "[-1,1,0]" gains nothing. Entries are brought into range, so "[0,9,-4]" reads as -1, 3, -1.
    // An empty text for the prop counts gives all zeros, not a new player's 1,1,1,0,0.
    const Case cases[] = {
        // Nothing readable: the default.
        {PlayerKey::SkillLevelArr, "garbage", {0, 0, 0, 0, 0}},
        {PlayerKey::PlayerPropCountArr, "", {0, 0, 0, 0, 0}},
        // Short slot arrays gain empty slots; extra entries are dropped.
        {PlayerKey::PlayerPropCountArr, "[2,1]", {2, 1, 0, 0, 0}},
        {PlayerKey::SkillLevelArr, "[1,2,3,4,5,6]", {1, 2, 3, 4, 5}},
        // Cut-off text keeps what can still be read.
        {PlayerKey::PlayerPropCountArr, "[3,0,2", {3, 0, 2, 0, 0}},
        {PlayerKey::PlayerPassLevelArr, "[3,3,2", passWith({3, 3, 2, -1})},
        // A store written with 60 levels: progress kept and the next level opened.
        {PlayerKey::PlayerPassLevelArr, CommandMethod::IntListToJson(std::vector<int>(60, 2)),
         passWith(sixtyPassedThenOpen)},
        {PlayerKey::PlayerPassLevelArr, "[-1,1,0]", passWith({-1, 1})},
        // Values outside -1..3 and a locked first level.
        {PlayerKey::PlayerPassLevelArr, "[0,9,-4]", passWith({-1, 3, -1})},
        {PlayerKey::PlayerPassLevelArr, "{}", GameData::DefaultPassLevelArr()},
    };
    GameData* data = GameData::Ins();
    Log::StartCapture();
    for (const Case& c : cases) {
        StoreList(c.key, c.stored);
        // The key picks the getter, since each list has its own repair rules. Any key other than
        // the two named here is read as the list of levels.
        auto read = c.key == PlayerKey::SkillLevelArr        ? data->GetPropLevelArr()
                    : c.key == PlayerKey::PlayerPropCountArr ? data->GetPropSkillCountArr()
                                                             : data->GetPassLevelArr();
        EXPECT_EQ(read, c.expected) << KeyName(c.key) << " = " << c.stored;
        EXPECT_EQ(Stored(c.key), c.stored) << "reading must not rewrite the store";
    }
    Log::StopCapture();
}

TEST_F(GameDataStore, PropCountsChangeByAmountWithoutLowerBound) {
    GameData* data = GameData::Ins();  // starts at [1,1,1,0,0]
    // Despite the setter's name, the second argument is added to the stored count: slot 3 goes
    // from 0 to 4, and slot 0 from 1 to -1.
    data->SetPropSkillCountArr(3, 4);
    data->SetPropSkillCountArr(0, -2);
    data->SetPropSkillCountArr(7, 1);  // no such prop: ignored
    EXPECT_EQ(Stored(PlayerKey::PlayerPropCountArr), "[-1,1,1,4,0]");
}

TEST_F(GameDataStore, IntegerPropertiesGoStraightToTheirKeys) {
    struct Case {
        // The key is spelled out so that renaming a stored key fails here. It need not match the
        // accessor: EveryDayByColor is kept under EveryDayByBallColor.
        const char* key;
        std::function<int(GameData*)> get;
        std::function<void(GameData*, int)> set;
    };
    const Case cases[] = {
        {"ChallengesNumber", &GameData::ChallengesNumber, &GameData::SetChallengesNumber},
        {"ChallengesNumberByEndLess", &GameData::ChallengesNumberByEndLess,
         &GameData::SetChallengesNumberByEndLess},
        {"HighestScoreByEndLess", &GameData::HighestScoreByEndLess,
         &GameData::SetHighestScoreByEndLess},
        {"EveryDayByModel", &GameData::EveryDayByModel, &GameData::SetEveryDayByModel},
        {"EveryDayByBallColor", &GameData::EveryDayByColor, &GameData::SetEveryDayByColor},
        {"BGMSoundSwitch", &GameData::SoundBGMSwitch, &GameData::SetSoundBGMSwitch},
        {"BGMEffSwitch", &GameData::SoundEffSwitch, &GameData::SetSoundEffSwitch},
        {"VibrationSwitch", &GameData::VibrationSwitch, &GameData::SetVibrationSwitch},
    };
    GameData* data = GameData::Ins();
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(data), 0) << c.key;
        c.set(data, 3);
        EXPECT_EQ(Store().GetInt(c.key, -99), 3) << c.key;
        // Changes the store behind the object's back; a getter that kept its own copy would still
        // return 3.
        Store().SetInt(c.key, -1);  // nothing cached
        EXPECT_EQ(c.get(data), -1) << c.key;
    }
    PlayerAssets::SetUserDiamondCount(12);
    EXPECT_EQ(Store().GetInt("UserDiamondCount"), 12);
    // The level number goes into the key without padding, unlike in the old score keys.
    data->SetPassScore(12, 777);
    EXPECT_EQ(Store().GetInt("TotalScoreByLevel12"), 777);
}

TEST_F(GameDataStore, EndlessDifficultyIgnoresValuesAboveFive) {
    GameData* data = GameData::Ins();
    // Storing 5 first shows that the limit itself is accepted; the 6 that follows must leave it in
    // place.
    data->SetDifficultyEndLess(5);
    data->SetDifficultyEndLess(6);
    EXPECT_EQ(data->DifficultyEndLess(), 5);
}

// Levels count from 1 and pages from 0, with fifteen levels to a page: level 15 is still on page
// 0, and 16 begins page 1.
TEST_F(GameDataStore, MapPageBombRadiusAndDailyTitle) {
    for (auto [level, page] :
         {std::pair{1, 0}, {15, 0}, {16, 1}, {30, 1}, {45, 2}, {46, 3}, {60, 3}, {61, 4}, {75, 4}})
        EXPECT_EQ(GameData::GetUnLockMapIndex(level), page) << level;

    GameData* data = GameData::Ins();
    // The bomb's level sits in slot 1 of the prop levels. The three points fit a radius of 0.5
    // plus 0.16 per level: level 5 gives 0.5 + 0.8 = 1.3, and level 7 gives 0.5 + 1.12 = 1.62.
    for (auto [bombLevel, radius] : {std::pair{0, 0.5f}, {5, 1.3f}, {7, 1.62f}}) {
        data->SetPropLevelArr({0, bombLevel, 0, 0, 0});
        EXPECT_FLOAT_EQ(data->GetBombRadius(), radius) << bombLevel;
    }

    struct Title {
        int goal, colour;
        const char* text;
    };
    // Goal 4 puts the colour's name into the sentence, red for 3 and yellow for 5. Colour 9 has no
    // name, so the sentence is built without one, and goal 5 gives an empty title.
    for (Title t : {Title{0, 0, "达成10连击过关"}, Title{3, 0, "累计达到5000分过关"},
                    Title{4, 3, "累计消除100个红色球过关"}, Title{4, 5, "累计消除100个黄色球过关"},
                    Title{4, 9, "累计消除100个过关"}, Title{5, 0, ""}}) {
        data->SetEveryDayByModel(t.goal);
        data->SetEveryDayByColor(t.colour);
        EXPECT_EQ(data->GetTitleByEveryDay(), t.text) << t.goal << "/" << t.colour;
    }
}

TEST(IntListEncoding, WritesCompactJsonAndReadsItBack) {
    EXPECT_EQ(CommandMethod::IntListToJson({1, 0, 3}), "[1,0,3]");
    EXPECT_EQ(CommandMethod::IntListToJson({}), "[]");
    EXPECT_EQ(CommandMethod::JsonToIntList("[1, -1 ,3]"), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(CommandMethod::JsonToIntList("[]"), std::vector<int>{});
    // Entries that are not whole numbers still fill their place, so later ones keep their index:
    // the quoted "2" is read as 2, null becomes 0, and 4.7 loses its fraction.
    EXPECT_EQ(CommandMethod::JsonToIntList("[1,\"2\",null,4.7]"), (std::vector<int>{1, 2, 0, 4}));
    // Beyond an int: unreadable, not an undefined conversion.
    EXPECT_EQ(CommandMethod::JsonToIntList("[1e10,-3e12,-2.5]"), (std::vector<int>{0, 0, -2}));
    // Text without any number gives no list at all, which callers can tell from the empty list
    // that "[]" gives.
    EXPECT_FALSE(CommandMethod::JsonToIntList("no digits"));
}

}  // namespace
}  // namespace lp

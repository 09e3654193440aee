#include "foundation/GameData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>

#include "core/Engine.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "foundation/CommandMethod.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "core/ServiceSettings.h"

namespace lp {

namespace {
constexpr int kLegacyLevelCount = 60;

// Share texts until the online parameters arrive. The picture addresses and identifiers are
// platform settings: they come from the settings file, never from the code.
constexpr const char* kShareTextDefault =
    "呜呜呜我又输了，你要不要也来试试？;经典珑珀游戏，带你回味童年时光。";
constexpr const char* kShareUrlSetting = "ShareImgUrlList";
constexpr const char* kShareImgIdSetting = "ShareImgIdList";

KeyValueStore& Store() {
    return KeyValueStore::Ins();
}

std::string FirstOf(const std::string& list) {
    return list.substr(0, list.find(';'));
}

std::string ThreeDigits(int n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

std::string ScoreKey(int level) {
    return KeyName(PlayerKey::TotalScoreByLevel) + std::to_string(level);
}

/// Reads a stored integer list; a damaged text keeps what can still be read.
std::optional<std::vector<int>> ReadList(PlayerKey key) {
    const std::string name = KeyName(key);
    if (!Store().HasKey(name)) return std::nullopt;
    std::string text = Store().GetString(name);
    auto list = CommandMethod::JsonToIntList(text);
    if (!list) Log::Warning("存档数据无法解析，使用默认值：" + name + " = " + text);
    return list;
}

void WriteList(PlayerKey key, const std::vector<int>& values) {
    Store().SetString(KeyName(key), CommandMethod::IntListToJson(values));
}

/// The prop and skill arrays always have five slots; missing slots are zero.
std::vector<int> ReadSlots(PlayerKey key) {
    std::vector<int> slots = ReadList(key).value_or(std::vector<int>{});
    slots.resize(GameData::kSlotCount, 0);
    return slots;
}

/// The slots of a stored array held to [least, most]: a damaged or edited save must not give
/// a skill level or a prop count that overflows what is computed from it.
std::vector<int> ReadSlotsWithin(PlayerKey key, int least, int most) {
    std::vector<int> slots = ReadSlots(key);
    for (int& v : slots) {
        if (v >= least && v <= most) continue;
        Log::Warning("存档数值超出范围，已限制：" + KeyName(key) + " " + std::to_string(v));
        v = std::clamp(v, least, most);
    }
    return slots;
}

/// Unlocks a locked level; a passed level keeps its stars.
void OpenIfLocked(std::vector<int>& pass, int index) {
    if (index >= 0 && index < static_cast<int>(pass.size()) && pass[index] == 0) pass[index] = -1;
}

/// Brings a stored pass array to LevelCount entries of -1..3. A shorter array (a store written
/// with fewer levels) keeps its progress and opens the level after its last passed one; level 1
/// is always playable.
std::vector<int> RepairPassArr(std::vector<int> pass) {
    const int storedCount = static_cast<int>(pass.size());
    bool lastPassed = storedCount > 0 && pass.back() >= 1;
    pass.resize(GameData::LevelCount, 0);
    for (int& v : pass) v = std::clamp(v, -1, 3);
    if (storedCount < GameData::LevelCount && lastPassed) OpenIfLocked(pass, storedCount);
    OpenIfLocked(pass, 0);
    return pass;
}

/// Index one past the highest passed level (0 when none is passed).
int AfterLastPassed(const std::vector<int>& pass) {
    for (int i = static_cast<int>(pass.size()) - 1; i >= 0; --i)
        if (pass[i] >= 1) return i + 1;
    return 0;
}
}  // namespace

GameData* GameData::Ins() {
    // The data object belongs to the world that made it: the next world starts afresh from
    // the store, as a new process would.
    static const bool endsWithWorld = [] {
        Engine::AtWorldEnd([] { ResetInstance(); });
        return true;
    }();
    (void)endsWithWorld;
    if (!_instance) {
        _instance.reset(new GameData());
        _instance->Init();
    }
    return _instance.get();
}

void GameData::ResetInstance() {
    _instance.reset();
}

void GameData::Init() {
    InheritCocosData();
    LevelDataIns = LevelData{};
    GameCallBackPara = -1;
    GameStatusCallBackPara = 0;
    OnLineParam.clear();
    initonlinevaule();
}

void GameData::initonlinevaule() {
    QNShareTextList = kShareTextDefault;
    QNShareUrlList = ServiceSettings::Text(kShareUrlSetting);
    QNShareImgID = ServiceSettings::Text(kShareImgIdSetting);
    ShareMenuMsg =
        FirstOf(QNShareTextList) + ";" + FirstOf(QNShareUrlList) + ";" + FirstOf(QNShareImgID);
}

// The previous edition kept its values under other keys; bring them over once. On a device
// without them this yields a new player's starting state.
void GameData::InheritCocosData() {
    const std::string doneKey = KeyName(PlayerKey::InheritCocosDataCompletion);
    if (Store().HasKey(doneKey)) return;
    Store().SetString(doneKey, "True");
    Log::Info("---------- 处理继承数据 ----------");

    auto legacy = [](const char* key, int absent) {
        return Store().HasKey(key) ? Store().GetInt(key, absent) : absent;
    };
    PlayerAssets::SetUserGlodCount(legacy("Gold", 0));
    PlayerAssets::SetUserDiamondCount(legacy("Jewel", 0));
    Store().SetInt(KeyName(PlayerKey::KTPlayValue), legacy("Stamina", 5));
    Store().SetInt(KeyName(PlayerKey::KTPlayMaxValue),
                   std::min(legacy("MaxStamina", 5), kMaxStamina));
    WriteList(PlayerKey::PlayerPropCountArr,
              {legacy("HPUp", 1), legacy("TimeStop", 1), legacy("Magnet", 1), legacy("Back", 0),
               legacy("Meteorite", 0)});
    WriteList(PlayerKey::SkillLevelArr,
              {legacy("HPUpLevel", 0), legacy("BombLevel", 0), legacy("SubSpeedLevel", 0),
               legacy("StopLevel", 0), legacy("BackLevel", 0)});

    std::vector<int> pass(LevelCount, 0);
    for (int n = 1; n <= kLegacyLevelCount; ++n) {
        const std::string star = "Star_" + ThreeDigits(n);
        const std::string score = "HighestScore_" + ThreeDigits(n);
        if (Store().HasKey(star)) pass[n - 1] = std::clamp(Store().GetInt(star), -1, 3);
        if (Store().HasKey(score)) SetPassScore(n, Store().GetInt(score));
    }
    if (Store().HasKey("OpenLevel")) {
        int open = Store().GetInt("OpenLevel");
        if (open >= 1 && open <= LevelCount) {
            OpenIfLocked(pass, open - 1);
        } else {
            // No meaning of its own: keep the stars and open the level after the last passed.
            Log::Warning("继承数据 OpenLevel 超出范围：" + std::to_string(open));
            OpenIfLocked(pass, std::min(AfterLastPassed(pass), LevelCount - 1));
        }
    } else {
        OpenIfLocked(pass, 0);
    }
    SetPassLevelStar(pass);
    Log::Info("---------- 处理继承数据 完成 ----------");
}

void GameData::SetDifficultyEndLess(int value) {
    if (value > 5) return;
    _difficultyEndLess = value;
}

namespace {
/// A row of the stored whole numbers: key, value when absent, range a read holds it to.
struct StoredIntRow {
    std::string key;
    int absent;
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

const StoredIntRow& Row(GameData::StoredInt which) {
    using S = GameData::StoredInt;
    // In StoredInt order. The daily and endless try counts are kept far from overflowing.
    static const StoredIntRow kRows[] = {
        {"ChallengesNumber", 0, -1, GameData::kMaxChallenges},
        {"ChallengesNumberByEndLess", 0, -1, GameData::kMaxChallenges},
        {"HighestScoreByEndLess", 0},
        {"EveryDayByModel", 0},
        {"EveryDayByBallColor", 0},
        {"BGMSoundSwitch", 0},
        {"BGMEffSwitch", 0},
        {"VibrationSwitch", 0},
        {KeyName(PlayerKey::KTPlayValue), GameData::kDefaultStamina},
        {KeyName(PlayerKey::KTPlayMaxValue), GameData::kDefaultStamina,
         std::numeric_limits<int>::min(), GameData::kMaxStamina},
    };
    static_assert(std::size(kRows) == static_cast<size_t>(S::Count));
    return kRows[static_cast<int>(which)];
}
}  // namespace

int GameData::ReadInt(StoredInt which) {
    const StoredIntRow& row = Row(which);
    return std::clamp(Store().GetInt(row.key, row.absent), row.least, row.most);
}

void GameData::WriteInt(StoredInt which, int value) {
    Store().SetInt(Row(which).key, value);
}

std::vector<int> GameData::GetPropLevelArr() const {
    return ReadSlotsWithin(PlayerKey::SkillLevelArr, 0, kMaxSkillLevel);
}
void GameData::SetPropLevelArr(const std::vector<int>& levels) {
    WriteList(PlayerKey::SkillLevelArr, levels);
}

std::vector<int> GameData::GetPropSkillCountArr() const {
    return ReadSlotsWithin(PlayerKey::PlayerPropCountArr, -kMaxPropCount, kMaxPropCount);
}
void GameData::SetPropSkillCountArr(const std::vector<int>& counts) {
    WriteList(PlayerKey::PlayerPropCountArr, counts);
}

void GameData::SetPropSkillCountArr(int index, int useNumber) {
    std::vector<int> counts = GetPropSkillCountArr();
    if (index < 0 || index >= static_cast<int>(counts.size())) {
        Log::Warning("道具序号超出范围：" + std::to_string(index));
        return;
    }
    counts[index] = static_cast<int>(
        std::clamp<int64_t>(int64_t{counts[index]} + useNumber, -kMaxPropCount, kMaxPropCount));
    SetPropSkillCountArr(counts);
}

std::vector<int> GameData::DefaultPassLevelArr() {
    std::vector<int> pass(LevelCount, 0);
    pass[0] = -1;
    return pass;
}

std::vector<int> GameData::GetPassLevelArr() const {
    auto stored = ReadList(PlayerKey::PlayerPassLevelArr);
    return stored ? RepairPassArr(*stored) : DefaultPassLevelArr();
}

void GameData::SetPassLevelStar(const std::vector<int>& pass) {
    WriteList(PlayerKey::PlayerPassLevelArr, pass);
}

void GameData::SetPassStarByLevel(int Level, int starCount) {
    std::vector<int> pass = GetPassLevelArr();
    if (Level < 0 || Level >= static_cast<int>(pass.size())) return;
    int& stored = pass[Level];
    bool raise = starCount > stored;
    bool unlock = starCount == -1 && stored == 0;
    if (!raise && !unlock) return;
    stored = starCount;
    SetPassLevelStar(pass);
}

void GameData::SetPassScore(int level, int Score) {
    Store().SetInt(ScoreKey(level), Score);
}
int GameData::GetPassScore(int level) const {
    return Store().GetInt(ScoreKey(level), 0);
}

int GameData::GetUnLockMapIndex(int levelId) {
    if (levelId <= 15) return 0;
    if (levelId <= 30) return 1;
    if (levelId <= 45) return 2;
    if (levelId <= 60) return 3;
    return 4;
}

std::string GameData::GetTitleByEveryDay() const {
    static const char* const kColourNames[] = {"蓝色球", "绿色球", "紫色球",
                                               "红色球", "灰色球", "黄色球"};
    switch (EveryDayByModel()) {
        case 0:
            return "达成10连击过关";
        case 1:
            return "单次消除10球过关";
        case 2:
            return "累计消除300球过关";
        case 3:
            return "累计达到5000分过关";
        case 4: {
            int c = EveryDayByColor();
            std::string colour = c >= 0 && c < 6 ? kColourNames[c] : "";
            return "累计消除100个" + colour + "过关";
        }
        default:
            return "";
    }
}

float GameData::GetBombRadius() const {
    return 0.5f + 0.16f * GetPropLevelArr()[1];
}

void GameData::ManagerSetImage(Image* image, const std::string& imagestr) {
    static const std::map<std::string, std::string> kIcons = {
        {"视频", "public/shipin"},
        {"分享", "public/shipin_web"},
        {"视频再次", "public/zaici"},
        {"分享再次", "public/zaici_web"},
    };
    if (auto it = kIcons.find(imagestr); it != kIcons.end())
        imgTexture = Resources::LoadTexture(it->second);
    if (!image) return;
    if (!imgTexture) {
        // Keep the button's current icon rather than blanking it.
        Log::Warning("奖励按钮图标不存在：" + imagestr);
        return;
    }
    SpritePtr sprite = Sprite::FromTexture(imgTexture);
    sprite->pivot = {0.5f, 0.5f};
    image->sprite = sprite;
}

}  // namespace lp

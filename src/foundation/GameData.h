#pragma once
// The one plain object that lives for the whole process: the state that travels between the
// lobby and the game scene, and the access point for the player's saved values. Saved values
// are never cached here: every read and write goes to KeyValueStore::Ins().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Texture.h"
#include "foundation/GameEnums.h"
#include "foundation/LevelData.h"

namespace lp {

class Image;

class GameData {
public:
    /// Created on first access, which runs Init (and so the one-time legacy import).
    static GameData* Ins();
    /// Drops the instance so the next Ins() starts afresh, as a new process would (tests).
    static void ResetInstance();

    static constexpr int LevelCount = 75;
    static constexpr int kSlotCount = 5;  ///< length of the prop-count and skill-level arrays
    /// Ranges stored values are held to on read (an upgrade stops at level 7; a prop count may
    /// go below zero, within the same distance).
    static constexpr int kMaxSkillLevel = 7;
    static constexpr int kMaxPropCount = 99999;
    static constexpr int kMaxChallenges = 1000000;

    void Init();
    /// Sets the four share strings to their built-in defaults.
    void initonlinevaule();

    std::string BuildVersion = "0";
    GameModel gameModel = GameModel::CheckPoint;
    /// Highest endless tier that already earned its bonus life (process lifetime).
    int TenThousandEndLess = 0;
    LevelData LevelDataIns;
    /// Level the lobby reopens when it is entered from a game; -1 none.
    int GameCallBackPara = -1;
    /// Outcome of the last game: 0 none, positive success, negative failure.
    int GameStatusCallBackPara = 0;
    /// The current game was started without spending stamina.
    bool FreeEnergy = false;
    /// Spacing of touching balls on a track, in progress units.
    float ballDistance = 4.27f;
    std::map<std::string, std::string> OnLineParam;
    static inline std::string QNShareUrlList;
    static inline std::string QNShareTextList;
    static inline std::string QNShareImgID;
    static inline std::string ShareMenuMsg;
    /// Special balls alive on the tracks.
    int SpecialBallCount = 0;
    /// Texture last loaded by ManagerSetImage.
    TexturePtr imgTexture;

    /// Current endless difficulty 0..5; the setter ignores values above 5.
    int DifficultyEndLess() const { return _difficultyEndLess; }
    void SetDifficultyEndLess(int value);

    /// Whole numbers stored under their own keys; the table in GameData.cpp gives each its key,
    /// its value when absent and the range a read holds it to.
    enum class StoredInt {
        ChallengesNumber,           ///< today's daily tries; -1 won
        ChallengesNumberByEndLess,  ///< today's endless tries; -1 won
        HighestScoreByEndLess,
        EveryDayByModel,  ///< today's daily goal 0..4
        EveryDayByColor,  ///< colour of goal 4, 0..5
        SoundBGMSwitch,   ///< 0 on, 1 off
        SoundEffSwitch,   ///< 0 on, 1 off
        VibrationSwitch,  ///< 0 on, 1 off
        KTPlayValue,      ///< stamina, 5 when absent
        KTPlayMaxValue,   ///< its maximum, at most kMaxStamina whatever an old store holds
        Count
    };
    static int ReadInt(StoredInt which);
    static void WriteInt(StoredInt which, int value);

    int ChallengesNumber() const { return ReadInt(StoredInt::ChallengesNumber); }
    void SetChallengesNumber(int v) { WriteInt(StoredInt::ChallengesNumber, v); }
    int ChallengesNumberByEndLess() const { return ReadInt(StoredInt::ChallengesNumberByEndLess); }
    void SetChallengesNumberByEndLess(int v) { WriteInt(StoredInt::ChallengesNumberByEndLess, v); }
    int HighestScoreByEndLess() const { return ReadInt(StoredInt::HighestScoreByEndLess); }
    void SetHighestScoreByEndLess(int v) { WriteInt(StoredInt::HighestScoreByEndLess, v); }
    int EveryDayByModel() const { return ReadInt(StoredInt::EveryDayByModel); }
    void SetEveryDayByModel(int v) { WriteInt(StoredInt::EveryDayByModel, v); }
    int EveryDayByColor() const { return ReadInt(StoredInt::EveryDayByColor); }
    void SetEveryDayByColor(int v) { WriteInt(StoredInt::EveryDayByColor, v); }
    int SoundBGMSwitch() const { return ReadInt(StoredInt::SoundBGMSwitch); }
    void SetSoundBGMSwitch(int v) { WriteInt(StoredInt::SoundBGMSwitch, v); }
    int SoundEffSwitch() const { return ReadInt(StoredInt::SoundEffSwitch); }
    void SetSoundEffSwitch(int v) { WriteInt(StoredInt::SoundEffSwitch, v); }
    int VibrationSwitch() const { return ReadInt(StoredInt::VibrationSwitch); }
    void SetVibrationSwitch(int v) { WriteInt(StoredInt::VibrationSwitch, v); }
    int KTPlayValue() const { return ReadInt(StoredInt::KTPlayValue); }
    void SetKTPlayValue(int v) { WriteInt(StoredInt::KTPlayValue, v); }
    int KTPlayMaxValue() const { return ReadInt(StoredInt::KTPlayMaxValue); }
    void SetKTPlayMaxValue(int v) { WriteInt(StoredInt::KTPlayMaxValue, v); }
    static constexpr int kDefaultStamina = 5;
    static constexpr int kMaxStamina = 30;

    /// Skill levels (always kSlotCount entries): extra lives, bomb radius, slow-down, pause,
    /// roll-back.
    std::vector<int> GetPropLevelArr() const;
    void SetPropLevelArr(const std::vector<int>& levels);
    /// Owned props (always kSlotCount entries): extra life, hourglass, gravity, retreat, meteor.
    std::vector<int> GetPropSkillCountArr() const;
    void SetPropSkillCountArr(const std::vector<int>& counts);
    /// Adds `useNumber` (may be negative, no lower bound) to prop `index`.
    void SetPropSkillCountArr(int index, int useNumber);

    /// Per level (index = level - 1): 0 locked, -1 open, 1..3 best stars. Always LevelCount
    /// entries; the default when nothing is stored (not written back).
    std::vector<int> GetPassLevelArr() const;
    void SetPassLevelStar(const std::vector<int>& pass);
    /// `Level` is an index (level - 1). Raises the stars, or unlocks a locked level with -1;
    /// never downgrades. An index outside the array changes nothing.
    void SetPassStarByLevel(int Level, int starCount);
    /// Best score of a level (level number, not index); 0 when absent.
    void SetPassScore(int level, int Score);
    int GetPassScore(int level) const;

    /// Map page 0..4 of a level number.
    static int GetUnLockMapIndex(int levelId);
    /// Goal text of today's daily challenge.
    std::string GetTitleByEveryDay() const;
    /// Radius of the bomb ball's removal: 0.5 + 0.16 x bomb skill level.
    float GetBombRadius() const;
    /// Icon of a reward button by its kind: "视频", "分享", "视频再次", "分享再次".
    void ManagerSetImage(Image* image, const std::string& imagestr);

    /// The default pass array: level 1 open, all others locked.
    static std::vector<int> DefaultPassLevelArr();

private:
    GameData() = default;
    void InheritCocosData();

    int _difficultyEndLess = 0;
    static inline std::unique_ptr<GameData> _instance;
};

}  // namespace lp

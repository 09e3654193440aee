// Stored numbers at the edge of an int (a damaged or edited save) never overflow what the game
// computes from them: currencies saturate at their cap, skill levels and prop counts are held
// to their ranges on read. Under UBSan any overflow here ends the run.
#include <climits>

#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

class StoredValueOverflowTest : public GameSceneTest {};

TEST_F(StoredValueOverflowTest, SignedOverflowFromHugeStoredGoldAndSkillLevels) {
    KeyValueStore& store = KeyValueStore::Ins();
    store.SetInt("UserGlodCount", INT_MAX);
    store.SetInt("UserDiamondCount", INT_MAX);
    store.SetString(KeyName(PlayerKey::SkillLevelArr),
                    "[2147483647,2147483647,2147483647,2147483647,2147483647]");
    store.SetString(KeyName(PlayerKey::PlayerPropCountArr),
                    "[2147483647,-2147483648,0,2147483647,2147483647]");
    store.SetInt("ChallengesNumber", INT_MAX);

    EXPECT_EQ(PlayerAssets::UserGlodCount(), PlayerAssets::kMaxCurrency);
    EXPECT_EQ(GameData::Ins()->GetPropLevelArr(), std::vector<int>(5, GameData::kMaxSkillLevel));
    GameData::Ins()->SetPropSkillCountArr(0, INT_MAX);
    GameData::Ins()->SetPropSkillCountArr(1, INT_MIN);
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[0], GameData::kMaxPropCount);
    EXPECT_EQ(GameData::Ins()->GetPropSkillCountArr()[1], -GameData::kMaxPropCount);

    LoadPlaying(1);
    EXPECT_EQ(Gm()->m_LifeValue, GameData::kMaxSkillLevel + 3);
    Gm()->GameSucceed(0, 10.0f);  // the level is won with its full reward
    EXPECT_EQ(Gm()->gameState(), GameState::Succeed);
    EXPECT_GT(Gm()->totalGold, 0);
    EXPECT_EQ(PlayerAssets::UserGlodCount(), PlayerAssets::kMaxCurrency);
    EXPECT_EQ(store.GetInt("UserGlodCount"), PlayerAssets::kMaxCurrency);
    EXPECT_EQ(GameData::Ins()->ChallengesNumber(), GameData::kMaxChallenges);

    PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + 50);
    EXPECT_EQ(PlayerAssets::UserDiamondCount(), PlayerAssets::kMaxCurrency);
}

}  // namespace
}  // namespace lp::test

// A numbered level whose tables are missing, cut short or nonsense is never played and never
// pays: the player reads why, goes back to the lobby, and the save is as it was. Values that
// are merely out of all proportion are held to a sane range instead.
#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/PlayerAssets.h"
#include "helpers/GameSceneTestEnv.h"
#include "helpers/ScratchDirectory.h"

namespace lp::test {
namespace {

// Runs a level on a scratch copy of the game fixture after one of its tables has been spoiled on
// disk. The fixture class points the resource root at the copy and offers helpers that rewrite,
// delete or read back a table. The first test walks a list of such damages, restoring files, store
// and game data before each, then expects the refusal message, the return to the lobby and
// unchanged gold and stars. The second feeds in well-formed but extreme numbers and checks the
// limits the loaders put on them. In both, the spoiling must come before the level is loaded.
constexpr const char* kLobby = "Scenes/LobbyScene";

/// The game fixture copied to a scratch folder, one table spoiled before the level loads.
class BrokenLevelTableTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        std::filesystem::copy(std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/game", dir.path(),
                              std::filesystem::copy_options::recursive);
        // Set after the base set-up, so this root is the one in force when a test loads a level.
        Resources::SetRoot(dir.path().string());
        // The return to the lobby needs a scene registered under that name; an empty builder is
        // enough, and an earlier registration is left alone.
        if (!SceneManager::Has(kLobby)) SceneManager::Register(kLobby, [] {});
    }

public:
    // Public because the case lambdas call the helpers through a BrokenLevelTableTest reference,
    // which protected access from the derived test class would not allow. The temporary stream
    // closes at the end of the statement, so the text is on disk when Write returns.
    void Write(const std::string& table, const std::string& text) {
        std::ofstream(dir / ("GameData/" + table + ".json"), std::ios::trunc) << text;
    }
    /// Level 1's track in place of the fixture's.
    void WriteTrack(const std::string& text) {
        std::ofstream(dir / "MapConfig/Map_1.json", std::ios::trunc) << text;
    }
    // Removing a file that does not exist raises no error, so a misspelt table name would leave
    // the fixture whole.
    void Remove(const std::string& table) {
        std::filesystem::remove(dir / ("GameData/" + table + ".json"));
    }
    std::string Read(const std::string& table) {
        return ScratchDirectory::ReadFile(dir / ("GameData/" + table + ".json"));
    }

protected:
    ScratchDirectory dir;
};

struct BrokenTable {
    const char* what;
    std::function<void(BrokenLevelTableTest&)> spoil;
};

TEST_F(BrokenLevelTableTest, BrokenLevelTableGivesNoFreeWin) {
    // The cut lengths must stay below the length of the fixture's text: substr(0, 9) of a shorter
    // file would return it unharmed.
    const BrokenTable cases[] = {
        {"ball counts cut short",
         [](auto& t) { t.Write("LevelBallCount", t.Read("LevelBallCount").substr(0, 9)); }},
        {"ball count 0", [](auto& t) { t.Write("LevelBallCount", R"({"NumberOfTrack_1": [0]})"); }},
        {"ball count not a number",
         [](auto& t) { t.Write("LevelBallCount", R"({"NumberOfTrack_1": ["many"]})"); }},
        {"ball colours missing", [](auto& t) { t.Remove("LevelBallRandom"); }},
        {"ball colours malformed",
         [](auto& t) {
             t.Write("LevelBallRandom", R"({"Ball": {"1": "2,4"}, "Level": {"1": [1, 1]}})");
         }},
        {"colour weights cut short",
         [](auto& t) { t.Write("LevelBallRandom", t.Read("LevelBallRandom").substr(0, 40)); }},
        {"speed table missing", [](auto& t) { t.Remove("LevelBallMoveTime"); }},
        {"speed of 0", [](auto& t) { t.Write("LevelBallMoveTime", R"({"Time": {"1": [0, 0]}})"); }},
        {"star scores missing", [](auto& t) { t.Remove("LevelStarScore"); }},
        {"track of one point", [](auto& t) { t.WriteTrack(R"({"pathPointList": [[0, 0, 0]]})"); }},
        {"track cut short", [](auto& t) { t.WriteTrack(R"({"pathPointList": [[0, 0, 0], [1,)"); }},
    };
    // The untouched copy lies beside the scratch folder, not in it, so the recursive copy cannot
    // run into its own output.
    const std::string pristine = dir.path().string() + ".pristine";
    std::filesystem::copy(dir.path(), pristine, std::filesystem::copy_options::recursive);
    for (const BrokenTable& c : cases) {
        SCOPED_TRACE(c.what);
        // Only these two folders are ever spoiled. Each is deleted first, because a plain copy
        // fails on files that already exist. Without the recursive option only the files directly
        // inside are brought back.
        for (const char* folder : {"GameData", "MapConfig"}) {
            std::filesystem::remove_all(dir / folder);
            std::filesystem::copy(pristine + "/" + folder, dir / folder);
        }
        CommandMethod::ResetCaches();
        // The empty store goes in before the instance is reset, so the new GameData starts from it
        // and not from the last case's save.
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        GameData::Ins();  // the first-run set-up writes its own gold
        PlayerAssets::SetUserGlodCount(500);
        // Held by value, so it stays the earlier state when compared after the failed load.
        const std::vector<int> starsBefore = GameData::Ins()->GetPassLevelArr();
        c.spoil(*this);

        Load(1);
        EXPECT_EQ(Ui()->lastLog, "关卡数据有误，暂时无法开始");
        // Stops early if the state ever leaves Default, which the next check then reports.
        for (int i = 0; i < 60 && Gm()->gameState() == GameState::Default; ++i)
            engine->Tick(kFrame);
        EXPECT_EQ(Gm()->gameState(), GameState::Default) << "the level never starts";
        Run(3.0f);
        EXPECT_EQ(engine->scenes().activeScene(), kLobby) << "the player is sent back";
        EXPECT_EQ(PlayerAssets::UserGlodCount(), 500);
        EXPECT_EQ(GameData::Ins()->GetPassLevelArr(), starsBefore);
        engine->scenes().LoadSceneNow(kGameSceneName);  // a clean slate for the next case
    }
    // The loop uses only EXPECT, so this is reached even after failures; an ASSERT there would
    // return early and leave the folder behind.
    std::filesystem::remove_all(pristine);
}

TEST_F(BrokenLevelTableTest, TableValuesAreHeldToASaneRangeOnLoad) {
    Write("LevelBallCount", R"({"NumberOfTrack_1": [2000000000]})");
    Write("LevelBallMoveTime", R"({"Time": {"1": [0.000001, 100000]}})");
    Write("LevelStarScore",
          R"({"StarScore": {"1": [-5, 2147483647, 400]}, "Gold": {"1": 2147483647}})");
    Log::StartCapture();
    // The loaders below take no level argument; they follow this selection.
    GameData::Ins()->LevelDataIns.m_Level = 1;
    EXPECT_EQ(CommandMethod::LoadLevelBallsCount(), 1000);
    auto speeds = CommandMethod::LoadLevelBallsSpeed();
    ASSERT_TRUE(speeds);
    // The table holds times and the loader returns speeds, 2.2 divided by the time. 0.000001 is
    // raised to 0.05, giving 44, and 100000 is lowered to 20, giving 0.11.
    EXPECT_FLOAT_EQ((*speeds)[0], 2.2f / 0.05f);
    EXPECT_FLOAT_EQ((*speeds)[1], 2.2f / 20.0f);
    // Each score is limited on its own: -5 becomes 0, 2147483647 becomes 10000000, and 400 passes
    // unchanged even though it is now below the second.
    EXPECT_EQ(CommandMethod::GetStarScore(), (std::array<int, 3>{0, 10000000, 400}));
    EXPECT_EQ(CommandMethod::GetFirstPassGold(), 100000);
    EXPECT_TRUE(Log::Contains("关卡表数值超出范围"));
    Log::StopCapture();

    Load(1);  // and the level starts at once with its held count
    EXPECT_EQ(Ui()->lastLog, "");
    EXPECT_EQ(GameData::Ins()->LevelDataIns.m_BallNumber, 1000);
}

}  // namespace
}  // namespace lp::test

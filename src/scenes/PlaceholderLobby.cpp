/*
 * Puts together a simple lobby screen in code and registers it as the lobby scene. Building it
 * reads GameData and PlayerAssets for the last result, the purse and the next level, and the texts
 * are not updated afterwards. The mode buttons go through Start, which selects the game first and
 * then loads the game scene. GameData must exist before the scene is built or the next level is
 * asked for, since its pointer is used unchecked.
 */
#include "scenes/PlaceholderLobby.h"

#include <algorithm>
#include <string>

#include "core/AudioSource.h"
#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Tween.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "scenes/GameLaunch.h"
#include "scenes/GameScene.h"
#include "scenes/PanelKit.h"
#include "scenes/PlatformBridges.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"
#include "services/Android_SDkManager.h"

namespace lp {

namespace {

using kit::Label;

// A level of 0 or less counts as no game played yet. The daily and endless modes return at once; a
// level game leaves the switch and takes its result from the sign of the status: 1 adds "过关", -1
// adds "失败" and 0 adds nothing.
std::string LastGameLine() {
    const GameData& data = *GameData::Ins();
    if (data.LevelDataIns.m_Level <= 0) return "欢迎来到珑珀";
    const int status = data.GameStatusCallBackPara;
    switch (data.gameModel) {
        case GameModel::EveryDay:
            return "上一局：每日挑战";
        case GameModel::EndLess:
            return "上一局：无尽模式  最高 " + std::to_string(data.HighestScoreByEndLess());
        case GameModel::CheckPoint:
            break;
    }
    const std::string level = "第 " + std::to_string(data.LevelDataIns.m_Level) + " 关";
    return "上一局：" + level + (status > 0 ? "  过关" : status < 0 ? "  失败" : "");
}

void Start(const std::string& mode, int level) {
    // A refused selection leaves the player in the lobby, so the game scene is not loaded without
    // a chosen game.
    if (!SelectGame(mode, level)) return;
    Engine::Ins().scenes().LoadScene(kGameSceneName);
}

void BuildPurse(Transform* board) {
    kit::Icon(board, "CoinIcon", {-150, -50}, {60, 60}, "Coin");
    Label(board, "Gold", {-35, -50}, {140, 56}, std::to_string(PlayerAssets::UserGlodCount()), 36,
          kit::kInk, 0, UiAnchors::Center(), TextAlign::MiddleLeft);
    kit::Icon(board, "DiamondIcon", {60, -50}, {60, 60}, "Diamond");
    Label(board, "Diamonds", {175, -50}, {140, 56},
          std::to_string(PlayerAssets::UserDiamondCount()), 36, kit::kInk, 0, UiAnchors::Center(),
          TextAlign::MiddleLeft);
}

// Laid out within 920 canvas units of height, so a 4:3 screen (960 units) shows all of it.
void BuildPlaceholderLobby() {
    BuildPlatformBridges();
    Canvas* canvas = ui::CreateCanvas("LobbyCanvas", 0);
    Transform* root = canvas->transform;
    ui::CreateImage(root, "Background", UiAnchors::Stretch(), {}, {},
                    Resources::LoadSprite(ArtPaths::kLobbyBackground))
        ->raycastTarget = false;
    Image* title = kit::Ribbon(root, "Title", {0, 410}, 640, "大厅（开发中）");
    // Ribbon takes no font size, so its caption is fetched by child name and resized here.
    if (auto* text = title->transform->Find("Text")->gameObject->GetComponent<Text>())
        text->fontSize = 50;
    Label(root, "Notice", {0, 335}, {640, 44}, "正式大厅制作中，这里先把游戏串起来", 28,
          Color::White(), 2.5f);

    Image* board = kit::Board(root, "Info", {0, 170}, {560, 260});
    Label(board->transform, "LastGame", {0, 50}, {500, 56}, LastGameLine(), 32, kit::kInk);
    BuildPurse(board->transform);

    const int level = PlaceholderLobbyNextLevel();
    // The level is captured by value because the click comes after this function has returned;
    // caption and click thus use the same number.
    kit::CandyButton(root, "Continue", {0, -50}, {440, 100},
                     "继续闯关 · 第" + std::to_string(level) + "关", "Button_Green", "Play")
        ->onClick.AddListener([level] { Start("level", level); });
    kit::CandyButton(root, "EveryDay", {0, -170}, {440, 100}, "每日挑战", "Button_Blue", "Calendar")
        ->onClick.AddListener([] { Start("everyday", 0); });
    kit::CandyButton(root, "EndLess", {0, -290}, {440, 100}, "无尽模式", "Button_Orange", "Trophy")
        ->onClick.AddListener([] { Start("endless", 0); });
    kit::CandyButton(root, "Exit", {0, -400}, {240, 80}, "退出游戏", "Button_Gray")
        ->onClick.AddListener([] { Android_SDkManager::AndroidExitGame(); });

    auto* music = canvas->gameObject->AddComponent<AudioSource>();
    music->clip = Resources::LoadAudio(SoundPaths::kLobbyMusic);
    music->loop = true;
    // A switch value of 0 means the music is on.
    music->playOnAwake = GameData::Ins()->SoundBGMSwitch() == 0;
    // Leaving a game goes through a fade to black; the lobby fades in from it.
    Image* fade =
        ui::CreateImage(root, "Fade", UiAnchors::Stretch(), {}, {}, nullptr, Color::Black());
    // Created last to lie over the whole screen, it lets touches through so the buttons already
    // work during the 0.6-second fade.
    fade->raycastTarget = false;
    Tweens::Fade(fade, 0, 0.6f);
}

}  // namespace

int PlaceholderLobbyNextLevel() {
    const GameData& data = *GameData::Ins();
    // Keeps a stored number outside the range from naming a level that does not exist.
    auto clampLevel = [](int l) { return std::clamp(l, 1, GameData::LevelCount); };
    if (data.GameCallBackPara > 0) return clampLevel(data.GameCallBackPara);
    if (data.gameModel == GameModel::CheckPoint && data.LevelDataIns.m_Level > 0)
        return clampLevel(data.LevelDataIns.m_Level);
    const std::vector<int> pass = data.GetPassLevelArr();
    // The last non-zero entry wins and gaps are ignored: {1, 1, 0, 1} gives 4. An empty list
    // leaves level 1.
    int furthest = 1;
    for (int i = 0; i < static_cast<int>(pass.size()); ++i)
        if (pass[i] != 0) furthest = i + 1;
    return clampLevel(furthest);
}

void RegisterPlaceholderLobby() {
    // The real lobby has to be registered before this call to be kept. A repeated call does
    // nothing.
    if (SceneManager::Has(kLobbySceneName)) return;
    SceneManager::Register(kLobbySceneName, BuildPlaceholderLobby);
}

}  // namespace lp

#include "scenes/LevelPreview.h"

#include <cstdlib>
#include <string>

#include "foundation/MapConfig.h"
#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/LineRenderer.h"
#include "core/Log.h"
#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/SpriteRenderer.h"
#include "core/Text.h"
#include "core/UiBuilder.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"

namespace lp {

namespace {

// Upper bound for PreviewLevel. It goes with the five names below at 15 levels each; more levels
// need more names, or the caption reads past the array.
constexpr int kLevels = 75;
const char* const kMapNames[] = {"远古遗迹", "沙漠之城", "冰雪高原", "熔岩峡谷", "沼泽森林"};
const Color kTrackColours[] = {Color::Rgb(90, 220, 255, 200), Color::Rgb(255, 170, 60, 200)};

/// A marker sprite: a ring (or a filled dot) in `colour`, 64 px, 0.64 units across at ppu 100.
SpritePtr Marker(Color colour, bool filled) {
    auto tex = std::make_shared<Texture>(64, 64);
    if (filled) {
        PixelPainter::FillCircle(*tex, {32, 32}, 28, colour);
        PixelPainter::StrokeCircle(*tex, {32, 32}, 28, 4, Color::Rgb(20, 20, 20, 220));
    } else {
        // The wider dark ring goes down first, so the narrower coloured one on top keeps a dark
        // edge and shows on any background.
        PixelPainter::StrokeCircle(*tex, {32, 32}, 27, 7, Color::Rgb(20, 20, 20, 200));
        PixelPainter::StrokeCircle(*tex, {32, 32}, 27, 4, colour);
    }
    tex->Touch();
    return Sprite::FromTexture(tex, 100);
}

/// A bridge marker: an outlined bar the width of two lanes.
SpritePtr BridgeMarker() {
    auto tex = std::make_shared<Texture>(40, 110);
    PixelPainter::FillRoundedRect(*tex, {2, 2, 36, 106}, 8, Color::Rgb(250, 80, 200, 150), 4,
                                  Color::Rgb(255, 255, 255, 230));
    tex->Touch();
    return Sprite::FromTexture(tex, 100);
}

GameObject* PlaceSprite(const std::string& name, SpritePtr sprite, Vec3 at, int order,
                        float scale = 1) {
    GameObject* go = GameObject::Create(name);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    go->transform.localPosition = at;
    go->transform.localScale = {scale, scale, 1};
    return go;
}

// `points` must not be empty, since the holes are placed at its first and last entries. A third
// track would take the first one's colour again.
void DrawTrack(const std::vector<Vec3>& points, int index) {
    GameObject* go = GameObject::Create("Track_" + std::to_string(index));
    auto* line = go->AddComponent<LineRenderer>();
    line->points = points;
    line->startWidth = line->endWidth = 0.06f;
    line->startColor = line->endColor = kTrackColours[index % 2];
    line->sortingOrder = 10;
    // Dots every ten balls show the direction of travel: they grow towards the end hole.
    const int step = 43;
    // Starts one step in and stops before the last point, keeping the dots off the two holes. With
    // 430 points the dots run from i = 43 (t 0.1, scale 0.138) to i = 387 (t 0.9, scale 0.282).
    for (size_t i = step; i + 1 < points.size(); i += step) {
        float t = static_cast<float>(i) / points.size();
        PlaceSprite("Step", Marker(kTrackColours[index % 2], true), points[i], 11,
                    0.12f + 0.18f * t);
    }
    PlaceSprite("StartHole", Marker(Color::Rgb(80, 255, 120), false), points.front(), 12, 0.9f);
    PlaceSprite("EndHole", Marker(Color::Rgb(255, 60, 60), false), points.back(), 12, 0.9f);
}

void BuildPreview() {
    int level = GameData::Ins()->LevelDataIns.m_Level;
    GameObject* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    // The orthographic size is half the visible height, so the background's world rectangle fills
    // the view from top to bottom.
    cam->orthographicSize = BackgroundArt::kWorldRect.h * 0.5f;

    if (auto bg = Resources::LoadTexture(ArtPaths::LevelBackground(level))) {
        // Pixels per unit come from the texture's real width, so a background of another
        // resolution still covers the same world width.
        auto sprite = Sprite::FromTexture(bg, bg->width() / BackgroundArt::kWorldRect.w);
        // Puts the pivot where the world origin falls inside the picture, so placing the sprite at
        // (0, 0) lines it up with the track points. A rectangle starting at x = -4 and 8 wide
        // would give 0.5.
        sprite->pivot = {-BackgroundArt::kWorldRect.x / BackgroundArt::kWorldRect.w,
                         -BackgroundArt::kWorldRect.y / BackgroundArt::kWorldRect.h};
        PlaceSprite("Background", sprite, {0, 0, 0}, 0);
    }
    auto tracks = BackgroundArt::LoadTracks(level);
    for (size_t i = 0; i < tracks.size(); ++i) DrawTrack(tracks[i], static_cast<int>(i));

    // Cannon and hourglass positions are stored in hundredths of a world unit: 250 becomes 2.5.
    // The bridge data below is used unscaled.
    if (auto shoot = CommandMethod::GetShootPosByLevel())
        PlaceSprite("Cannon", Marker(Color::Rgb(255, 230, 80), false),
                    {(*shoot)[0] / 100.0f, (*shoot)[1] / 100.0f, 0}, 13, 1.6f);
    for (int t = 0; t < static_cast<int>(tracks.size()); ++t)
        if (auto hg = CommandMethod::GetHourGlassPosByLevel(t))
            PlaceSprite("Hourglass_" + std::to_string(t), Marker(Color::Rgb(255, 255, 255), true),
                        {(*hg)[0] / 100.0f, (*hg)[1] / 100.0f, 0}, 13, 0.5f);
    int ridges = GameData::Ins()->LevelDataIns.GetLevelRidgeData();
    for (int r = 0; r < ridges; ++r) {
        // Bridges are looked up by a key of level and index, such as "Level_12_0". Fields 1 and 2
        // are the position and field 4 the turn about z; text that is no number reads as 0.
        auto data =
            CommandMethod::GetRidgeData("Level_" + std::to_string(level) + "_" + std::to_string(r));
        if (!data) continue;
        GameObject* go = PlaceSprite(
            "Ridge_" + std::to_string(r), BridgeMarker(),
            {std::strtof((*data)[1].c_str(), nullptr), std::strtof((*data)[2].c_str(), nullptr), 0},
            14);
        go->transform.localEulerAngles.z = std::strtof((*data)[4].c_str(), nullptr);
    }

    Canvas* canvas = ui::CreateCanvas("PreviewCanvas");
    // Integer division picks the map: levels 1 to 15 give 0, level 16 gives 1 and level 75 gives
    // 4. This relies on the range check in PreviewLevel.
    std::string caption = "第 " + std::to_string(level) + " 关 · " + kMapNames[(level - 1) / 15] +
                          " · " + std::to_string(tracks.size()) + " 条轨道 · " +
                          std::to_string(ridges) + " 座桥";
    ui::CreateText(&canvas->gameObject->transform, "Caption", UiAnchors::Top(), {0, -40}, {700, 60},
                   caption, 30, Color::White(), TextAlign::MiddleCenter)
        ->outlineWidth = 2;
    ui::CreateText(&canvas->gameObject->transform, "Legend", UiAnchors::Bottom(), {0, 30},
                   {700, 44}, "绿圈 起点 · 红圈 终点 · 黄圈 炮台 · 白点 沙漏 · 粉条 桥", 22,
                   Color::Rgb(230, 230, 230), TextAlign::MiddleCenter)
        ->outlineWidth = 2;
}

}  // namespace

void RegisterLevelPreview() {
    SceneManager::Register(kLevelPreviewScene, BuildPreview);
}

bool PreviewLevel(int level) {
    if (level < 1 || level > kLevels) {
        Log::Error("没有这一关: " + std::to_string(level));
        return false;
    }
    // Set only after the range check, so a refused number leaves the current level as it was.
    GameData::Ins()->LevelDataIns.m_Level = level;
    Engine::Ins().scenes().LoadScene(kLevelPreviewScene);
    return true;
}

}  // namespace lp

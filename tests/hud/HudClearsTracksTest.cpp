// The HUD and the shipped levels together: on every screen class and in every mode, no widget
// the HUD draws over the board covers a ball on any level's track or an end hole; the end holes
// of a two-track level stand apart, and every end hole lies wholly on every screen class. The
// HUD is built for real at each screen size; the tracks are read from resources/MapConfig, so a
// new level or a moved widget is checked alike.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Camera.h"
#include "core/Graphic.h"
#include "game/GameSceneCameraAdaptive.h"
#include "helpers/HudTestEnv.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

constexpr float kBallRadius = 0.23f;
/// The end hole's pit, as the background paints it (its collar, 1.22 times as wide, may pass
/// under a widget or the screen's edge).
constexpr float kHoleRadius = 0.4f;
/// The pit shows whole on a screen but for a hair of its rim.
constexpr float kHoleShownRadius = 0.9f * kHoleRadius;
/// Kept between a widget and a ball or a hole.
constexpr float kMargin = 0.05f;
/// Where a track is in play: lanes come on screen outside this box only on their way in from
/// the start hole, and do so under the top bar (the balls roll out from under it).
constexpr float kPlayX = 2.62f;
constexpr float kPlayTop = 3.75f;
constexpr float kPlayBottom = -4.55f;

struct Pt {
    float x = 0;
    float y = 0;
};

struct Box {
    std::string name;
    float x0, y0, x1, y1;  // world units
    float DistanceTo(Pt p) const {
        const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
        const float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
        return std::hypot(dx, dy);
    }
};

struct Level {
    int number = 0;
    std::vector<std::vector<Pt>> tracks;
};

fs::path Resources() {
    return fs::path(LONGPO_SOURCE_DIR) / "resources";
}

std::vector<Pt> LoadTrack(const fs::path& file) {
    std::ifstream in(file);
    const Json j = Json::parse(in, nullptr, false);
    std::vector<Pt> out;
    if (!j.is_object() || !j.contains("pathPointList")) return out;
    for (const Json& p : j["pathPointList"]) out.push_back({p[0].get<float>(), p[1].get<float>()});
    return out;
}

/// Every level the ball-count table lists, with its one or two tracks.
const std::vector<Level>& ShippedLevels() {
    static const std::vector<Level> levels = [] {
        std::ifstream in(Resources() / "GameData" / "LevelBallCount.json");
        const Json counts = Json::parse(in, nullptr, false);
        std::vector<Level> out;
        const std::size_t n = counts.is_object() ? counts["NumberOfTrack_1"].size() : 0;
        for (std::size_t i = 1; i <= n; ++i) {
            Level l{static_cast<int>(i), {}};
            const fs::path dir = Resources() / "MapConfig";
            const std::string base = "Map_" + std::to_string(i);
            if (fs::exists(dir / (base + ".json"))) {
                l.tracks.push_back(LoadTrack(dir / (base + ".json")));
            } else {
                l.tracks.push_back(LoadTrack(dir / (base + "_A.json")));
                l.tracks.push_back(LoadTrack(dir / (base + "_B.json")));
            }
            out.push_back(std::move(l));
        }
        return out;
    }();
    return levels;
}

bool InPlay(Pt p) {
    return std::abs(p.x) <= kPlayX + 1e-3f && p.y <= kPlayTop + 1e-3f && p.y >= kPlayBottom - 1e-3f;
}

struct ScreenCase {
    int width, height;
};
/// The three screen classes (16:9, 18:9 and wider, 4:3), then screens between them that fall in
/// a class without its shape: 16:10 and 3:2 (the 16:9 camera), 18.5:9 (the tall one); last
/// the desktop's columns of a 960x600 and a 1920x1080 output, a pixel narrower than 9:16 (a
/// 1280x1024 one's, 576x1024, has the shape of 540x960).
const ScreenCase kScreenClasses[] = {{540, 960}, {540, 1170}, {600, 800}};
const ScreenCase kScreens[] = {{540, 960}, {540, 1170}, {600, 800}, {600, 960},
                               {600, 900}, {540, 999},  {337, 600}, {607, 1080}};

/// The screen class as the game tells it from the screen's shape.
int ScreenClass(const ScreenCase& s) {
    const float ratio = s.height / static_cast<float>(s.width);
    if (ratio >= 1.8f) return 1;
    return ratio >= 1.3f && ratio < 1.4f ? 2 : 0;
}

/// Half the width and height the camera shows on a screen.
Pt HalfView(const ScreenCase& s) {
    const float size = GameSceneCameraAdaptive::SizeOfScreenClass(ScreenClass(s));
    return {size * s.width / s.height, size};
}

class HudClearsTracksTest : public HudTest {
protected:
    /// The world rectangle of every graphic drawn under `root` (itself included).
    void CollectBoxes(Transform* root, float worldPerUnit, std::vector<Box>& out) {
        GameObject* go = root->gameObject;
        if (!go->activeInHierarchy()) return;
        RectTransform* rt = root->rect();
        Canvas* canvas = Canvas::Of(root);
        if (rt && canvas && go->GetComponent<Graphic>()) {
            const Rect l = rt->localRect();
            const Vec3 a =
                canvas->transform->InverseTransformPoint(root->TransformPoint(Vec3{l.x, l.y, 0}));
            const Vec3 b = canvas->transform->InverseTransformPoint(
                root->TransformPoint(Vec3{l.x + l.w, l.y + l.h, 0}));
            if (std::abs(b.x - a.x) > 0.5f && std::abs(b.y - a.y) > 0.5f)
                out.push_back({go->name, std::min(a.x, b.x) * worldPerUnit,
                               std::min(a.y, b.y) * worldPerUnit, std::max(a.x, b.x) * worldPerUnit,
                               std::max(a.y, b.y) * worldPerUnit});
        }
        for (Transform* c : root->children()) CollectBoxes(c, worldPerUnit, out);
    }

    /// The HUD of `mode` on a `s` screen: what it draws in the top bar and for the skills.
    void BuildHud(const ScreenCase& s, GameModel mode, std::vector<Box>& top,
                  std::vector<Box>& skills) {
        Screen::SetSize(s.width, s.height);
        CommandMethod::ResetCaches();
        Load(1, mode);
        Run(0.1f);
        Canvas* canvas = Canvas::Of(&Find("GameCanvas")->transform);
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(Camera::main(), nullptr);
        const float worldPerUnit = 2 * Camera::main()->orthographicSize / canvas->size().y;
        CollectBoxes(&Find("GameCanvas/TopBar")->transform, worldPerUnit, top);
        CollectBoxes(&Find("GameCanvas/Skills")->transform, worldPerUnit, skills);
        ASSERT_FALSE(top.empty());
        ASSERT_EQ(std::count_if(skills.begin(), skills.end(),
                                [](const Box& b) { return b.name == "Back" || b.name == "Huo"; }),
                  2);
    }
};

/// What a widget covers on one level: "" when nothing.
std::string Covered(const std::vector<Box>& boxes, const Level& level, Pt halfView, bool topBar) {
    std::ostringstream out;
    for (const Box& box : boxes) {
        for (std::size_t t = 0; t < level.tracks.size(); ++t) {
            const std::vector<Pt>& track = level.tracks[t];
            if (track.empty()) continue;
            const Pt hole = track.back();
            if (box.DistanceTo(hole) < kHoleRadius + kMargin) {
                out << box.name << " covers the end hole of track " << t << "; ";
                break;
            }
            bool inPlay = false;
            for (Pt p : track) {
                inPlay = inPlay || InPlay(p);
                const bool shown = std::abs(p.x) < halfView.x + kBallRadius &&
                                   std::abs(p.y) < halfView.y + kBallRadius;
                if ((topBar ? inPlay : shown) && box.DistanceTo(p) < kBallRadius + kMargin) {
                    out << box.name << " covers track " << t << " at (" << p.x << ", " << p.y
                        << "); ";
                    break;
                }
            }
        }
    }
    return out.str();
}

TEST_F(HudClearsTracksTest, NoWidgetCoversABallOrAnEndHoleOnAnyLevelScreenOrMode) {
    ASSERT_GE(ShippedLevels().size(), 75u);
    for (const ScreenCase& s : kScreens) {
        for (GameModel mode : {GameModel::CheckPoint, GameModel::EveryDay, GameModel::EndLess}) {
            std::vector<Box> top, skills;
            BuildHud(s, mode, top, skills);
            if (HasFatalFailure()) return;
            for (const Level& level : ShippedLevels()) {
                const std::string covered = Covered(top, level, HalfView(s), true) +
                                            Covered(skills, level, HalfView(s), false);
                EXPECT_EQ(covered, "") << "level " << level.number << " on " << s.width << "x"
                                       << s.height << ", mode " << static_cast<int>(mode);
            }
        }
    }
}

TEST(LevelHoles, EndHolesOfTwoTracksStandApartAndLieWhollyOnEveryScreen) {
    ASSERT_GE(ShippedLevels().size(), 75u);
    for (const Level& level : ShippedLevels()) {
        if (level.tracks.size() == 2 && !level.tracks[0].empty() && !level.tracks[1].empty()) {
            const Pt a = level.tracks[0].back(), b = level.tracks[1].back();
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 2 * 1.22f * kHoleRadius)
                << "the end holes of level " << level.number << " overlap";
        }
        for (const ScreenCase& s : kScreenClasses) {
            const Pt half = HalfView(s);
            for (const auto& track : level.tracks) {
                if (track.empty()) continue;
                const Pt h = track.back();
                EXPECT_TRUE(std::abs(h.x) + kHoleShownRadius <= half.x &&
                            std::abs(h.y) + kHoleShownRadius <= half.y)
                    << "the end hole of level " << level.number << " at (" << h.x << ", " << h.y
                    << ") is cut by the edge of a " << s.width << "x" << s.height << " screen";
            }
        }
    }
}

}  // namespace
}  // namespace lp::test

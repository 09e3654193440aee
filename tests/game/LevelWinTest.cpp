// A numbered level of the shipped content won headless by a scripted player that sees the game
// only through the automation driver: it reads game.state, picks the ball its shot will meet
// first, and fires with game.aim (or swaps the cannon's balls with a press on the cannon).
#include <cmath>
#include <optional>

#include "helpers/GameSceneTestEnv.h"
#include "scenes/GameLaunch.h"

namespace lp::test {
namespace {

constexpr float kHitRadius = 0.46f;
constexpr float kShotSpeed = 12.0f;

struct SeenBall {
    Vec3 pos;
    Vec3 velocity;
    int color = 0;
    int run = 1;  ///< same-coloured balls in a row around it, itself included
    bool hittable = true;
};

/// The balls of a game.state answer, with their velocity from a second answer a frame later.
std::vector<SeenBall> BallsOf(const Json& now, const Json& later, float dt) {
    std::vector<SeenBall> out;
    for (size_t t = 0; t < now["tracks"].size(); ++t) {
        const Json& segs = now["tracks"][t]["segments"];
        const Json& segsLater = later["tracks"][t]["segments"];
        for (size_t s = 0; s < segs.size(); ++s) {
            const Json& seg = segs[s];
            for (size_t i = 0; i < seg.size(); ++i) {
                SeenBall b;
                b.pos = {seg[i]["position"][0], seg[i]["position"][1], seg[i]["position"][2]};
                b.color = seg[i]["color"];
                b.hittable = seg[i]["hittable"];
                if (s < segsLater.size() && i < segsLater[s].size()) {
                    const Json& p = segsLater[s][i]["position"];
                    b.velocity = (Vec3{p[0], p[1], p[2]} - b.pos) / dt;
                }
                size_t lo = i, hi = i;
                while (lo > 0 && seg[lo - 1]["color"] == b.color) --lo;
                while (hi + 1 < seg.size() && seg[hi + 1]["color"] == b.color) ++hi;
                b.run = static_cast<int>(hi - lo + 1);
                out.push_back(b);
            }
        }
    }
    return out;
}

bool OnScreen(Vec3 p) {
    return std::abs(p.x) < 3.1f && p.y < 5.2f && p.y > -5.1f;
}

/// Where to aim to meet `b`: its place when a shot from `cannon` would arrive.
Vec3 Lead(Vec3 cannon, const SeenBall& b) {
    Vec3 p = b.pos;
    for (int i = 0; i < 4; ++i) {
        const float t = std::max(0.0f, (p - cannon).Length() - 1.0f) / kShotSpeed;
        p = b.pos + b.velocity * t;
    }
    return p;
}

/// The ball a straight shot towards `aim` meets first, if any.
std::optional<size_t> FirstHit(Vec3 cannon, Vec3 aim, const std::vector<SeenBall>& balls) {
    const Vec3 dir = (aim - cannon).Normalized();
    std::optional<size_t> best;
    float bestAlong = 1e9f;
    for (size_t i = 0; i < balls.size(); ++i) {
        const SeenBall& b = balls[i];
        if (!b.hittable) continue;
        const Vec3 d = Lead(cannon, b) - cannon;
        const float along = Vec3::Dot(d, dir);
        if (along < 1.0f) continue;
        const float across = (d - dir * along).Length();
        if (across < kHitRadius && along < bestAlong) {
            bestAlong = along;
            best = i;
        }
    }
    return best;
}

class LevelWinTest : public GameSceneTest {
protected:
    Json Ask(const Json& cmd) {
        Json answer = Json::parse(driver.HandleLine(cmd.dump()));
        EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        return answer;
    }
    Json State() { return Ask({{"cmd", "game.state"}}); }

    struct Plan {
        Vec3 aim;
        int value = -1;  ///< run length the shot joins (0: a different colour)
    };
    /// The best shot for a cannon ball of `color`.
    static Plan BestShot(Vec3 cannon, int color, const std::vector<SeenBall>& balls) {
        Plan best;
        for (const SeenBall& b : balls) {
            if (!b.hittable || !OnScreen(b.pos)) continue;
            const Vec3 aim = Lead(cannon, b);
            const std::optional<size_t> hit = FirstHit(cannon, aim, balls);
            if (!hit) continue;
            const SeenBall& h = balls[*hit];
            const int value = h.color == color ? h.run : 0;
            if (value > best.value) best = {Lead(cannon, h), value};
        }
        return best;
    }
    /// Steps until no shot flies and the chains have settled after removals.
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            Ask({{"cmd", "step"}});
            const Json s = State();
            if (s["state"] != "Playing") return;
            bool busy = !s["shots"].empty();
            for (const Json& t : s["tracks"]) busy = busy || t["inserting"].get<bool>();
            if (!busy && i > 20) return;
        }
    }
};

TEST_F(LevelWinTest, TheFirstLevelIsWonByAimedShots) {
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    CommandMethod::ResetCaches();
    ASSERT_TRUE(LaunchGame("level", 1));
    Ask({{"cmd", "step"}, {"frames", 240}});
    ASSERT_EQ(State()["state"], "Playing");

    int shots = 0, swaps = 0;
    for (int turn = 0; turn < 400; ++turn) {
        const Json now = State();
        if (now["state"] != "Playing") break;
        Ask({{"cmd", "step"}});
        const Json later = State();
        const std::vector<SeenBall> balls = BallsOf(now, later, kFrame);
        if (balls.empty()) {
            Ask({{"cmd", "step"}, {"frames", 10}});
            continue;
        }
        const Json& cannon = later["cannon"];
        const Vec3 at{cannon["position"][0], cannon["position"][1], cannon["position"][2]};
        const Plan first = BestShot(at, cannon["slots"][0]["color"], balls);
        const Plan second = BestShot(at, cannon["slots"][1]["color"], balls);
        if (second.value >= 2 && first.value < 2 && swaps < 3 * (shots + 1)) {
            // The next ball fits better: a press on the cannon swaps them.
            Ask({{"cmd", "pointer"},
                 {"action", "down"},
                 {"world", Json::array({at.x + 0.1f, at.y})}});
            Ask({{"cmd", "pointer"},
                 {"action", "up"},
                 {"world", Json::array({at.x + 0.1f, at.y})}});
            ++swaps;
            continue;
        }
        if (first.value < 0) {
            Ask({{"cmd", "step"}, {"frames", 10}});
            continue;
        }
        const Json fired =
            Ask({{"cmd", "game.aim"}, {"world", Json::array({first.aim.x, first.aim.y})}});
        shots += fired["fired"].get<bool>() ? 1 : 0;
        Settle();
    }
    const Json end = State();
    EXPECT_EQ(end["state"], "Succeed")
        << "after " << shots << " shots, " << end["lives"] << " lives left";
    EXPECT_EQ(GameData::Ins()->GameStatusCallBackPara, 1);
    EXPECT_GE(GameData::Ins()->GetPassLevelArr()[0], 1) << "level 1 has its stars";
    EXPECT_EQ(GameData::Ins()->GetPassLevelArr()[1], -1) << "level 2 is open";
    EXPECT_GT(shots, 5);
}

}  // namespace
}  // namespace lp::test

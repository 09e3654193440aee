/*
 * Keeps one track supplied with balls and is the place where they leave it. CreateNewBall hands
 * out a returned ball first, else a pooled one in the next colour of the sequence; RecycleBall
 * takes a ball off the lists before its object goes back to the pool. Update times the draws that
 * make a listed ball special, under a count that lives in GameData. The query methods fill a list
 * for the chain's removal passes, and the floating pickups are kept in a list of their own. Init
 * has to run first, as it sets the sequence, the supply total and the blast radius.
 */
#include "chain/BallsFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Time.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/SpecialBalls.h"
#include "chain/ChainHost.h"

namespace lp {

namespace {
// GeneratedBalls wraps at the length of the colour sequence, so it stays below this for any
// shorter sequence and IsGenerateComplete keeps returning true.
constexpr int kEndlessSupply = 99999999;
constexpr float kFirstDrawDelay = 10.0f;
constexpr float kDrawInterval = 1.0f;
constexpr int kSpecialBallCap = 2;  ///< a draw needs at most this many alive
constexpr float kFloatZ = -5.3f;
constexpr float kCannonCircleRadius = 1.6f;
constexpr float kFloatSideOffset = 0.5f;

std::string Num(float v) {
    return std::to_string(v);
}
}  // namespace

bool BallsFactory::Contains(const std::vector<Ball*>& list, const Ball* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

void BallsFactory::Init() {
    GameData* data = GameData::Ins();
    data->SpecialBallCount = 0;
    isNextRandomStart = 0;
    GeneratedBalls = 0;
    // The first draw waits 10 seconds of play; Update then sets the interval to 1 second.
    timer = kFirstDrawDelay;
    timIng = 0;
    switch (data->gameModel) {
        case GameModel::EveryDay:
            RandomBallColors = CommandMethod::LevelRandomBallColorsByEveryDay();
            GeneratedTotalNumber = kEndlessSupply;
            break;
        case GameModel::EndLess:
            RandomBallColors = CommandMethod::LevelRandomBallColorsByEndLess();
            GeneratedTotalNumber = kEndlessSupply;
            break;
        default:
            RandomBallColors = CommandMethod::LevelRandomBallColors();
            // Each colour is used once, so a sequence of 60 colours supplies 60 new balls.
            GeneratedTotalNumber = static_cast<int>(RandomBallColors.size());
            break;
    }
    if (RandomBallColors.empty()) {
        // Without a colour sequence the level cannot be set up: supply nothing.
        Log::Error("球颜色序列为空，轨道不生成球");
        // This also overrides the endless supply set above; otherwise the chain would keep asking
        // for balls that CreateNewBall cannot make.
        GeneratedTotalNumber = 0;
    }
    BombEliminateRadius = data->GetBombRadius();
}

// A returned ball keeps its colour and type, is still in BallsList and does not advance
// GeneratedBalls. The caller links the result into its segment and must expect null when no ball
// can be made.
Ball* BallsFactory::CreateNewBall() {
    if (!BackBallStack.empty()) {
        Ball* back = BackBallStack.back();
        BackBallStack.pop_back();
        back->Next = nullptr;
        back->Pre = nullptr;
        return back;
    }
    if (RandomBallColors.empty() || !PoolManager::Ins()) return nullptr;
    GameObject* go = PoolManager::Ins()->LoadPrefab(transform, kBallTemplate);
    Ball* ball = go ? go->GetComponent<Ball>() : nullptr;
    if (!ball) {
        Log::Error(std::string("球模板不可用: ") + kBallTemplate);
        return nullptr;
    }
    if (gameLogicManager && gameLogicManager->mapConfig &&
        !gameLogicManager->mapConfig->pathPointList.empty())
        go->transform.SetPosition(gameLogicManager->mapConfig->pathPointList.front());
    go->transform.localEulerAngles = Vec3::Zero();
    go->transform.localScale = Vec3::One();
    ball->LogicManager = gameLogicManager;
    // Starts the sequence over: with 200 colours, the 201st ball finds GeneratedBalls at 200 and
    // takes colour 0. It also keeps the index in range after FactoryDifficultUpgrade brings in a
    // shorter sequence.
    if (GeneratedBalls >= static_cast<int>(RandomBallColors.size())) GeneratedBalls = 0;
    ball->SetBallInit(RandomBallColors[GeneratedBalls], BallType::normal, false);
    BallsList.push_back(ball);
    GeneratedBalls += 1;
    if (IsFristFactory)
        if (ChainHost* host = ChainHost::Current()) host->UpdateGameProgress(GeneratedBalls);
    return ball;
}

// The ball stays in BallsList, so colour queries and special draws still see it. When balls roll
// in one at a time, rearmost first, taking them from the top of the stack restores their old
// order. The membership test stops one ball from being handed out twice.
void BallsFactory::SetBackOrigin(Ball* backBall) {
    if (!backBall || Contains(BackBallStack, backBall)) return;
    BackBallStack.push_back(backBall);
    backBall->progress = 0;
}

// Read the result as "balls left", the reverse of the name: with an empty stack and 60 of 60 made
// it is false, and one ball rolled back makes it true again.
bool BallsFactory::IsGenerateComplete() const {
    return !BackBallStack.empty() || GeneratedBalls < GeneratedTotalNumber;
}

void BallsFactory::RecycleBall(Ball* ball) {
    if (!ball) return;
    std::erase(BallsList, ball);
    std::erase(BackBallStack, ball);
    if (Contains(SpecialBallList, ball)) {
        std::erase(SpecialBallList, ball);
        // The shared count drops only while the flag is set, and clearing the flag keeps the same
        // ball from being subtracted twice.
        if (ball->isSpecialBall) {
            ball->isSpecialBall = false;
            GameData::Ins()->SpecialBallCount -= 1;
        }
    }
    ball->Next = nullptr;
    ball->Pre = nullptr;
    ball->FallbackTarget = nullptr;
    ball->EndLife();
    if (PoolManager::Ins())
        PoolManager::Ins()->Dispose(ball->gameObject);
    else
        ball->gameObject->SetActive(false);
}

// The list starts with the ball itself, then the run behind it, then the run ahead, so the result
// is at least 1 for a non-null ball. A wild ball takes its colour from each neighbour separately:
// blue, wild, red, red gives 1 + 1 + 2 = 4.
int BallsFactory::SameColorCount(Ball* ball, std::vector<Ball*>& list) const {
    list.clear();
    if (!ball) return 0;
    list.push_back(ball);
    const bool wild = ball->ballType == BallType::colours;
    if (ball->Pre) {
        const BallColor c = wild ? ball->Pre->ballColor : ball->ballColor;
        for (Ball* p = ball->Pre; p && (p->ballColor == c || p->ballType == BallType::colours);
             p = p->Pre)
            list.push_back(p);
    }
    if (ball->Next) {
        const BallColor c = wild ? ball->Next->ballColor : ball->ballColor;
        for (Ball* n = ball->Next; n && (n->ballColor == c || n->ballType == BallType::colours);
             n = n->Next)
            list.push_back(n);
    }
    return static_cast<int>(list.size());
}

void BallsFactory::AllSameColorCount(BallColor ballColor, std::vector<Ball*>& list) const {
    list.clear();
    for (Ball* b : BallsList)
        if (b->ballColor == ballColor) list.push_back(b);
}

void BallsFactory::BombEliminate(Vec3 ballPos, std::vector<Ball*>& list) const {
    list.clear();
    for (Ball* b : BallsList)
        if (Vec3::Distance(b->transform->position(), ballPos) <= BombEliminateRadius)
            list.push_back(b);
}

void BallsFactory::YunShiEliminate(Vec3 position, std::vector<Ball*>& list) const {
    list.clear();
    for (Ball* b : BallsList) {
        const Vec3 p = b->transform->position();
        const float dx = p.x - position.x, dy = p.y - position.y;
        // Depth is left out, so the height of the impact does not matter. An offset of (0.9, 0.8)
        // is about 1.204 away and just misses.
        if (std::sqrt(dx * dx + dy * dy) <= kYunShiRadius) list.push_back(b);
    }
}

std::vector<BallColor> BallsFactory::GetAllBallsColor() const {
    std::vector<BallColor> colours;
    for (const Ball* b : BallsList) {
        if (b->ballColor == BallColor::normal) continue;
        if (std::find(colours.begin(), colours.end(), b->ballColor) == colours.end())
            colours.push_back(b->ballColor);
    }
    return colours;
}

// Time counts only while playing, so a stopped game brings no draw closer.
void BallsFactory::Update() {
    ChainHost* gm = ChainHost::Current();
    if (!gm || gm->gameState() != GameState::Playing) return;
    timIng += Time::deltaTime();
    if (timIng < timer) return;
    timer = kDrawInterval;
    timIng = 0;
    RandomSpecialBall();
}

void BallsFactory::RandomSpecialBall() {
    // The counter stops at the certain draw, so the draw range [k, 100) never runs empty.
    isNextRandomStart = std::min(isNextRandomStart + 1, kCertainDraw);
    // A draw succeeds on 95 to 99, five of the 100 - k possible values: about 5% at k = 1, 10% at
    // k = 50, 50% at k = 90 and certain at k = 95. Since k rises before the checks below, the
    // chance also grows while the cap blocks draws.
    const int k = isNextRandomStart;
    GameData* data = GameData::Ins();
    // With two alive a draw still goes ahead, so a third special ball can appear; with three it is
    // refused.
    if (BallsList.empty() || data->SpecialBallCount > kSpecialBallCap) return;
    if (k < kCertainDraw && Random::Range(k, 100) < kCertainDraw) return;
    isNextRandomStart = 0;
    Ball* b = BallsList[Random::Range(0, static_cast<int>(BallsList.size()))];
    if (Contains(SpecialBallList, b)) return;
    data->SpecialBallCount += 1;
    b->StartSpecialBall(SpecialBalls::Draw(Random::Range(0, SpecialBalls::TotalDrawWeight())));
    SpecialBallList.push_back(b);
}

// Needs a non-empty point list, which CreateFloatBall checks beforehand. Where the path rises the
// offset is sideways, otherwise vertical: from (2, 1) towards (2, 1.2) the result is (1.5, 1).
Vec3 BallsFactory::GetVerticalVector(int i) const {
    const auto& pts = gameLogicManager->mapConfig->pathPointList;
    const int count = static_cast<int>(pts.size());
    i = std::clamp(i, 0, count - 1);
    const Vec3 p = pts[i];
    // The last point has no successor, so its predecessor gives the direction.
    const Vec3 q = i + 1 < count ? pts[i + 1] : pts[std::max(i - 1, 0)];
    Vec3 d;
    if (q.y - p.y > 0)
        d = q.x > 0 ? Vec3{-1, 0, 0} : Vec3{1, 0, 0};
    else
        d = q.y > 0 ? Vec3{0, -1, 0} : Vec3{0, 1, 0};
    const Vec3 result = p + d * kFloatSideOffset;
    Log::Info("随机一点生成悬浮球的位置: t1:(" + Num(result.x) + ", " + Num(result.y) + ", " +
              Num(result.z) + ")");
    return result;
}

void BallsFactory::CreateFloatBall(float progress) {
    ChainHost* gm = ChainHost::Current();
    if (!PoolManager::Ins() || !gm) return;
    if (!gameLogicManager || !gameLogicManager->mapConfig ||
        gameLogicManager->mapConfig->pathPointList.empty())
        return;
    GameObject* go = PoolManager::Ins()->LoadPrefab(gm->PickupParent(), kFloatTemplate);
    BallFloat* pickup = go ? go->GetComponent<BallFloat>() : nullptr;
    if (!pickup) {
        Log::Error(std::string("悬浮球模板不可用: ") + kFloatTemplate);
        return;
    }
    // The upper bound is exclusive, so the type value is 1 or 2.
    const auto type = static_cast<BallType>(Random::Range(1, 3));
    pickup->Init(type);
    go->transform.localEulerAngles = Vec3::Zero();
    go->transform.localScale = Vec3::One();

    if (GameData::Ins()->LevelDataIns.Prop3) {
        Vec3 c;
        // The level stores the position in hundredths of a unit: 250 becomes 2.5.
        if (auto shootPos = CommandMethod::GetShootPosByLevel())
            c = {(*shootPos)[0] * 0.01f, (*shootPos)[1] * 0.01f, 0};
        // Picks a point on a circle around the cannon: x = 0.6 gives y = 0.8 or -0.8, scaled by
        // 1.6 to an offset of (0.96, ±1.28).
        const float x = std::round(Random::Range(-1.0f, 1.0f) * 100.0f) / 100.0f;
        float y = std::sqrt(std::max(0.0f, 1 - x * x));
        if (Random::Range(0, 2) != 1) y = -y;
        go->transform.localPosition = {c.x + kCannonCircleRadius * x, c.y + kCannonCircleRadius * y,
                                       kFloatZ};
    } else {
        // Progress doubles as a track point index: 37.8 picks point 37, and a negative value
        // counts as 0.
        Vec3 q = GetVerticalVector(static_cast<int>(std::floor(std::max(progress, 0.0f))));
        if (CommandMethod::OutsideScreen(q)) {
            q.x += q.x > 0 ? -kFloatSideOffset : kFloatSideOffset;
            q.y += q.y > 0 ? -kFloatSideOffset : kFloatSideOffset;
            Log::Info("超出屏幕外的位置: x:" + Num(q.x) + "..y:" + Num(q.y));
        }
        go->transform.localPosition = {q.x, q.y, kFloatZ};
    }
    FloatBallsList.push_back(pickup);
}

// A pickup that is not listed is ignored, so a second call cannot return the same object to the
// pool again.
void BallsFactory::RemoveFloatBalls(BallFloat* ballFloat) {
    auto it = std::find(FloatBallsList.begin(), FloatBallsList.end(), ballFloat);
    if (it == FloatBallsList.end()) return;
    FloatBallsList.erase(it);
    if (PoolManager::Ins())
        PoolManager::Ins()->Dispose(ballFloat->gameObject);
    else
        ballFloat->gameObject->SetActive(false);
}

// GeneratedBalls is kept, so the next new ball goes on at the same index in the new sequence.
void BallsFactory::FactoryDifficultUpgrade() {
    std::vector<BallColor> colours = CommandMethod::LevelRandomBallColorsByEndLess();
    if (colours.empty()) {
        Log::Error("无尽模式颜色序列为空，保留原序列");
        return;
    }
    RandomBallColors = std::move(colours);
}

}  // namespace lp

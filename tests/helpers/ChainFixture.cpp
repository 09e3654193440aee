/*
 * Builds a small game scene without level tables, in which a test lays chains and shots by hand
 * and then advances time itself. SetUp makes the world, and StartScene must follow before the
 * other helpers, since it creates the managers, tracks and factories they write to. Supply and
 * speeds start at zero, so what moves or appears is what the test asked for. Segments turns the
 * chains into short strings to compare, and LinkFault checks that the lists and links of a track
 * agree with each other.
 */
#include "helpers/ChainFixture.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "game/GameFXManager.h"
#include "game/GameUIManager.h"
#include "scenes/BallTemplates.h"
#include "scenes/FreshWorld.h"

namespace lp::test {

// Places points at equal distances along the corners, carrying the remainder round each one. With
// a spacing of 1 and sides of 2.5 and 2, the first side gets points at 1 and 2 and carries 0.5, so
// the second gets them at 0.5 and 1.5. At least one corner is required; a repeated corner adds no
// point.
std::shared_ptr<MapConfig> TrackThrough(const std::vector<Vec3>& corners) {
    auto map = std::make_shared<MapConfig>();
    map->pathPointList.push_back(corners.front());
    float carried = 0;  // distance walked since the last point
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 a = corners[i - 1], b = corners[i];
        const float len = Vec3::Distance(a, b);
        float d = kPointSpacing - carried;
        // The small tolerance keeps a point that falls on the corner itself when rounding puts it
        // just beyond the end.
        for (; d <= len + 1e-5f; d += kPointSpacing)
            map->pathPointList.push_back(Vec3::Lerp(a, b, d / len));
        // The loop leaves d one step too far, so a step is taken off to get the last point placed.
        carried = len - (d - kPointSpacing);
    }
    map->InitMapConfig();
    return map;
}

// Runs right at height y, up the right side and back left at height 4. With y = -3, the default
// for a second track, that is 7 + 7 + 6 = 20 units.
std::shared_ptr<MapConfig> DefaultTrack(float y) {
    return TrackThrough({{-4, y, 0}, {3, y, 0}, {3, 4, 0}, {-3, 4, 0}});
}

// A step of 0.125 is exact in binary, so the positions carry no rounding: point 8 lies at exactly
// -3.
std::shared_ptr<MapConfig> ExactStraightTrack(float y, int count) {
    auto map = std::make_shared<MapConfig>();
    for (int i = 0; i < count; ++i) map->pathPointList.push_back({-4.0f + 0.125f * i, y, 0});
    map->InitMapConfig();
    return map;
}

void ChainFixture::SetUp() {
    FreshWorld::Settings settings;
    // No level tables here: the fixture sets speeds, supply and tracks itself.
    settings.resources = std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/chain";
    settings.screenWidth = 540;
    settings.screenHeight = 960;
    // A fixed seed makes random choices the same on every run.
    settings.seed = 7;
    settings.startData = false;
    settings.content = RegisterBallTemplates;
    world_ = std::make_unique<FreshWorld>(std::move(settings));
    engine = &world_->engine();
}

// The engine belongs to the world, so the borrowed pointer is cleared before the world goes.
void ChainFixture::TearDown() {
    engine = nullptr;
    world_.reset();
}

// A track that is not given gets the default one. Both track objects are made even for a single
// track, and the second is then switched off, so the manager's two slots are filled when Start
// runs.
void ChainFixture::StartScene(int tracks, std::shared_ptr<MapConfig> track0,
                              std::shared_ptr<MapConfig> track1) {
    track[0] = track0 ? track0 : DefaultTrack();
    track[1] = tracks == 2 ? (track1 ? track1 : DefaultTrack(-3.0f)) : nullptr;

    pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject* cannonObj = GameObject::Create("Cannon");
    GameObject::Create("Battery", &cannonObj->transform);
    cannon = cannonObj->AddComponent<BallsCannon>();
    cannon->BallsParent = &GameObject::Create("Shots")->transform;
    for (int i = 0; i < 2; ++i) {
        GameObject* t = GameObject::Create("Track_" + std::to_string(i));
        t->AddComponent<AudioSource>();
        logic[i] = t->AddComponent<GameLogicManager>();
        factory[i] = GameObject::Create("Factory", &t->transform)->AddComponent<BallsFactory>();
        factory[i]->gameLogicManager = logic[i];
        factory[i]->IsFristFactory = i == 0;
        logic[i]->factoryManager = factory[i];
        gm->LogicManagers[i] = logic[i];
    }
    Step(0);  // Start: the controller finds no level tables and sets nothing up
    // The tick above let no time pass, so a delayed StartGame can still be cancelled before it
    // changes the scene set up below.
    gm->CancelInvoke("StartGame");
    gm->m_NumberOfTrack = tracks;
    gm->lastOneBallProgress.assign(tracks, -1.0f);
    gm->mapConfig = {track[0], track[1]};
    logic[1]->gameObject->SetActive(tracks == 2);
    for (int i = 0; i < tracks; ++i) {
        logic[i]->Init(i, track[i]);
        SetSupply(i, {}, 0);
    }
    SetSpeeds(0, 0);
    // The cannon's entrance tween would move it about; the tests aim shots themselves.
    gm->SetGameState(GameState::Playing);
}

// A negative total means one ball for each colour: two colours and -1 give 2. The size must be
// read before the list is moved away.
void ChainFixture::SetSupply(int t, std::vector<BallColor> colours, int total) {
    factory[t]->GeneratedTotalNumber = total < 0 ? static_cast<int>(colours.size()) : total;
    factory[t]->RandomBallColors = std::move(colours);
    factory[t]->GeneratedBalls = 0;
}

void ChainFixture::SetSpeeds(float normal, float slow, float back) {
    gm->normalSpeed = normal;
    gm->slowSpeed = slow;
    gm->backSpeed = back;
    for (GameLogicManager* l : logic) {
        if (!l) continue;
        l->normalSpeed = normal;
        l->slowSpeed = slow;
        l->backSpeed = back;
        // The current speed is set as well, so a change applies to a chain already under way.
        l->moveSpeed = normal;
    }
}

// The ball enters the factory's list but no segment. Until it is linked into one or put in the
// start hole, LinkFault reports it as being nowhere.
Ball* ChainFixture::MakeBall(int t, BallColor colour, float progress, BallType type) {
    GameObject* go = pool->LoadPrefab(factory[t]->transform, BallsFactory::kBallTemplate);
    Ball* b = go->GetComponent<Ball>();
    b->LogicManager = logic[t];
    b->SetBallInit(colour, BallType::normal, false);
    if (type != BallType::normal) {
        b->ballType = type;
        b->InitMaterial();
    }
    b->progress = progress;
    // Both progress values start equal, so the ball does not seem to have just travelled from
    // elsewhere.
    b->LastPprogress = progress;
    go->transform.localPosition = track[t]->GetPosition(progress);
    factory[t]->BallsList.push_back(b);
    return b;
}

// The first colour is the rear ball, with the lowest progress, and Next leads forward. Segments
// are appended, so lay them from rear to front, or LinkFault finds them out of order. Missing
// types count as normal, and no colours add no segment.
std::vector<Ball*> ChainFixture::LaySegment(int t, const std::vector<BallColor>& colours,
                                            float headProgress,
                                            const std::vector<BallType>& types) {
    std::vector<Ball*> balls;
    for (size_t i = 0; i < colours.size(); ++i) {
        const BallType type = i < types.size() ? types[i] : BallType::normal;
        Ball* b = MakeBall(t, colours[i], headProgress + kBallDistance * i, type);
        if (!balls.empty()) {
            balls.back()->Next = b;
            b->Pre = balls.back();
        }
        balls.push_back(b);
    }
    if (!balls.empty()) logic[t]->ballSegmentList.push_back(balls.front());
    return balls;
}

// Bombs and eliminate shots have prefabs of their own, chosen by the number of their type; the
// rest share one. The shot goes into the cannon's list, not a factory's.
Ball* ChainFixture::PlaceShot(BallColor colour, BallType type, Vec3 pos) {
    const std::string path =
        type == BallType::bomb || type == BallType::eliminate
            ? "Prefabs/BallPrefabs/ShootBall_" + std::to_string(static_cast<int>(type))
            : "Prefabs/BallPrefabs/ShootBall";
    GameObject* go = pool->LoadPrefab(cannon->BallsParent, path);
    Ball* s = go->GetComponent<Ball>();
    s->SetBallInit(colour, type, true);
    s->shootMoveSpeed = 0;  // stays where it is put
    go->transform.SetPosition(pos);
    cannon->shootBallList.push_back(s);
    return s;
}

Vec3 ChainFixture::TrackPoint(int t, float progress) const {
    return track[t]->GetPosition(progress);
}

void ChainFixture::Step(float dt) {
    engine->Tick(dt);
}

void ChainFixture::Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

// Gray is A because G is already green. Colours without a letter become a star.
char ChainFixture::Letter(BallColor c) {
    switch (c) {
        case BallColor::blue:
            return 'B';
        case BallColor::green:
            return 'G';
        case BallColor::purple:
            return 'P';
        case BallColor::red:
            return 'R';
        case BallColor::gray:
            return 'A';
        case BallColor::yellow:
            return 'Y';
        default:
            return '*';
    }
}

// One string per segment, from the rear ball forward: red, red, blue reads "RRB".
std::vector<std::string> ChainFixture::Segments(int t) const {
    std::vector<std::string> out;
    for (Ball* head : logic[t]->ballSegmentList) {
        std::string s;
        for (Ball* b = head; b; b = b->Next) s += Letter(b->ballColor);
        out.push_back(s);
    }
    return out;
}

// Returns the first fault found, or an empty string if there is none. The segments are walked
// first, because the later checks need the full set of balls on the track.
std::string ChainFixture::LinkFault(int t) const {
    const GameLogicManager* l = logic[t];
    const BallsFactory* f = factory[t];
    auto listed = [f](const Ball* b) {
        return std::find(f->BallsList.begin(), f->BallsList.end(), b) != f->BallsList.end();
    };
    auto stacked = [f](const Ball* b) {
        return std::find(f->BackBallStack.begin(), f->BackBallStack.end(), b) !=
               f->BackBallStack.end();
    };
    std::unordered_set<const Ball*> onTrack;
    const Ball* previousTail = nullptr;
    for (size_t k = 0; k < l->ballSegmentList.size(); ++k) {
        const std::string seg = "segment " + std::to_string(k) + ": ";
        const Ball* head = l->ballSegmentList[k];
        if (!head) return seg + "no head";
        if (head->Pre) return seg + "its head has a Pre";
        if (previousTail && head->progress <= previousTail->progress)
            return seg + "not ahead of the segment behind";
        int i = 0;
        for (const Ball* b = head; b; b = b->Next, ++i) {
            const std::string at = seg + "ball " + std::to_string(i) + ": ";
            // Catches a ball shared by two segments, and also ends the walk if the Next links form
            // a ring.
            if (!onTrack.insert(b).second) return at + "met twice";
            if (!b->gameObject->activeInHierarchy()) return at + "back in the pool";
            if (b->IsShootBall) return at + "still a shot";
            if (!listed(b)) return at + "not in the factory's list";
            if (stacked(b)) return at + "also in the start hole";
            if (b->Next && b->Next->Pre != b) return at + "its Next does not point back";
            if (b->Next && b->Next->progress <= b->progress) return at + "progress not rising";
            // After the walk this is the segment's front ball, which the next segment's head must
            // lie beyond.
            previousTail = b;
        }
    }
    for (const Ball* b : f->BackBallStack) {
        if (!b->gameObject->activeInHierarchy()) return "start hole: a pooled ball";
        if (b->Next || b->Pre) return "start hole: a linked ball";
        if (b->progress != 0) return "start hole: a ball off progress 0";
    }
    // Each listed ball has to be on the track or in the start hole, and must be listed once.
    for (const Ball* b : f->BallsList) {
        if (!onTrack.count(b) && !stacked(b)) return "a listed ball is nowhere";
        if (std::count(f->BallsList.begin(), f->BallsList.end(), b) != 1)
            return "a ball listed twice";
    }
    // A ball being pulled back and its target must both still be on the track, or the pull would
    // follow a ball that has left it.
    for (const Ball* p : l->fallbackList) {
        if (!onTrack.count(p)) return "pull-back of a ball off the track";
        if (!p->FallbackTarget || !onTrack.count(p->FallbackTarget))
            return "pull-back towards a ball off the track";
    }
    return {};
}

}  // namespace lp::test

// Ridges (draw orders, shots passing through), hourglasses, the end-hole warning, background
// sets and the camera size by screen shape.
#include <algorithm>
#include <cmath>

#include "chain/Hourglass.h"
#include "chain/LevelRidge.h"
#include "core/Camera.h"
#include "core/Collider.h"
#include "core/Resources.h"
#include "core/SpriteRenderer.h"
#include "foundation/PoolManager.h"
#include "game/GameSceneCameraAdaptive.h"
#include "helpers/GameSceneTestEnv.h"
#include "scenes/art/EffectArt.h"

namespace lp::test {
namespace {

// These tests load a whole level and let the engine run its frames, so zones, hourglasses and
// shots meet through the real physics steps. RidgeHandlerTest below calls the zone handlers by
// hand instead.
class TrackFeatureTest : public GameSceneTest {};

/// A ridge zone of one kind and a track ball, handled directly.
class RidgeHandlerTest : public GameSceneTest {
protected:
    // The base set-up has to come first, because Load needs the world it builds. Level 1 is loaded
    // so that Track(0) exists for the test that reads a heading from a track.
    void SetUp() override {
        GameSceneTest::SetUp();
        Load(1);
    }
    // The ball joins no chain and gets no LogicManager here, so a test that wants a track heading
    // must set that itself. The order is set last, so the caller's number is the one the zone
    // finds.
    static Ball* MakeBall(int order, bool shot = false) {
        GameObject* go = Resources::Instantiate(BallsFactory::kBallTemplate);
        auto* ball = go->GetComponent<Ball>();
        ball->SetBallInit(BallColor::red, BallType::normal, shot);
        ball->SetSortingOrder(order);
        return ball;
    }
    // The tag doubles as the prefab's name. A prefab that can't be made gives null, which callers
    // can assert on before using the zone.
    static LevelRidge* MakeZone(const char* tag) {
        GameObject* go = Resources::Instantiate(std::string("Prefabs/EffectPrefabs/") + tag);
        return go ? go->GetComponent<LevelRidge>() : nullptr;
    }
};

// One row of the handler table: the ball starts at `order`, the letters of `events` are played
// from left to right, and the last two fields are checked once at the end.
struct RidgeCase {
    const char* tag;
    int order;
    const char* events;  ///< e enter, s stay, x exit
    int orderAfter;
    bool hittableAfter;
};

// A raised zone adds 201 (5 becomes 206) and leaves the ball hittable; a lowered one takes 200 off
// an order above 200 (210 becomes 10) and makes it unhittable. Leaving restores the ball's own
// order, and hits work again.
TEST_F(RidgeHandlerTest, RaisedZonesDrawAboveAndLoweredZonesLetShotsThrough) {
    // Rows with a lone "s" show that a stay does the work of a missed enter. Rows with repeated
    // stays show that the change is made once: "ess" ends at 206, not 407, and 210 with "ss" ends
    // at 10, not -190.
    const RidgeCase cases[] = {
        {"RidgeUp", 5, "e", 206, true},      {"RidgeUp", 5, "ex", 5, true},
        {"RidgeUp", 5, "ess", 206, true},    {"RidgeUp", 5, "s", 206, true},
        {"RidgeDown", 5, "e", 5, false},     {"RidgeDown", 5, "ex", 5, true},
        {"RidgeDown", 210, "s", 10, false},  {"RidgeDown", 210, "ss", 10, false},
        {"RidgeDown", 150, "sx", 150, true},
    };
    // Each row gets a new zone and a new ball, so no state kept for one ball can reach the next
    // row.
    for (const auto& c : cases) {
        LevelRidge* zone = MakeZone(c.tag);
        ASSERT_NE(zone, nullptr) << c.tag;
        Ball* ball = MakeBall(c.order);
        Collider* col = ball->GetComponent<Collider>();
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'e') zone->OnTriggerEnter(col);
            if (*e == 's') zone->OnTriggerStay(col);
            if (*e == 'x') zone->OnTriggerExit(col);
        }
        EXPECT_EQ(ball->SortingOrder(), c.orderAfter) << c.tag << " " << c.order << " " << c.events;
        EXPECT_EQ(ball->IsCollision, c.hittableAfter) << c.tag << " " << c.order << " " << c.events;
    }
}

// The shot starts at 202 on purpose: if the lowered zone took it for a track ball, the order would
// fall to 2, while a low starting order would hide the mistake.
TEST_F(RidgeHandlerTest, ShotsAndOtherObjectsAreIgnored) {
    LevelRidge* up = MakeZone("RidgeUp");
    LevelRidge* down = MakeZone("RidgeDown");
    Ball* shot = MakeBall(202, true);
    up->OnTriggerEnter(shot->GetComponent<Collider>());
    down->OnTriggerEnter(shot->GetComponent<Collider>());
    EXPECT_EQ(shot->SortingOrder(), 202);
    EXPECT_TRUE(shot->IsCollision);
    // An untagged object with a ball of its own is no track ball: neither zone touches it.
    GameObject* other = Resources::Instantiate(BallsFactory::kBallTemplate);
    other->tag = "Untagged";
    Ball* untagged = other->GetComponent<Ball>();
    untagged->SetBallInit(BallColor::red, BallType::normal, false);
    untagged->SetSortingOrder(5);
    Collider* col = other->GetComponent<Collider>();
    // Stay is tried as well as Enter, since a stay alone is enough to raise or lower a track ball.
    // Both zones must turn the object down in both handlers.
    for (LevelRidge* zone : {up, down}) {
        zone->OnTriggerEnter(col);
        zone->OnTriggerStay(col);
    }
    EXPECT_EQ(LevelRidge::TrackBallOf(col), nullptr);
    EXPECT_EQ(untagged->SortingOrder(), 5);
    EXPECT_TRUE(untagged->IsCollision);
    // This collider has no Ball component at all, unlike the retagged object above, so TrackBallOf
    // has to cope with a missing component as well as a wrong tag.
    GameObject* bare = GameObject::Create("Other");
    Collider* bareCol = bare->AddComponent<Collider>();
    EXPECT_EQ(LevelRidge::TrackBallOf(bareCol), nullptr);
    down->OnTriggerEnter(bareCol);  // no ball behind it: nothing to do, nothing to crash on
    EXPECT_EQ(LevelRidge::TrackBallOf(nullptr), nullptr);
}

// A lane runs along the ridge in either direction, so 90 against -90 counts although they are 180
// apart. A heading of -60 is 30 degrees off and still along, -30 is 60 degrees off and is not, and
// 270 must wrap round to -90.
TEST_F(RidgeHandlerTest, ACrossingZoneTellsTheLanesApartByHeading) {
    struct Case {
        float heading, ridge;
        bool along;
    };
    const Case cases[] = {{-90, -90, true}, {90, -90, true},   {0, -90, false}, {180, -90, false},
                          {-60, -90, true}, {-30, -90, false}, {270, -90, true}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelRidge::HeadsAlong(c.heading, c.ridge), c.along)
            << c.heading << " vs " << c.ridge;
}

/// The two zones of a crossing made from the level's "Ridge" template, turned to `angle`.
struct Crossing {
    GameObject* root;
    LevelRidge* up;
    LevelRidge* down;
};
// Turning the root turns both zones and the deck together, so one angle describes the whole
// crossing.
Crossing MakeCrossing(float angle) {
    GameObject* root = Resources::Instantiate("Prefabs/EffectPrefabs/Ridge");
    root->transform.localEulerAngles = {0, 0, angle};
    // Both zones start as null, so a template that lacks one can be caught by an assert. In the
    // loop below, a LevelRidge child without the up tag is taken as the lower zone.
    Crossing c{root, nullptr, nullptr};
    for (Transform* child : root->transform.children())
        if (auto* zone = child->gameObject->GetComponent<LevelRidge>())
            (child->gameObject->CompareTag(LevelRidge::kRidgeUpTag) ? c.up : c.down) = zone;
    return c;
}

// Both zones of a crossing receive the same ball, and its present heading decides which one acts.
// In the first row it enters at 0, across the ridge, and is lowered; turned to 80 it is 10 degrees
// off the ridge and must change to 206 and be hittable.
TEST_F(RidgeHandlerTest, ALaneTurningInsideACrossingChangesZoneWithoutDrift) {
    struct Case {
        float entryHeading, turnedHeading;
        bool upFirst;  ///< which zone the physics step reports first
        int orderTurned;
        bool hittableTurned;
    };
    // The ridge lies at 90: heading 90 passes over, heading 0 under.
    const Case cases[] = {
        {0, 80, true, 206, true}, {0, 80, false, 206, true}, {80, 0, true, 5, false},
        {80, 0, false, 5, false}, {0, 0, true, 5, false},    {90, 90, false, 206, true},
    };
    for (const auto& c : cases) {
        Crossing x = MakeCrossing(90);
        ASSERT_NE(x.up, nullptr);
        ASSERT_NE(x.down, nullptr);
        Ball* ball = MakeBall(5);
        Collider* col = ball->GetComponent<Collider>();
        // Passing the handler as a member pointer keeps the reporting order in one place, so
        // enter, stay and exit of a row all reach the zones in the same order. The result must not
        // depend on that order.
        auto both = [&](void (LevelRidge::*event)(Collider*)) {
            LevelRidge* first = c.upFirst ? x.up : x.down;
            LevelRidge* second = c.upFirst ? x.down : x.up;
            (first->*event)(col);
            (second->*event)(col);
        };
        const std::string label = std::to_string(c.entryHeading) + " -> " +
                                  std::to_string(c.turnedHeading) + (c.upFirst ? " up" : " down");
        ball->transform->localEulerAngles = {0, 0, c.entryHeading};
        both(&LevelRidge::OnTriggerEnter);
        both(&LevelRidge::OnTriggerStay);
        ball->transform->localEulerAngles = {0, 0, c.turnedHeading};
        // Five further stays would expose a change that is applied again on every physics step:
        // the order has to settle at 206 or 5 and remain there.
        for (int step = 0; step < 5; ++step) both(&LevelRidge::OnTriggerStay);
        EXPECT_EQ(ball->SortingOrder(), c.orderTurned) << label;
        EXPECT_EQ(ball->IsCollision, c.hittableTurned) << label;
        both(&LevelRidge::OnTriggerExit);
        EXPECT_EQ(ball->SortingOrder(), 5) << label << ": back to its own order";
        EXPECT_TRUE(ball->IsCollision) << label;
    }
}

// The picture and the sorting must agree: the lane that is raised has to be the one the deck is
// drawn along. At angle 0 the ball travels at 90 degrees, so the deck's long side must point to 90
// or 270.
TEST_F(RidgeHandlerTest, TheBridgeDeckLiesAlongTheLaneThatPassesOver) {
    EffectArt::Register();  // the real deck picture, whose lane runs along its long side
    for (float angle : {0.0f, 90.0f, 135.0f, -180.0f}) {
        Crossing x = MakeCrossing(angle);
        SpriteRenderer* deck = nullptr;
        for (Transform* child : x.root->transform.children())
            if (auto* sr = child->gameObject->GetComponent<SpriteRenderer>()) deck = sr;
        ASSERT_TRUE(deck && deck->sprite) << angle;
        // The size tells which side of the picture is longer. When it is taller than wide, 90
        // degrees are added below to get from the sprite's x axis to its long side.
        const Vec2 size = deck->sprite->worldSize();
        // The deck's long side, in the world.
        const float deckZ =
            (deck->transform->eulerAngles().z + (size.x >= size.y ? 0 : 90)) * 3.14159265f / 180;
        // A ball heading `angle` travels along its own y axis and is raised here.
        Ball* ball = MakeBall(5);
        ball->transform->localEulerAngles = {0, 0, angle};
        x.up->OnTriggerEnter(ball->GetComponent<Collider>());
        // An order above 200 confirms that this heading belongs to the upper lane; without it the
        // comparison below could be made with the wrong lane.
        ASSERT_GT(ball->SortingOrder(), 200) << angle;
        const float travel = (angle + 90) * 3.14159265f / 180;
        // This is the cosine of the angle between deck and travel, written out as a sum. It is 1
        // or -1 when they are parallel and 0 when they cross squarely, so the check takes the
        // absolute value.
        const float alignment =
            std::cos(deckZ) * std::cos(travel) + std::sin(deckZ) * std::sin(travel);
        // The tolerance lets the deck be about 2.5 degrees off, which leaves room for rounding in
        // the angles.
        EXPECT_NEAR(std::fabs(alignment), 1.0f, 1e-3f) << "ridge at " << angle;
    }
}

TEST_F(TrackFeatureTest, BallsCrossingTheBridgeOfLevelFiveAreDrawnAboveAndDropBackAfter) {
    LoadPlaying(5);
    // The place of the crossing in level 5. The shot test further down repeats it, so both have to
    // follow if the crossing moves.
    const Vec3 bridge{0, 3.7f, 0};
    // Counts the sightings on the bridge. Without the final check on it, the test would pass even
    // if no ball ever got there.
    int raisedSeen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        engine->Tick(kFrame);
        for (Ball* b : Balls(0)) {
            const Vec3 d = b->transform->position() - bridge;
            const float dist = std::sqrt(d.x * d.x + d.y * d.y);
            if (dist < 0.3f) {
                EXPECT_GT(b->SortingOrder(), 200) << "on the bridge";
                ++raisedSeen;
            }
            // Triggers see positions of the last physics step: allow two frames of travel.
            if (dist > 1.0f) {
                EXPECT_LT(b->SortingOrder(), 200) << "off the bridge at " << b->progress;
            }
            EXPECT_TRUE(b->IsCollision) << "the upper lane stays hittable";
        }
    }
    EXPECT_GT(raisedSeen, 0);
}

// The first row shows why the body can't be used: the ridge lies along the track, so the ball
// belongs on top at 206, but its body is turned 90 degrees and would put it below, at 5 and
// unhittable.
TEST_F(RidgeHandlerTest, ABallBeingInsertedCountsByTheTrackHeadingNotItsTurnedBody) {
    // While the insertion animation runs, a ball's body still turns from the shot's angle to
    // the track's; the zone must sort it by where its track runs.
    GameLogicManager* track = Track(0);
    const float progress = 40;
    const float heading = track->mapConfig->GetNextAngle(progress);
    struct Case {
        float ridgeOffset, bodyOffset;
        int order;
        bool hittable;
    };
    const Case cases[] = {
        {0, 90, 206, true},  // the lane passes over, the body still faces across
        {0, 180, 206, true},
        {90, 0, 5, false},  // the lane passes under, the body already faces along the deck
        {90, 45, 5, false},
    };
    for (const auto& c : cases) {
        Crossing x = MakeCrossing(heading + c.ridgeOffset);
        Ball* ball = MakeBall(5);
        // The manager and the progress together give the zone a place on the track from which to
        // take the heading. The other crossing tests set neither and steer by the body's angle.
        ball->LogicManager = track;
        ball->progress = progress;
        ball->transform->localEulerAngles = {0, 0, heading + c.bodyOffset};
        Collider* col = ball->GetComponent<Collider>();
        for (auto event : {&LevelRidge::OnTriggerEnter, &LevelRidge::OnTriggerStay}) {
            (x.up->*event)(col);
            (x.down->*event)(col);
        }
        const std::string label =
            "ridge +" + std::to_string(c.ridgeOffset) + " body +" + std::to_string(c.bodyOffset);
        EXPECT_EQ(ball->SortingOrder(), c.order) << label;
        EXPECT_EQ(ball->IsCollision, c.hittable) << label;
    }
}

TEST_F(RidgeHandlerTest, OverlappingZonesOfStackedBridgesRaiseABallOnce) {
    // Two crossings along one upper lane, closer than a zone's width: their zones overlap.
    Crossing first = MakeCrossing(-90);
    // Neither crossing is moved apart from the other, because the handlers are called directly:
    // the overlap is played by the order of the events alone.
    Crossing second = MakeCrossing(-90);
    Ball* ball = MakeBall(5);
    ball->transform->localEulerAngles = {0, 0, -90};
    Collider* col = ball->GetComponent<Collider>();
    first.up->OnTriggerEnter(col);
    second.up->OnTriggerEnter(col);
    first.up->OnTriggerStay(col);
    second.up->OnTriggerStay(col);
    EXPECT_EQ(ball->SortingOrder(), 206) << "raised once, however many decks it is under";
    first.up->OnTriggerExit(col);
    // The first exit must not leave the ball low while it is still on the second deck, so a stay
    // in the second zone has to find or put it at 206 again.
    second.up->OnTriggerStay(col);
    EXPECT_EQ(ball->SortingOrder(), 206) << "still on the second deck";
    second.up->OnTriggerExit(col);
    EXPECT_EQ(ball->SortingOrder(), 5);
}

TEST_F(TrackFeatureTest, ABallShotOntoTheBridgeStaysHittableAndComesDownAfter) {
    LoadPlaying(5);
    const Vec3 bridge{0, 3.7f, 0};
    // Only x and y count, so a difference in drawing depth can't make a ball look far from the
    // bridge.
    auto distance = [&](const Ball* b) {
        const Vec3 d = b->transform->position() - bridge;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    Ball* target = nullptr;
    for (int frame = 0; frame < 1200 && !target; ++frame) {
        engine->Tick(kFrame);
        // The target needs a neighbour on each side, because the colour choice below reads both
        // Pre and Next.
        for (Ball* b : Balls(0))
            if (distance(b) < 0.15f && b->Pre && b->Next) target = b;
    }
    ASSERT_NE(target, nullptr) << "a ball reached the bridge";
    // The chain is held so that the target is still on the bridge when the shot arrives.
    HoldChains();
    Run(0.1f);
    std::vector<Ball*> before = Balls(0);
    // A colour that neither the target nor its neighbours have: the shot stays in the chain.
    BallColor colour = BallColor::blue;
    // The target and its two neighbours use at most three colours, so one of the four tried here
    // is always free and the loop ends on it.
    for (int c = 0; c < 4; ++c) {
        colour = static_cast<BallColor>(c);
        if (colour != target->ballColor && colour != target->Pre->ballColor &&
            colour != target->Next->ballColor)
            break;
    }
    ASSERT_TRUE(ShootAt(target->transform->position(), colour, 1.0f)["fired"].get<bool>());
    Ball* inserted = nullptr;
    // The new ball is found by comparing with the list taken before the shot; the inserted one is
    // the only ball expected to be missing from it.
    for (Ball* b : Balls(0))
        if (std::find(before.begin(), before.end(), b) == before.end()) inserted = b;
    ASSERT_NE(inserted, nullptr) << "the shot went into the chain";
    ASSERT_LT(distance(inserted), 0.6f) << "on the bridge";
    EXPECT_TRUE(inserted->IsCollision) << "the lane over the bridge stays hittable";
    EXPECT_GT(inserted->SortingOrder(), 200) << "drawn on the deck";
    EXPECT_LT(inserted->SortingOrder(), 400) << "raised once";

    // The hold has to end here, or the chain would never carry the inserted ball away and the loop
    // would use up its 600 frames.
    HoldChains(0);
    for (int frame = 0; frame < 600 && distance(inserted) < 1.2f; ++frame) engine->Tick(kFrame);
    ASSERT_GE(distance(inserted), 1.2f) << "the chain carried it off the bridge";
    // Gives the physics steps time to report the exit before the order is read.
    Run(0.1f);
    EXPECT_LT(inserted->SortingOrder(), 200) << "back down with the rest of the chain";
    EXPECT_TRUE(inserted->IsCollision);
}

TEST_F(TrackFeatureTest, AShotPassesThroughBallsUnderALoweredZone) {
    LoadPlaying(1);
    Run(1.0f);
    HoldChains();
    // A lowered zone over the first visible top-row ball.
    Ball* target = nullptr;
    // Keeps the first ball that is on the screen and ignores later ones.
    for (Ball* b : Balls(0))
        if (!Track(0)->OutsideScreen(b->transform)) target = target ? target : b;
    ASSERT_NE(target, nullptr);
    GameObject* zone = PoolManager::Ins()->LoadPrefab(&Fx()->gameObject->transform,
                                                      "Prefabs/EffectPrefabs/RidgeDown");
    ASSERT_NE(zone, nullptr);
    zone->transform.SetPosition(target->transform->position());
    zone->GetComponent<Collider>()->radius = 0.3f;
    // The zone acts only when a physics step reports the contact, so some time must pass before
    // the target's state is read.
    Run(0.05f);
    ASSERT_FALSE(target->IsCollision);
    const int before = BallCount(0);
    // The shot has the target's own colour, so a hit would insert it or clear balls. An unchanged
    // count therefore means that it passed through.
    const Json shot = ShootAt(target->transform->position(), target->ballColor, 1.0f);
    ASSERT_TRUE(shot["fired"].get<bool>());
    EXPECT_EQ(BallCount(0), before) << "nothing was inserted";
    EXPECT_TRUE(Cannon()->shootBallList.empty()) << "the shot flew on and out";

    zone->transform.SetPosition({10, 10, 0});
    Run(0.05f);
    EXPECT_TRUE(target->IsCollision) << "hittable again once out of the zone";
}

TEST_F(TrackFeatureTest, AnHourglassPausesEveryChainAndAllHourglassesGo) {
    // Set before the load, since the hourglasses are expected to be there as soon as the level is.
    GameData::Ins()->LevelDataIns.Prop2 = true;
    Load(6);
    ASSERT_EQ(Fx()->hourGlass.size(), 2u);
    GameObject* glass0 = Fx()->hourGlass[0];
    GameObject* glass1 = Fx()->hourGlass[1];
    ASSERT_NE(glass0, nullptr);
    ASSERT_NE(glass1, nullptr);
    EXPECT_NEAR(glass0->transform.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(glass0->transform.position().y, 3.7f, 1e-5f);
    // The ids are copied while both objects exist. Later they may be gone, and their pointers must
    // not be followed to find out.
    const uint32_t id0 = glass0->id(), id1 = glass1->id();
    float touched = -1;
    // The loop ends at the first frame in which the chains pause, or after ten seconds; -1 stands
    // for not yet touched and fails the assert below.
    for (float t = 0; t < 10 && touched < 0; t += kFrame) {
        engine->Tick(kFrame);
        if (Gm()->GetMoveStatus() == MoveStatus::Pause) touched = t;
    }
    ASSERT_GE(touched, 0) << "the first ball reached an hourglass";
    // The limit is a little under the full 7 seconds, so time already counted down within the
    // frame does not fail the test.
    EXPECT_GE(Gm()->moveStatusTime[GameManager::kPauseSlot], 6.9f) << "base 2 s + 5 s";
    Run(0.6f);
    auto alive = [&](uint32_t id) {
        for (GameObject* root : engine->Roots())
            for (Transform* c : root->transform.children())
                if (c->gameObject->id() == id) return true;
        return false;
    };
    EXPECT_FALSE(alive(id0));
    EXPECT_FALSE(alive(id1)) << "one touch removes the hourglass of the other track too";
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Pause);
}

// Each set covers fifteen levels, so the index is (level - 1) / 15: level 15 gives 0, 16 gives 1
// and 60 gives 3. The rows sit on both sides of the borders.
TEST_F(TrackFeatureTest, HourglassSpritesAndBackgroundSetsFollowTheMap) {
    const std::pair<int, int> cases[] = {{1, 0},  {15, 0}, {16, 1}, {30, 1},
                                         {31, 2}, {60, 3}, {61, 4}, {75, 4}};
    for (auto [level, set] : cases) {
        EXPECT_EQ(Hourglass::SpriteIndexOfLevel(level), set) << level;
        EXPECT_EQ(GameFXManager::BGFXSetOfLevel(level), set) << level;
    }
}

TEST_F(TrackFeatureTest, TheLevelLoadsItsBackgroundSetAndRidges) {
    Load(5);
    bool ridge = false, set0 = false;
    for (Transform* c : Fx()->transform->children()) {
        ridge = ridge || c->gameObject->name == "Ridge";
        set0 = set0 || c->gameObject->name == "BG_FX_0";
    }
    EXPECT_TRUE(ridge);
    EXPECT_TRUE(set0);
}

// The second hide comes after 0.1 s and must not start the shrink anew: 0.1 + 0.15 s is enough to
// finish it, while 0.15 s after a restart might not be.
TEST_F(TrackFeatureTest, TheEndWarningShowsAtTheEndHoleAndHidesAgain) {
    LoadPlaying(1);
    Fx()->HideEndCaveat(0);  // never shown: nothing happens
    EXPECT_EQ(Fx()->endCaveatObj[0], nullptr);
    Fx()->ShowEndCaveat(0);
    GameObject* warning = Fx()->endCaveatObj[0];
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->transform.position(), Track(0)->mapConfig->GetEndCaveatPos());
    EXPECT_FLOAT_EQ(warning->transform.localScale.x, 0.5f);
    Fx()->HideEndCaveat(0);
    Run(0.1f);
    Fx()->HideEndCaveat(0);  // asked again every frame: the shrink goes on
    Run(0.15f);
    EXPECT_FALSE(warning->activeSelf());
    // The earlier pointer is checked again afterwards, so showing the warning a second time has to
    // reuse the same object and grow it back to 0.5.
    Fx()->ShowEndCaveat(0);
    Run(0.25f);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_NEAR(warning->transform.localScale.x, 0.5f, 1e-4f);
}

// The taller the screen, the larger the view: height over width is about 2.17 for 6.2, 1.78 for
// 5.6 and 1.33 for 4.6.
TEST_F(TrackFeatureTest, TheCameraSizeFollowsTheScreenShape) {
    const struct {
        int w, h;
        float size;
    } cases[] = {{1080, 2340, 6.2f}, {1536, 2048, 4.6f}, {1080, 1920, 5.6f}};
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        // Must come after the new size and before the load, so that nothing remembered for the
        // previous shape is used for this one.
        CommandMethod::ResetCaches();
        Load(1);
        EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.size) << c.w << "x" << c.h;
    }
    // The screen size is shared by the whole process, so it is put back for later tests. The loop
    // uses EXPECT, which does not return early, so a wrong size still reaches this line.
    Screen::SetSize(540, 960);
    CommandMethod::ResetCaches();
}

}  // namespace
}  // namespace lp::test

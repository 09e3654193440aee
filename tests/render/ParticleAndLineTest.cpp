// CPU particles (emission, bursts, lifetime, fade, determinism, world vs local space) and
// line strips and trails.
#include "core/LineRenderer.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "render/RenderTestScene.h"

namespace lp {
namespace {

// Steps particle systems and line renderers with fixed time steps, then checks their own state or
// the triangles that Draw leaves in the backend. Particle cases change the fields of a system made
// by AddSystem and drive it with Simulate, while the trail ages through engine ticks. Positions
// are in world units and the drawn vertices in pixels: the origin lands at x = 250 and a unit is
// 100 px, so x = 2 is expected at 450.
class ParticleTest : public RenderTestScene {
protected:
    // Hands back a system that is already playing but has not been simulated, so a caller can
    // still change rates, bursts and lifetimes before the first step. A new randomSeed needs
    // another Play to take effect.
    ParticleSystem* AddSystem(Vec3 pos = {}) {
        GameObject* go = GameObject::Create("fx");
        go->transform.localPosition = pos;
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->randomSeed = 7;
        ps->Play();  // re-seed with the fixed seed (Awake already played with a drawn one)
        return ps;
    }
};

TEST_F(ParticleTest, RateAndBurstsEmitTheRightCounts) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        bool loop;
        float duration;
        float seconds;
        int expected;
    };
    // The counts follow from the fields. With a 0.4 s loop, one second sees loops start at 0, 0.4
    // and 0.8, so a burst of 3 gives 9. Without looping, emission ends at 0.5 s and 10 per second
    // gives 5. The burst at 0.3 s has not come up by 0.25 s.
    std::vector<Case> cases = {
        {"rate over a second", 10, {}, true, 1, 1.0f, 10},
        {"rate over half a second", 10, {}, true, 1, 0.5f, 5},
        {"burst at start", 0, {{0, 25}}, true, 5, 0.1f, 25},
        {"burst later", 0, {{0.3f, 4}}, true, 5, 0.25f, 0},
        {"burst repeats each loop", 0, {{0, 3}}, true, 0.4f, 1.0f, 9},
        {"no loop stops emitting", 10, {}, false, 0.5f, 1.0f, 5},
        {"cap", 1000, {}, true, 1, 1.0f, 50},
    };
    for (const Case& c : cases) {
        auto* ps = AddSystem();
        ps->emissionRate = c.rate;
        ps->bursts = c.bursts;
        ps->loop = c.loop;
        ps->duration = c.duration;
        ps->maxParticles = 50;
        ps->startLifetimeMin = ps->startLifetimeMax = 100;  // none die during the case
        // Repeated adding of 0.05f can end a hair below the target, and a plain t < seconds would
        // then take one step too many. The slack keeps one second at 20 steps.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.05f) ps->Simulate(0.05f);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
        // By now the one case that does not loop has run 1 s, well past its 0.5 s duration, and
        // must have stopped by itself.
        EXPECT_EQ(ps->isPlaying(), c.loop) << c.what;
        GameObject::Destroy(ps->gameObject);
    }
}

TEST_F(ParticleTest, ParticlesAgeMoveFallAndFade) {
    auto* ps = AddSystem({1, 1, 0});
    ps->emissionRate = 0;
    ps->spreadAngle = 0;  // straight up the object's axis
    ps->startSpeedMin = ps->startSpeedMax = 2;
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->gravity = {0, -4, 0};
    ps->EmitNow(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    // v = 2 - 4 * 0.5 = 0 after the step; semi-implicit: moved 0 this step
    EXPECT_NEAR(p.position.x, 1, 1e-5f);
    // This pins the order of integration. Moving before applying gravity would use the old speed
    // of 2 and put the particle at y = 1 + 2 * 0.5 = 2.
    EXPECT_NEAR(p.position.y, 1, 1e-5f);
    EXPECT_NEAR(p.velocity.y, 0, 1e-5f);

    Draw();
    ASSERT_EQ(backend.QuadCount(), 1);
    EXPECT_NEAR(backend.QuadVertices(0)[0].color.a, 0.5f, 1e-5f);  // half its life: half faded

    // Brings the age to 1.1 s, past the lifetime of 1.
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [&](uint64_t seed) {
        auto* ps = AddSystem();
        ps->randomSeed = seed;
        // Speed, size and shape all get a range to draw from, so that different seeds have
        // something to show.
        ps->startSpeedMin = 0.5f, ps->startSpeedMax = 3;
        ps->startSizeMin = 0.1f, ps->startSizeMax = 0.4f;
        ps->shapeRadius = 1;
        ps->Play();
        for (int i = 0; i < 30; ++i) ps->Simulate(0.02f);
        std::vector<float> xs;
        for (const auto& p : ps->particles())
            xs.insert(xs.end(), {p.position.x, p.position.y, p.size});
        GameObject::Destroy(ps->gameObject);
        return xs;
    };
    auto a = run(42), b = run(42), c = run(43);
    // Two empty runs would also compare equal, so the comparison below needs this check first.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    // a system drawing its seed takes exactly one value from the shared source
    Random::Seed(5);
    // Stands for the single draw the system is expected to make. If Awake took no value or two,
    // the shared sequence would be at another place and the final Value would differ from
    // expected.
    Random::Range(1, 2);
    float expected = Random::Value();
    Random::Seed(5);
    GameObject::Create("auto")->AddComponent<ParticleSystem>();  // plays on awake
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticleTest, ComingBackFromThePoolPlaysAfresh) {
    auto* ps = AddSystem();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->emissionRate = 0;
    ps->bursts = {{0, 5}};
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    // Runs past the 0.2 s duration, which stops the system, but not past the 10 s lifetime, so the
    // five burst particles are still there.
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    ps->gameObject->SetActive(false);
    ps->gameObject->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Reactivation removes the old particles and rewinds the clock, so the burst at time 0 fires
    // again in the next step. Without the rewind the count would stay 0.
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Simulate(0.05f);
    EXPECT_EQ(ps->particleCount(), 5);

    ps->playOnAwake = false;  // then only Play starts it
    ps->gameObject->SetActive(false);
    ps->gameObject->SetActive(true);
    // With playOnAwake off, going inactive and back neither clears the particles nor fires the
    // burst again.
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleTest, StopLetsParticlesPlayOutClearRemovesThem) {
    auto* ps = AddSystem();
    ps->emissionRate = 20;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    ps->Simulate(0.25f);
    int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    ps->Stop();
    ps->Simulate(0.1f);
    // The oldest particle is at most 0.35 s old here, under its 0.5 s life, so none may die. A
    // system still emitting 20 per second would have added about two.
    EXPECT_EQ(ps->particleCount(), alive);
    EXPECT_TRUE(ps->isAlive());
    ps->Clear();
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayLocalOnesFollow) {
    for (bool world : {true, false}) {
        auto* ps = AddSystem();
        ps->simulateInWorldSpace = world;
        ps->emissionRate = 0;
        ps->startSpeedMin = ps->startSpeedMax = 0;
        ps->EmitNow(1);
        // The particle has no speed, so moving the object after emission is what tells the two
        // spaces apart: a world particle stays at 250 px, a local one shifts by 2 units to 450.
        ps->transform->localPosition = {2, 0, 0};
        Draw();
        ASSERT_EQ(backend.QuadCount(), 1);
        EXPECT_NEAR(backend.QuadCenter(0).x, world ? 250 : 450, 0.01f) << world;
        // scaled to nothing (the effects shrink away before they go): nothing drawn
        ps->transform->localScale = {0, 0, 0};
        Draw();
        // Checked in both passes: world-space particles ignore the object's move but still heed
        // its scale.
        EXPECT_EQ(backend.QuadCount(), 0);
        GameObject::Destroy(ps->gameObject);
        engine.Tick(0);
    }
}

class LineTest : public RenderTestScene {
protected:
    LineRenderer* AddLine() { return GameObject::Create("line")->AddComponent<LineRenderer>(); }
};

TEST_F(LineTest, StripFollowsThePointsWithItsWidth) {
    auto* line = AddLine();
    line->points = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 0.4f;
    Draw();
    ASSERT_EQ(backend.triangles.size(), 1u);
    const auto& call = backend.triangles[0];
    // Each point gives a pair of vertices, one on either side of the line, and each of the two
    // segments takes two triangles: 3 * 2 vertices and 2 * 6 indices.
    ASSERT_EQ(call.vertices.size(), 6u);
    EXPECT_EQ(call.indices.size(), 12u);
    // first pair: 0.2 wide (20 px) across the line at x = -1; last pair 40 px at x = 1
    EXPECT_FLOAT_EQ(call.vertices[0].x, 150);
    EXPECT_NEAR(std::abs(call.vertices[0].y - call.vertices[1].y), 20, 1e-3f);
    EXPECT_NEAR(std::abs(call.vertices[4].y - call.vertices[5].y), 40, 1e-3f);
    // By default u runs from 0 to 1 along the line, and the middle point is 1 of 2 units along.
    EXPECT_FLOAT_EQ(call.vertices[2].u, 0.5f);
    EXPECT_FLOAT_EQ(call.vertices[5].u, 1.0f);

    line->textureMode = LineTextureMode::Tile;
    line->tileLength = 0.5f;
    Draw();
    // Tiled, u counts repeats instead: a length of 2 over a tile length of 0.5 gives 4.
    EXPECT_FLOAT_EQ(backend.triangles[0].vertices[5].u, 4.0f);

    line->points = {{10, 0, 0}, {11, 0, 0}};  // off-screen
    Draw();
    EXPECT_TRUE(backend.triangles.empty());
    line->points = {{0, 0, 0}};  // too few points
    Draw();
    EXPECT_TRUE(backend.triangles.empty());
}

// The object moves 0.1 per tick, ten times minVertexDistance, so each move is far enough to leave
// a point. The size bounds leave room for rounding at the age limit.
TEST_F(LineTest, TrailKeepsTheRecentPathOfItsObject) {
    auto* line = AddLine();
    line->trailTime = 0.1f;
    line->minVertexDistance = 0.01f;
    for (int i = 0; i < 20; ++i) {
        line->transform->localPosition = {i * 0.1f, 0, 0};
        engine.Tick(0.02f);
    }
    // points newer than 0.1 s: about five frames' worth
    EXPECT_GE(line->points.size(), 5u);
    EXPECT_LE(line->points.size(), 7u);
    EXPECT_NEAR(line->points.back().x, 1.9f, 1e-4f);
    Draw();
    ASSERT_EQ(backend.triangles.size(), 1u);
    // The points are stored oldest first, with the newest at the back, yet the first vertex
    // belongs to the newest one: a trail is drawn from its head backwards.
    EXPECT_NEAR(backend.triangles[0].vertices[0].x, 250 + 190, 1e-2f);  // the head is the object

    line->Clear();
    EXPECT_TRUE(line->points.empty());

    // back from the pool somewhere else: no streak from where it was
    engine.Tick(0.02f);
    // The move happens while the object is inactive, as when a pooled object is reused. A point
    // kept from the old place would make the size 2 and draw a line across the gap.
    line->gameObject->SetActive(false);
    line->transform->localPosition = {-2, 0, 0};
    line->gameObject->SetActive(true);
    engine.Tick(0.02f);
    ASSERT_EQ(line->points.size(), 1u);
    EXPECT_NEAR(line->points[0].x, -2, 1e-5f);
}

}  // namespace
}  // namespace lp

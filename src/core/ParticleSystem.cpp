/*
 * Runs a particle effect from birth to drawing. Play seeds the private random stream and starts a
 * cycle; Simulate then ages and moves the living particles, removes the expired and walks through
 * the emission cycle, where EmitOverInterval decides how many SpawnOne adds. Emit only reads the
 * particles and draws one quad for each visible one. Stopping ends emission alone, so Simulate
 * keeps moving what is left.
 */
#include "core/ParticleSystem.h"

#include <climits>

#include "core/DrawList.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/WorldPose.h"
#include "core/WorldView.h"

namespace lp {

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Clear();
    Play();
}

void ParticleSystem::Update() {
    // The freeze holds back this per-frame step alone; a direct call to Simulate still advances
    // the system.
    if (!frozen_) Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    uint64_t seed = randomSeed ? randomSeed : static_cast<uint64_t>(Random::Range(1, INT_MAX));
    rng_ = seed;
    playing_ = true;
    cycleTime_ = 0;
    // Cycle time and debt restart with the seed, so nothing from an earlier run shifts the new
    // one. Living particles stay unless Clear is called first, as OnEnable does.
    emitDebt_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::NextFloat() {
    // splitmix64, private to this system so effects never shift the game's own draws
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::SpawnOne() {
    // A full system returns before drawing any random number. Past this point each particle takes
    // the same number of draws in a fixed order, even where min equals max; adding or reordering
    // draws changes how an effect with a fixed seed looks.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    WorldPose pose = WorldPose::Of(*transform);
    Particle p;
    float spawnAngle = RangeOf(0, 360) * kDegToRad;
    // A draw of 0.25 lands at half the radius, the circle that encloses a quarter of the area.
    float spawnDist = shapeRadius * std::sqrt(NextFloat());  // uniform over the disc
    Vec3 offset{std::cos(spawnAngle) * spawnDist, std::sin(spawnAngle) * spawnDist, 0};
    float heading = RangeOf(-spreadAngle * 0.5f, spreadAngle * 0.5f);
    float speed = RangeOf(startSpeedMin, startSpeedMax);
    // Local particles get no turn here because Emit applies the object's pose to their positions
    // when drawing; turning them now would count it twice.
    float turn = simulateInWorldSpace ? pose.eulerAngles.z : 0.0f;
    p.velocity = RotateZ(Vec3::Up(), turn + heading) * speed;
    p.position = simulateInWorldSpace ? pose.position + RotateZ(offset, turn) : offset;
    // The floor keeps the division by lifetime in Emit valid.
    p.lifetime = std::max(1e-3f, RangeOf(startLifetimeMin, startLifetimeMax));
    p.size = RangeOf(startSizeMin, startSizeMax);
    p.rotation = RangeOf(startRotationMin, startRotationMax);
    p.angularVelocity = RangeOf(angularVelocityMin, angularVelocityMax);
    float mix = NextFloat();
    p.color = {Lerp(startColor.r, startColor2.r, mix), Lerp(startColor.g, startColor2.g, mix),
               Lerp(startColor.b, startColor2.b, mix), Lerp(startColor.a, startColor2.a, mix)};
    particles_.push_back(p);
}

void ParticleSystem::EmitNow(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::EmitOverInterval(float from, float to) {
    // The interval includes its start but not its end, so a burst on the border of two steps fires
    // once. A burst timed at the full cycle length or later doesn't fire.
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to) EmitNow(b.count);
    // Carries fractions of a particle over: at 10 per second and steps of 0.016 s the debt grows
    // by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += std::max(0.0f, emissionRate) * (to - from);
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    EmitNow(whole);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0 || !std::isfinite(dt)) return;
    // age and move the living first, so particles born this step start fresh
    float keep = std::clamp(1.0f - damping * dt, 0.0f, 1.0f);
    // `keep` is 0.8 for damping 2 and a step of 0.1 s; its clamp stops a long step from reversing
    // the velocity.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    // The minimum length makes each pass of the loop below use up time; a zero duration would
    // never finish.
    float cycle = std::max(duration, 1e-3f);
    float left = dt;
    while (left > 0 && playing_) {
        // Splits the step at the end of a cycle: at 0.9 of a 1 s cycle, a dt of 0.3 emits over 0.1
        // s, then over 0.2 s of the next cycle, where early bursts fire again.
        float step = std::min(left, cycle - cycleTime_);
        EmitOverInterval(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= cycle) {
            if (loop) {
                cycleTime_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::Emit(DrawList& list, const WorldView& view) {
    if (particles_.empty()) return;
    WorldPose pose = WorldPose::Of(*transform);
    // Quads stay square under uneven scaling by taking the larger of the x and y scales.
    float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    if (scale <= 0) return;
    const Texture* tex = material ? material->mainTexture.get() : nullptr;
    Color tint = Tint();
    BlendMode blend = Blend();
    for (const Particle& p : particles_) {
        float t = Clamp01(p.age / p.lifetime);
        Vec3 at = simulateInWorldSpace ? p.position : pose.TransformPoint(p.position);
        float half = p.size * Lerp(1.0f, endSizeScale, t) * scale * 0.5f;
        // The multiplier goes from 1 at birth to endTint at death; with the default endTint, alpha
        // is 0.5 at half the lifetime.
        Color fade{Lerp(1, endTint.r, t), Lerp(1, endTint.g, t), Lerp(1, endTint.b, t),
                   Lerp(1, endTint.a, t)};
        Color c = Multiply(Multiply(tint, p.color), fade);
        if (c.a <= 0.0f) continue;
        // The scale is already in `half`, so the pose carries 1 to avoid applying it twice. The
        // quad turns by the particle's own rotation, not by the object's.
        WorldPose q{at, {0, 0, p.rotation}, {1, 1, 1}};
        Vec2 corners[4];
        ProjectQuad(q, -half, -half, half, half, view, corners);
        list.AddQuad(tex, corners, {0, 0, 1, 1}, c, blend);
    }
}

}  // namespace lp

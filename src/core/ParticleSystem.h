#pragma once
// Simple CPU particles: emitted over time and in bursts from a disc around the object, flying
// in a cone around the object's up direction, falling with gravity, fading and resizing over
// their life. Drawn as quads of the material's main texture (untextured without one), sized
// by the object's current scale, so scaling the effect to 0 hides it. Simulated in Update with
// its own random stream seeded once per Play, so a run with the same seed repeats exactly.
#include <cstdint>
#include <vector>

#include "core/Renderer.h"

namespace lp {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  ///< seconds into each cycle
        int count = 10;
    };
    struct Particle {
        Vec3 position;  ///< world units; relative to the object when not simulating in world
        Vec3 velocity;  ///< world units per second
        float age = 0, lifetime = 1;
        float size = 0.2f;
        float rotation = 0, angularVelocity = 0;  ///< degrees, degrees per second
        Color color;
    };

    // Emission
    bool playOnAwake = true;  ///< plays each time the object is enabled
    bool loop = true;
    float duration = 1.0f;       ///< seconds per emission cycle
    float emissionRate = 10.0f;  ///< particles per second
    std::vector<Burst> bursts;
    int maxParticles = 200;
    /// 0 draws the stream's seed from lp::Random on Play; any other value fixes it.
    uint64_t randomSeed = 0;

    // Shape: a disc around the object, directions within spreadAngle around its up axis.
    float shapeRadius = 0;
    float spreadAngle = 360;  ///< degrees; 360 sprays in every direction

    // Start values, drawn uniformly between min and max per particle
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 1, startSpeedMax = 1;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    float startRotationMin = 0, startRotationMax = 0;
    float angularVelocityMin = 0, angularVelocityMax = 0;
    Color startColor = Color::White();
    Color startColor2 = Color::White();  ///< each particle picks a colour between the two

    // Over the life
    Vec3 gravity{0, 0, 0};      ///< world units per second squared
    float damping = 0;          ///< velocity lost per second, as a fraction
    Color endTint{1, 1, 1, 0};  ///< colour multiplier reached at the end of life (fades out)
    float endSizeScale = 1;
    /// Particles stay where they were emitted when the object moves; else they follow it.
    bool simulateInWorldSpace = true;

    /// With playOnAwake, starts afresh whenever the object comes alive or back from the pool.
    void OnEnable() override;
    void Update() override;
    void Emit(DrawList& list, const WorldView& view) override;

    void Play();
    /// Stops emitting; living particles play out.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Emits `count` particles now.
    void EmitNow(int count);
    /// Advances the system by `dt` seconds (Update does it with the frame time).
    void Simulate(float dt);

    /// While the world is frozen (a paused game) no system moves or emits: the picture under
    /// the pause panel holds still, and so need not be drawn again.
    static void FreezeAll(bool frozen) { frozen_ = frozen; }
    static bool allFrozen() { return frozen_; }

    bool isPlaying() const { return playing_; }
    /// Emitting, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float NextFloat();
    float RangeOf(float a, float b) { return a + (b - a) * NextFloat(); }
    void SpawnOne();
    void EmitOverInterval(float from, float to);

    std::vector<Particle> particles_;
    uint64_t rng_ = 1;
    bool playing_ = false;
    static inline bool frozen_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace lp

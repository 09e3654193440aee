#pragma once
// Game time as the engine tick sees it. Inside FixedUpdate deltaTime is the fixed step.

namespace lp {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  ///< seconds per physics step
    static float deltaTime() { return deltaTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Seconds of game time since the engine started.
    static double time() { return time_; }
    static long frameCount() { return frameCount_; }
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }

private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    static inline double time_ = 0;
    static inline long frameCount_ = 0;
    static inline double realTime_ = 0;
};

}  // namespace lp

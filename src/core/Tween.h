#pragma once
// Tweens: a value driven from a start to an end over a duration, with an ease, loops and a
// completion call. Each is tied to a target object and dies with it.
#include <functional>
#include <memory>
#include <vector>

#include "core/Math.h"

namespace lp {

class GameObject;
class Graphic;
class Renderer;
class Transform;

enum class Ease {
    Linear,
    InFlash,
    OutFlash,
    InOutFlash,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InBack,
    OutBack,
    InOutSine
};
enum class LoopType { Restart, Yoyo, Incremental };

/// Eased 0..1 for t in 0..1.
float Evaluate(Ease ease, float t);

class Tween {
public:
    using Apply = std::function<void(float eased)>;
    Tween(GameObject* target, float duration, Apply apply);

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    /// loops = -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// For incremental loops: called at the end of each loop so the apply can move its base.
    Tween& OnLoopIncrement(std::function<void()> fn) {
        onLoopIncrement_ = std::move(fn);
        return *this;
    }
    /// Stops it; with complete = true it jumps to the end and calls the completion first.
    void Kill(bool complete = false);

    bool isActive() const { return !dead_; }
    GameObject* target() const { return target_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }

private:
    friend class TweenManager;
    /// Advances by dt; returns false once finished or killed.
    bool Advance(float dt);
    void Finish();

    GameObject* target_;
    float duration_;
    Apply apply_;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onComplete_;
    std::function<void()> onLoopIncrement_;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    float elapsed_ = 0;
    bool dead_ = false;
};

class TweenManager {
public:
    Tween& Add(std::unique_ptr<Tween> t);
    void Update(float dt);
    /// Kills every tween of the target; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    void Clear() { tweens_.clear(); }
    int ActiveCount() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

/// Ready-made tweens. Each starts from the current value when it is made.
namespace Tweens {
Tween& To(GameObject* target, float duration, Tween::Apply apply);
Tween& Move(Transform* t, Vec3 world, float duration);
Tween& MoveX(Transform* t, float worldX, float duration);
Tween& MoveY(Transform* t, float worldY, float duration);
Tween& LocalMove(Transform* t, Vec3 local, float duration);
Tween& LocalMoveX(Transform* t, float x, float duration);
Tween& LocalMoveY(Transform* t, float y, float duration);
/// Turns the local euler angles to `euler` (degrees). With loops, Incremental keeps turning.
Tween& LocalRotate(Transform* t, Vec3 euler, float duration);
/// Turns by `delta` degrees from the current local angles.
Tween& LocalRotateBy(Transform* t, Vec3 delta, float duration);
Tween& Scale(Transform* t, float uniform, float duration);
/// Moves through the points in world space along a Catmull-Rom curve.
Tween& Path(Transform* t, std::vector<Vec3> points, float duration);
/// Anchored position of a UI rectangle.
Tween& AnchorPos(Transform* t, Vec2 anchored, float duration);
/// Alpha of a widget's colour (an image or a text).
Tween& Fade(Graphic* g, float alpha, float duration);
/// Alpha of a world renderer's colour.
Tween& Fade(Renderer* r, float alpha, float duration);
}  // namespace Tweens

/// A point on the Catmull-Rom curve through `points` (t 0..1 over the whole curve).
Vec3 CatmullRom(const std::vector<Vec3>& points, float t);

}  // namespace lp

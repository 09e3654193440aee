/*
 * Runs timed changes on scene objects. The helpers in Tweens capture a start value when they are
 * called, wrap the change in a callback and add it to the engine's TweenManager through To. Update
 * passes dt to each live tween, and Advance works off the delay and loops, eases the fraction and
 * gives it to the callback. Ending a tween only marks it dead; Update drops dead ones after its
 * walk, so callbacks may kill tweens without shifting the list.
 */
#include "core/Tween.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Graphic.h"
#include "core/RectTransform.h"
#include "core/Renderer.h"

namespace lp {

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InFlash:
        case Ease::InQuad:
            return t * t;
        case Ease::OutFlash:
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutFlash:
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        // The Back curves leave the 0 to 1 range: at t = 0.5 InBack gives about -0.09 and OutBack
        // about 1.09. Apply callbacks must cope with values outside the range.
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(kPi * t));
    }
    return t;
}

Tween::Tween(GameObject* target, float duration, Apply apply)
    : target_(target), duration_(std::max(0.0f, duration)), apply_(std::move(apply)) {}

// Without complete the target stays where it is and onComplete is not called. With it, Finish
// jumps to the end value first.
void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete) Finish();
    dead_ = true;
}

void Tween::Finish() {
    // Marked dead before the callbacks run, so a Kill from inside them returns at once instead of
    // finishing twice.
    dead_ = true;
    // An odd loop of a Yoyo runs backwards and so ends at the start value: with two loops,
    // loopsDone_ is 1 here and the tween finishes at Evaluate(ease_, 0).
    apply_(loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1 ? Evaluate(ease_, 0)
                                                              : Evaluate(ease_, 1));
    if (onComplete_) {
        // Moved out first, so the tween no longer holds the function while it runs.
        auto fn = std::move(onComplete_);
        fn();
    }
}

bool Tween::Advance(float dt) {
    if (dead_) return false;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return true;
        // Time beyond the delay counts towards the tween: a delay of 0.1 and a dt of 0.25 leave
        // 0.15 to play.
        dt = -delay_;
        delay_ = 0;
    }
    elapsed_ += dt;
    // One large dt may cross several loops. With duration 1, three loops and elapsed 2.5, two
    // loops are counted and 0.5 remains for the third. A negative loops_ never finishes here.
    while (duration_ <= 0 || elapsed_ >= duration_) {
        ++loopsDone_;
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            // Finish needs the index of the loop that is ending, not the number completed.
            --loopsDone_;
            Finish();
            return false;
        }
        // A zero duration would never use up elapsed_, so an endless tween counts one loop per
        // call.
        if (duration_ <= 0) break;
        elapsed_ -= duration_;
        if (loopType_ == LoopType::Incremental && onLoopIncrement_) onLoopIncrement_();
    }
    float t = duration_ > 0 ? elapsed_ / duration_ : 1;
    // Reversed before easing, so the way back retraces the same curve.
    if (loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1) t = 1 - t;
    apply_(Evaluate(ease_, t));
    // The callback may have killed this tween.
    return !dead_;
}

Tween& TweenManager::Add(std::unique_ptr<Tween> t) {
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

void TweenManager::Update(float dt) {
    // Tweens added during the walk start next frame; completions may add or kill others.
    size_t count = tweens_.size();
    // Walks by index because Add may reallocate the vector; the tweens themselves are on the heap
    // and don't move.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->dead_) continue;
        // A destroyed target ends its tween without a last apply or onComplete. A tween with no
        // target skips this check.
        if (t->target_ && t->target_->isDestroyed()) {
            t->dead_ = true;
            continue;
        }
        t->Advance(dt);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->dead_; }),
                  tweens_.end());
}

// Returns how many were killed. Tweens added by a completion during the walk are left alone, and a
// null target matches the tweens that have none.
int TweenManager::Kill(const GameObject* target, bool complete) {
    int n = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->dead_ || t->target_ != target) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead_; }));
}

// The curve passes through every point and gives each segment an equal share of t, whatever its
// length. With five points, t = 0.6 gives f = 2.4: segment 2 at u = 0.4.
Vec3 CatmullRom(const std::vector<Vec3>& pts, float t) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    int segments = static_cast<int>(pts.size()) - 1;
    float f = Clamp01(t) * segments;
    // At t = 1 f equals segments; the cap picks the last segment with u = 1, which lands on the
    // last point.
    int i = std::min(static_cast<int>(f), segments - 1);
    float u = f - i;
    // The ends have no outer neighbour, so the end point stands in for it.
    auto at = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, segments))]; };
    Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

namespace Tweens {

// The reference is for chaining settings and lasts until Update drops the finished tween. Nothing
// is applied before the first Advance past the delay.
Tween& To(GameObject* target, float duration, Tween::Apply apply) {
    return Engine::Ins().tweens().Add(std::make_unique<Tween>(target, duration, std::move(apply)));
}

Tween& Move(Transform* t, Vec3 world, float duration) {
    Vec3 from = t->position();
    return To(t->gameObject, duration,
              [t, from, world](float e) { t->SetPosition(Vec3::Lerp(from, world, e)); });
}

Tween& MoveX(Transform* t, float x, float duration) {
    float from = t->position().x;
    return To(t->gameObject, duration, [t, from, x](float e) {
        // The position is read afresh on each step and only x replaced, so a MoveY can run on the
        // same transform at the same time.
        Vec3 p = t->position();
        p.x = Lerp(from, x, e);
        t->SetPosition(p);
    });
}

Tween& MoveY(Transform* t, float y, float duration) {
    float from = t->position().y;
    return To(t->gameObject, duration, [t, from, y](float e) {
        Vec3 p = t->position();
        p.y = Lerp(from, y, e);
        t->SetPosition(p);
    });
}

Tween& LocalMove(Transform* t, Vec3 local, float duration) {
    Vec3 from = t->localPosition;
    return To(t->gameObject, duration,
              [t, from, local](float e) { t->localPosition = Vec3::Lerp(from, local, e); });
}

Tween& LocalMoveX(Transform* t, float x, float duration) {
    float from = t->localPosition.x;
    return To(t->gameObject, duration,
              [t, from, x](float e) { t->localPosition.x = Lerp(from, x, e); });
}

Tween& LocalMoveY(Transform* t, float y, float duration) {
    float from = t->localPosition.y;
    return To(t->gameObject, duration,
              [t, from, y](float e) { t->localPosition.y = Lerp(from, y, e); });
}

Tween& LocalRotateBy(Transform* t, Vec3 delta, float duration) {
    // Both callbacks share this base. With a delta of 90, an incremental loop moves it to 90 and
    // the next one plays from 90 to 180; separate copies would replay the first turn.
    auto base = std::make_shared<Vec3>(t->localEulerAngles);
    return To(t->gameObject, duration,
              [t, base, delta](float e) { t->localEulerAngles = *base + delta * e; })
        .OnLoopIncrement([base, delta] { *base = *base + delta; });
}

Tween& LocalRotate(Transform* t, Vec3 euler, float duration) {
    // A plain difference with no wrapping: from 350 to 10 degrees it turns back by 340.
    return LocalRotateBy(t, euler - t->localEulerAngles, duration);
}

Tween& Scale(Transform* t, float uniform, float duration) {
    Vec3 from = t->localScale;
    Vec3 to{uniform, uniform, uniform};
    return To(t->gameObject, duration,
              [t, from, to](float e) { t->localScale = Vec3::Lerp(from, to, e); });
}

Tween& Path(Transform* t, std::vector<Vec3> points, float duration) {
    // The current position becomes the first point, so the path starts without a jump.
    points.insert(points.begin(), t->position());
    return To(t->gameObject, duration,
              [t, pts = std::move(points)](float e) { t->SetPosition(CatmullRom(pts, e)); })
        .SetEase(Ease::Linear);
}

Tween& AnchorPos(Transform* t, Vec2 anchored, float duration) {
    RectTransform* r = t->rect();
    Vec2 from = r ? r->anchoredPosition() : Vec2{t->localPosition.x, t->localPosition.y};
    return To(t->gameObject, duration, [t, from, anchored](float e) {
        Vec2 p = from + (anchored - from) * e;
        // Looked up on each step; without a rectangle the local x and y move and z is kept.
        if (RectTransform* rr = t->rect())
            rr->SetAnchoredPosition(p);
        else
            t->localPosition = {p.x, p.y, t->localPosition.z};
    });
}

Tween& Fade(Graphic* g, float alpha, float duration) {
    float from = g->color.a;
    return To(g->gameObject, duration,
              [g, from, alpha](float e) { g->color.a = Lerp(from, alpha, e); });
}

Tween& Fade(Renderer* r, float alpha, float duration) {
    float from = r->color.a;
    return To(r->gameObject, duration,
              [r, from, alpha](float e) { r->color.a = Lerp(from, alpha, e); });
}

}  // namespace Tweens
}  // namespace lp

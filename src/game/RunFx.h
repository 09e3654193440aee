#pragma once
// What the run controller asks of the scene's visual moments: the opening and closing
// ribbons, the chain and combo pop-ups, the end-hole warnings and the hourglasses. GameFXManager
// implements it and registers itself while it lives, so the controller never includes it.
#include <functional>
#include <vector>

#include "core/Math.h"

namespace lp {

class RunFx {
public:
    /// The scene's effects, or null (a chain test has none); cleared when they end.
    static RunFx* Current() { return current_; }

    virtual void FXInit() = 0;
    /// The opening ribbon along `path` of track `index`; `callBack` once it has run.
    virtual void StartCaiDaiEff(const std::vector<Vec3>& path, int index,
                                std::function<void()> callBack) = 0;
    /// The closing ribbon along the points left behind track `index`'s last ball.
    virtual void EndCaiDaiEff(const std::vector<Vec3>& path, int index) = 0;
    virtual void DestroyHourGlass() = 0;
    virtual void ContinuouslyEliminate(int number, int score) = 0;
    virtual void ShowEndCaveat(int trackID) = 0;
    virtual void HideEndCaveat(int trackID) = 0;

protected:
    RunFx() { current_ = this; }
    virtual ~RunFx() {
        if (current_ == this) current_ = nullptr;
    }
    RunFx(const RunFx&) = delete;
    RunFx& operator=(const RunFx&) = delete;

private:
    static inline RunFx* current_ = nullptr;
};

}  // namespace lp

/*
 * Collects input events in a queue and turns them into the state of one frame at a time. The
 * feeders all go through Feed, which leaves that state alone; BeginFrame applies the queue, so
 * readers see the same values for the whole frame. Screen's part here derives the centred column
 * from the output size.
 */
#include "core/Input.h"

#include "core/ScreenColumn.h"

namespace lp {

void Screen::SetOutput(int w, int h) {
    outputWidth_ = w;
    outputHeight_ = h;
    width_ = ScreenColumn::Width(w, h);
    height_ = h;
    // An odd leftover pixel falls to the right: 101 spare pixels put the column at 50.
    columnX_ = (w - width_) / 2;
}

void Input::Feed(int kind, Vec2 p) {
    // Relies on kMove and kPKey being the first and last kinds; anything outside is dropped before
    // the probe sees it.
    if (kind < kMove || kind > kPKey) return;
    if (eventProbe) eventProbe(kind, p);
    queue_.push_back({kind, p});
}
void Input::PointerMove(Vec2 p) {
    Feed(kMove, p);
}
void Input::PointerDown(Vec2 p) {
    Feed(kDown, p);
}
void Input::PointerUp(Vec2 p) {
    Feed(kUp, p);
}
void Input::BackKey() {
    Feed(kBack, {});
}
void Input::SecondaryClick(Vec2 p) {
    Feed(kSecondaryClick, p);
}
void Input::Key(KeyCode key) {
    Feed(key == KeyCode::Space ? kSpaceKey : kPKey, {});
}

void Input::BeginFrame() {
    // held_ is left out because it lasts across frames until a release is applied.
    down_ = up_ = back_ = secondaryDown_ = space_ = p_ = false;
    lastPosition_ = position_;
    // Apply moves freely, but at most one press edge per frame so every edge is seen.
    size_t i = 0;
    bool edge = false;
    for (; i < queue_.size(); ++i) {
        const Event& e = queue_[i];
        // The second edge and everything behind it wait, in order, for the next frame. With down,
        // move, up queued, this frame applies down and move, the next one up.
        if ((e.kind == kDown || e.kind == kUp) && edge) break;
        switch (e.kind) {
            case kMove:
                position_ = e.pos;
                break;
            case kDown:
                position_ = e.pos;
                // A repeated down while held reports no new press, yet still uses up this frame's
                // edge.
                if (!held_) down_ = true;
                held_ = true;
                edge = true;
                break;
            case kUp:
                position_ = e.pos;
                if (held_) up_ = true;
                held_ = false;
                edge = true;
                break;
            case kBack:
                back_ = true;
                break;
            case kSecondaryClick:
                position_ = e.pos;
                secondaryDown_ = true;
                break;
            case kSpaceKey:
                space_ = true;
                break;
            case kPKey:
                p_ = true;
                break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(i));
    // Counting up_ keeps the final movement in the frame of the release, when held_ is already
    // false.
    dragDelta_ = held_ || up_ ? position_ - lastPosition_ : Vec2{};
    hovered_ = !held_ && !up_ && !down_ &&
               (position_.x != lastPosition_.x || position_.y != lastPosition_.y);
}

void Input::Reset() {
    queue_.clear();
    down_ = held_ = up_ = back_ = secondaryDown_ = space_ = p_ = hovered_ = false;
    position_ = lastPosition_ = dragDelta_ = {};
}

}  // namespace lp

#pragma once
// Input state of the current frame: the primary pointer (mouse or first touch), the back key,
// drags, and the few desktop extras a keyboard and mouse add (the secondary button, keys).
// Backends and the automation driver feed it; the game reads it.
// Pointer positions are screen pixels with the origin at the bottom-left, y up.
#include <functional>
#include <vector>

#include "core/Math.h"

namespace lp {

/// The keys the game answers besides the back key (a phone has none of them).
enum class KeyCode { Space, P };

class Input {
public:
    /// Button 0 is the primary pointer, button 1 the secondary (right) mouse button, which
    /// only ever clicks: it has a down edge and nothing else.
    static bool GetMouseButtonDown(int button = 0) {
        return button == 0 ? down_ : button == 1 && secondaryDown_;
    }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && up_; }
    static Vec2 mousePosition() { return position_; }
    static bool GetBackKeyDown() { return back_; }
    static bool GetKeyDown(KeyCode key) { return key == KeyCode::Space ? space_ : p_; }
    /// The pointer moved this frame without being held: a mouse hovering (fingers never do).
    static bool IsHovering() { return hovered_; }
    /// Pointer movement since the last frame while held.
    static Vec2 dragDelta() { return dragDelta_; }
    static int touchCount() { return held_ ? 1 : 0; }

    // Fed by the backends between frames (events queue up and play out one per frame when
    // a press and a release arrive together, so a tap is seen as down then up).
    static void PointerMove(Vec2 screenPos);
    static void PointerDown(Vec2 screenPos);
    static void PointerUp(Vec2 screenPos);
    static void BackKey();
    static void SecondaryClick(Vec2 screenPos);
    static void Key(KeyCode key);
    /// Start of a frame: applies queued events, clears the edge flags of the last frame.
    static void BeginFrame();
    static void Reset();

    /// Kinds of queued events, as a replay file stores them.
    enum EventKind {
        kMove = 0,
        kDown = 1,
        kUp = 2,
        kBack = 3,
        kSecondaryClick = 4,
        kSpaceKey = 5,
        kPKey = 6
    };
    /// Queues an event of the given kind (what the feeders above do).
    static void Feed(int kind, Vec2 screenPos);
    /// Sees every event as it is queued, whoever fed it: the replay recorder.
    static inline std::function<void(int kind, Vec2 screenPos)> eventProbe;

private:
    struct Event {
        int kind;  // EventKind
        Vec2 pos;
    };
    static inline std::vector<Event> queue_;
    static inline bool down_ = false, held_ = false, up_ = false, back_ = false;
    static inline bool secondaryDown_ = false, space_ = false, p_ = false, hovered_ = false;
    static inline Vec2 position_, lastPosition_, dragDelta_;
};

/// Size of the game's screen in pixels. On a phone it is the whole display; in a window wider
/// than a phone (landscape, full screen) it is the portrait column in the middle of the
/// output, and the rest is side art (ScreenColumn).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    /// A screen that is the whole output (phones, tests).
    static void SetSize(int w, int h) {
        width_ = outputWidth_ = w;
        height_ = outputHeight_ = h;
        columnX_ = 0;
    }
    /// The whole window or frame: the screen becomes its centred portrait column.
    static void SetOutput(int w, int h);
    static int outputWidth() { return outputWidth_; }
    static int outputHeight() { return outputHeight_; }
    /// Pixels from the output's left edge to the screen's.
    static int columnX() { return columnX_; }

private:
    static inline int width_ = 540, height_ = 960;
    static inline int outputWidth_ = 540, outputHeight_ = 960, columnX_ = 0;
};

}  // namespace lp

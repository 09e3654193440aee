#pragma once
// The host the application runs on: its renderer and sound device, its events and its real
// clock. The desktop's SDL host, the browser page and the headless host without any drawing
// implement it; the application loop (app/GameApp) only ever talks to this.
#include <chrono>
#include <string>
#include <thread>

namespace lp {

class AudioBackend;
class RenderBackend;

class Platform {
public:
    virtual ~Platform() = default;

    /// Whether the host could open what was asked of it (a window, a surface).
    virtual bool ok() const = 0;
    /// What the frames are drawn into, or null when nothing is drawn.
    virtual RenderBackend* render() = 0;
    /// The sound device, or null when sound is not played.
    virtual AudioBackend* audio() = 0;
    /// Moves the pending events into the engine's input and screen size; false once the player
    /// asked to quit.
    virtual bool PollEvents() = 0;
    /// Seconds of real time: for pacing real frames only, never game time.
    virtual double RealSeconds() const = 0;
    /// Keeps a copy of every presented frame, so that a window can save the last one.
    virtual void KeepFrameCopies(bool keep) = 0;
    /// Saves the current frame as a PNG (an offscreen host draws it first); false when the
    /// host draws nothing or the file could not be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // A desktop window's life: a host without one is always in front and never loses its
    // picture, and waits by sleeping.
    /// Minimised, or another window has the focus: the game waits in the background.
    virtual bool inBackground() const { return false; }
    virtual bool minimized() const { return false; }
    /// Whether inBackground() changed in the last PollEvents.
    virtual bool backgroundChanged() const { return false; }
    /// Whether the window's picture was lost in the last PollEvents (uncovered, resized,
    /// restored): the next frame must be drawn even if it shows the same.
    virtual bool needsRedraw() const { return false; }
    /// Waits up to `seconds`, or less when an event comes (none is taken off the queue).
    virtual void WaitForEvent(double seconds) {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

}  // namespace lp

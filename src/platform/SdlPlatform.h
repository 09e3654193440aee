#pragma once
// The desktop host: owns SDL's initialisation, the render and audio backends, and turns SDL
// events into the engine's input state once per frame (mouse and the first finger as the
// primary pointer, the right button as the secondary one, Escape and the Android back key as
// the back key, Space and P as keys, window resizes as the screen size, F11 as the fullscreen
// switch, focus and minimising as the background state). Pointer positions are flipped to the
// engine's bottom-left origin. Headless, it draws into an offscreen surface and opens no window;
// SDL is loaded (platform/SdlLibrary) only when that surface is first needed.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AudioBackend.h"
#include "core/Platform.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SdlRenderBackend.h"
#include "platform/WindowPlacement.h"

namespace lp {

class SdlPlatform : public Platform {
public:
    struct Options {
        /// Draw offscreen (software surface, no window or display needed).
        bool headless = false;
        int width = 540, height = 960;
        /// A window sized to the screen (9:16, as tall as it fits) instead of width x height.
        bool fitToScreen = false;
        /// Where the window's size and place are remembered between runs ("" nowhere).
        std::string windowStateFile;
        std::string title = "珑珀 Longpo";
        /// The window's icon: iconSize x iconSize RGBA pixels (none when empty).
        std::vector<uint8_t> iconRgba;
        int iconSize = 0;
        /// Open the audio device (headless runs usually record sounds instead).
        bool audio = true;
        std::string fontPath = SdlRenderBackend::DefaultFontPath();
    };

    explicit SdlPlatform(const Options& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Whether a window's render backend could be made; headless always (see render()).
    bool ok() const override { return headless_ || render_ != nullptr; }
    /// The window's backend; headless, the offscreen one, made on the first call (null if
    /// SDL cannot make it).
    SdlRenderBackend* render() override;
    /// The SDL audio backend (its device opens with the first sound), or null when audio was
    /// not asked for.
    SdlAudioBackend* audio() override { return audio_.get(); }

    /// Handles every pending SDL event (F11 switches fullscreen); false once quitting was asked
    /// for.
    bool PollEvents() override;
    /// One event, as PollEvents handles it (tests feed events through here).
    void HandleEvent(const SDL_Event& e);
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    /// Keys pressed since the last PollEvents (SDL key codes), e.g. F11 for fullscreen.
    bool WasKeyPressed(SDL_Keycode key) const;
    void ToggleFullscreen();

    bool inBackground() const override { return minimized_ || !focused_; }
    bool minimized() const override { return minimized_; }
    bool backgroundChanged() const override { return backgroundChanged_; }
    bool needsRedraw() const override { return needsRedraw_; }
    /// Waits on SDL's event queue: an idle or minimised window sleeps without missing a key.
    void WaitForEvent(double seconds) override;

    /// The window's size and place now (its normal size while it is full screen).
    WindowState windowState() const;

    /// Seconds on the steady clock: for pacing real frames only, never game time.
    double RealSeconds() const override;
    void KeepFrameCopies(bool keep) override;
    bool SaveScreenshot(const std::string& path) override;

private:
    Vec2 WindowToScreen(float x, float y) const;
    /// Inside the game's screen (the play column), not on the side art.
    static bool OnScreen(Vec2 screenPos);
    void OnResized();
    void OnWindowEvent(Uint8 event);
    void RememberNormalRect();
    void FitToUsableArea();
    /// Where the first window goes: remembered, fitted to the screen, or as asked.
    WindowState PlaceWindow(const Options& options) const;
    void DressWindow(const Options& options);

    Uint32 subsystems_ = 0;
    bool headless_ = false;
    bool offscreenTried_ = false;
    bool keepFrameCopies_ = false;
    int offscreenWidth_ = 1, offscreenHeight_ = 1;
    std::string offscreenFont_;
    std::string windowStateFile_;
    WindowRect normalRect_;  ///< the last size and place outside full screen
    bool fitPending_ = false;
    std::unique_ptr<SdlRenderBackend> render_;
    std::unique_ptr<SdlAudioBackend> audio_;
    std::vector<SDL_Keycode> pressed_;
    SDL_FingerID primaryFinger_ = 0;
    bool fingerDown_ = false;
    bool mouseDown_ = false;
    bool quit_ = false;
    bool minimized_ = false;
    bool focused_ = true;
    bool backgroundChanged_ = false;
    bool needsRedraw_ = false;
};

}  // namespace lp

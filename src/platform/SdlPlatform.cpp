#include "platform/SdlPlatform.h"

#include <algorithm>

#include "core/Input.h"
#include "core/Log.h"
#include "core/RenderPipeline.h"

namespace lp {

SdlPlatform::SdlPlatform(const Options& options) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is a mouse, fingers are fingers
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the app handles SIGINT and SIGTERM itself
    subsystems_ = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(subsystems_) != 0) {
        Log::Error(std::string("SDL 初始化失败: ") + SDL_GetError());
        subsystems_ = 0;
        return;
    }
    render_ = options.headless ? SdlRenderBackend::CreateOffscreen(options.width, options.height,
                                                                   options.fontPath)
                               : SdlRenderBackend::CreateWindowed(options.title, options.width,
                                                                  options.height, options.fontPath);
    if (options.audio) audio_ = std::make_unique<SdlAudioBackend>();
    if (render_) Screen::SetSize(render_->pixelWidth(), render_->pixelHeight());
}

SdlPlatform::~SdlPlatform() {
    render_.reset();  // the window goes first: closing the audio waits for it to drain
    audio_.reset();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

bool SdlPlatform::PollEvents() {
    pressed_.clear();
    const bool wasBackground = inBackground();
    needsRedraw_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (WasKeyPressed(SDLK_F11)) ToggleFullscreen();
    backgroundChanged_ = inBackground() != wasBackground;
    return !quit_;
}

void SdlPlatform::KeepFrameCopies(bool keep) {
    if (render_) render_->SetKeepFrameCopies(keep);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    if (!render_) return false;
    // Offscreen frames are drawn only when a picture is asked for; a window saves the copy of
    // its last presented frame.
    if (render_->isOffscreen()) RenderPipeline::Draw(*render_);
    return render_->SaveScreenshot(path);
}

void SdlPlatform::WaitForEvent(double seconds) {
    const int ms = static_cast<int>(seconds * 1000.0);
    if (ms <= 0) return;
    SDL_WaitEventTimeout(nullptr, ms);  // a null event leaves it on the queue for PollEvents
}

bool SdlPlatform::WasKeyPressed(SDL_Keycode key) const {
    return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

void SdlPlatform::ToggleFullscreen() {
    if (!render_) return;
    render_->ToggleFullscreen();
    OnResized();
}

double SdlPlatform::RealSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

Vec2 SdlPlatform::WindowToScreen(float x, float y) const {
    // window coordinates may differ from output pixels on high-density displays
    float sx = 1, sy = 1;
    if (render_ && render_->window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(render_->window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(render_->pixelWidth()) / ww;
            sy = static_cast<float>(render_->pixelHeight()) / wh;
        }
    }
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

void SdlPlatform::OnResized() {
    if (!render_) return;
    render_->RefreshOutputSize();
    Screen::SetSize(render_->pixelWidth(), render_->pixelHeight());
}

void SdlPlatform::OnWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            OnResized();
            needsRedraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            needsRedraw_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            needsRedraw_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            minimized_ = false;  // a window given the focus is on the screen
            break;
        default:
            break;
    }
    // A minimised game is silent, as a phone's in the background.
    if (audio_) audio_->SetPaused(minimized_);
}

void SdlPlatform::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(e.window.event);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            pressed_.push_back(e.key.keysym.sym);
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                Input::BackKey();
            else if (e.key.keysym.sym == SDLK_SPACE)
                Input::Key(KeyCode::Space);
            else if (e.key.keysym.sym == SDLK_p)
                Input::Key(KeyCode::P);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
            Input::PointerMove(
                WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            Vec2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_RIGHT) {
                if (e.type == SDL_MOUSEBUTTONDOWN) Input::SecondaryClick(p);
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_) {
                Input::PointerDown(p);
            } else {
                Input::PointerUp(p);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // the first finger down is the pointer until it lifts; others are ignored
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                primaryFinger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != primaryFinger_) {
                break;
            }
            Vec2 p{e.tfinger.x * Screen::width(), (1.0f - e.tfinger.y) * Screen::height()};
            if (e.type == SDL_FINGERDOWN) {
                Input::PointerDown(p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::PointerMove(p);
            } else {
                fingerDown_ = false;
                Input::PointerUp(p);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace lp

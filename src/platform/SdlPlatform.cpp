#include "platform/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/Input.h"
#include "core/Log.h"
#include "core/RenderPipeline.h"
#include "platform/QuitSignal.h"
#include "platform/SdlLibrary.h"

namespace lp {

namespace {
/// When the display server cannot be reached, SDL falls back to a video driver that shows
/// nothing (offscreen, dummy): a game the player never sees and cannot close. Such a driver
/// is taken only when it was asked for by name.
bool ShowsNothing(const char* driver) {
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}
}  // namespace

SdlPlatform::SdlPlatform(const Options& options) {
    if (options.audio) audio_ = std::make_unique<SdlAudioBackend>();
    if (options.headless) {
        // Nothing of SDL yet: the offscreen surface is made when a picture is first asked for.
        headless_ = true;
        offscreenWidth_ = std::max(1, options.width);
        offscreenHeight_ = std::max(1, options.height);
        offscreenFont_ = options.fontPath;
        Screen::SetOutput(offscreenWidth_, offscreenHeight_);
        return;
    }
    if (!SdlLibrary::Get()) return;
    Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is a mouse, fingers are fingers
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the app handles SIGINT and SIGTERM itself
    subsystems_ = SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO;
    if (Sdl().InitSubSystem(subsystems_) != 0) {
        Log::Error(std::string("SDL 初始化失败: ") + Sdl().GetError());
        subsystems_ = 0;
        return;
    }
    if (const char* driver = Sdl().GetCurrentVideoDriver(); ShowsNothing(driver)) {
        Log::Error(std::string("无法连接窗口服务，窗口不会出现（SDL 退回到 ") +
                   (driver ? driver : "?") + "）");
        Sdl().QuitSubSystem(subsystems_);
        subsystems_ = 0;
        return;
    }
    // A signal does not end SDL's wait for events: a minimised game asleep on them is woken
    // by an event of no meaning, and its loop then sees the signal.
    QuitSignal::WakeOnSignal([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        Sdl().PushEvent(&wake);
    });
    const WindowState place = PlaceWindow(options);
    render_ = SdlRenderBackend::CreateWindowed(options.title, place.rect.w, place.rect.h,
                                               options.fontPath, place.rect.x, place.rect.y);
    if (!render_) return;
    windowStateFile_ = options.windowStateFile;
    DressWindow(options);
    if (place.fullscreen) render_->SetFullscreen(true);
    render_->RefreshOutputSize();
    Screen::SetOutput(render_->pixelWidth(), render_->pixelHeight());
}

SdlRenderBackend* SdlPlatform::render() {
    if (headless_ && !render_ && !offscreenTried_) {
        offscreenTried_ = true;
        render_ =
            SdlRenderBackend::CreateOffscreen(offscreenWidth_, offscreenHeight_, offscreenFont_);
        if (render_) render_->SetKeepFrameCopies(keepFrameCopies_);
    }
    return render_.get();
}

SdlPlatform::~SdlPlatform() {
    if (render_ && render_->window() && !windowStateFile_.empty() &&
        !WindowPlacement::Save(windowStateFile_, windowState()))
        Log::Warning("窗口位置无法保存: " + windowStateFile_);
    render_.reset();  // the window goes first: closing the audio waits for it to drain
    audio_.reset();
    if (subsystems_) {
        QuitSignal::StopWaking();
        Sdl().QuitSubSystem(subsystems_);
    }
}

WindowState SdlPlatform::PlaceWindow(const Options& options) const {
    WindowState place;
    place.rect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    std::vector<WindowRect> areas;
    for (int i = 0, n = Sdl().GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (Sdl().GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    if (!options.windowStateFile.empty())
        if (auto saved = WindowPlacement::Load(options.windowStateFile))
            if (auto rect = WindowPlacement::Restore(saved->rect, areas)) {
                place.rect = *rect;
                place.fullscreen = saved->fullscreen;
                return place;
            }
    if (options.fitToScreen && !areas.empty()) place.rect = WindowPlacement::FirstWindow(areas[0]);
    return place;
}

void SdlPlatform::FitToUsableArea() {
    // The frame is known once the window manager has framed the window: a fitted window
    // taller than the usable screen with it (title bar off the top, HUD off the bottom) is
    // brought back inside, once.
    SDL_Window* window = render_ ? render_->window() : nullptr;
    if (!fitPending_ || !window || render_->isFullscreen()) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable;
    const int display = std::max(0, Sdl().GetWindowDisplayIndex(window));
    if (Sdl().GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
        top + bottom <= 0 || Sdl().GetDisplayUsableBounds(display, &usable) != 0)
        return;
    fitPending_ = false;
    int w = 0, h = 0, x = 0, y = 0;
    Sdl().GetWindowSize(window, &w, &h);
    Sdl().GetWindowPosition(window, &x, &y);
    if (h + top + bottom <= usable.h && y - top >= usable.y) return;
    const WindowRect fit =
        WindowPlacement::FirstWindow({usable.x, usable.y, usable.w, usable.h}, top + bottom);
    Sdl().SetWindowSize(window, fit.w, fit.h);
    Sdl().SetWindowPosition(window, fit.x + left, fit.y + top);
}

void SdlPlatform::DressWindow(const Options& options) {
    SDL_Window* window = render_->window();
    fitPending_ = options.fitToScreen;
    const int display = std::max(0, Sdl().GetWindowDisplayIndex(window));
    // Never larger than the screen, nor than a window of a size that was asked for.
    int minW = WindowPlacement::kMinWidth, minH = WindowPlacement::kMinHeight;
    SDL_Rect bounds;
    if (Sdl().GetDisplayUsableBounds(display, &bounds) == 0) {
        minW = std::min(minW, bounds.w);
        minH = std::min(minH, bounds.h);
    }
    if (!options.fitToScreen) {
        minW = std::min(minW, options.width);
        minH = std::min(minH, options.height);
    }
    Sdl().SetWindowMinimumSize(window, minW, minH);
    if (options.iconSize > 0 &&
        options.iconRgba.size() == static_cast<size_t>(options.iconSize) * options.iconSize * 4) {
        SDL_Surface* icon = Sdl().CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(options.iconRgba.data()), options.iconSize, options.iconSize, 32,
            options.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon) {
            Sdl().SetWindowIcon(window, icon);  // SDL copies it (_NET_WM_ICON on X11)
            Sdl().FreeSurface(icon);
        }
    }
    RememberNormalRect();
}

WindowState SdlPlatform::windowState() const {
    WindowState s;
    s.rect = normalRect_;
    s.fullscreen = render_ && render_->isFullscreen();
    return s;
}

bool SdlPlatform::PollEvents() {
    pressed_.clear();
    const bool wasBackground = inBackground();
    needsRedraw_ = false;
    // Headless, the game never starts SDL's queue; it is read once something else has.
    const bool queue =
        subsystems_ != 0 || (headless_ && SdlLibrary::Get() && Sdl().WasInit(SDL_INIT_EVENTS) != 0);
    SDL_Event e;
    while (queue && Sdl().PollEvent(&e)) HandleEvent(e);
    if (WasKeyPressed(SDLK_F11)) ToggleFullscreen();
    backgroundChanged_ = inBackground() != wasBackground;
    return !quit_;
}

void SdlPlatform::KeepFrameCopies(bool keep) {
    keepFrameCopies_ = keep;
    if (render_) render_->SetKeepFrameCopies(keep);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    if (!render()) return false;
    // Offscreen frames are drawn only when a picture is asked for; a window saves the copy of
    // its last presented frame.
    if (render_->isOffscreen()) RenderPipeline::Draw(*render_);
    return render_->SaveScreenshot(path);
}

void SdlPlatform::WaitForEvent(double seconds) {
    const int ms = static_cast<int>(seconds * 1000.0);
    if (ms <= 0) return;
    if (!subsystems_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    Sdl().WaitEventTimeout(nullptr, ms);  // a null event leaves it on the queue for PollEvents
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
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool SdlPlatform::OnScreen(Vec2 p) {
    return p.x >= 0 && p.x < static_cast<float>(Screen::width()) && p.y >= 0 &&
           p.y < static_cast<float>(Screen::height());
}

Vec2 SdlPlatform::WindowToScreen(float x, float y) const {
    // window coordinates may differ from output pixels on high-density displays
    float sx = 1, sy = 1;
    if (render_ && render_->window()) {
        int ww = 0, wh = 0;
        Sdl().GetWindowSize(render_->window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(render_->pixelWidth()) / ww;
            sy = static_cast<float>(render_->pixelHeight()) / wh;
        }
    }
    return {x * sx - static_cast<float>(Screen::columnX()),
            static_cast<float>(Screen::height()) - y * sy};
}

void SdlPlatform::OnResized() {
    if (!render_) return;
    render_->RefreshOutputSize();
    Screen::SetOutput(render_->pixelWidth(), render_->pixelHeight());
}

void SdlPlatform::RememberNormalRect() {
    SDL_Window* window = render_ ? render_->window() : nullptr;
    if (!window || render_->isFullscreen()) return;
    if (Sdl().GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    // SDL reports where the inside is; a window is placed by its frame's corner.
    int top = 0, left = 0, bottom = 0, right = 0;
    Sdl().GetWindowBordersSize(window, &top, &left, &bottom, &right);
    Sdl().GetWindowPosition(window, &normalRect_.x, &normalRect_.y);
    normalRect_.x -= left;
    normalRect_.y -= top;
    Sdl().GetWindowSize(window, &normalRect_.w, &normalRect_.h);
}

void SdlPlatform::OnWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            OnResized();
            needsRedraw_ = true;
            RememberNormalRect();
            break;
        case SDL_WINDOWEVENT_MOVED:
            RememberNormalRect();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            needsRedraw_ = true;
            FitToUsableArea();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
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
            // The side art beside the play column takes no press; a release ends one anywhere.
            if (e.type == SDL_MOUSEBUTTONDOWN && !OnScreen(p)) break;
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
                const Vec2 at{
                    e.tfinger.x * Screen::outputWidth() - static_cast<float>(Screen::columnX()),
                    (1.0f - e.tfinger.y) * Screen::height()};
                if (!OnScreen(at)) break;
                fingerDown_ = true;
                primaryFinger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != primaryFinger_) {
                break;
            }
            Vec2 p{e.tfinger.x * Screen::outputWidth() - static_cast<float>(Screen::columnX()),
                   (1.0f - e.tfinger.y) * Screen::height()};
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

// The desktop host without a display: SDL events become the engine's input (mouse, first
// finger, back key, resize, quit), and the mixer backend plays or stays silent.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Input.h"
#include "platform/SdlPlatform.h"

namespace lp {
namespace {

// Most tests here build SDL events by hand and give them straight to HandleEvent, then call
// Input::BeginFrame before asking Input anything, because presses, releases and drags are reported
// per frame. Tests about state that lasts one poll push onto SDL's queue and call PollEvents
// instead.
class SdlPlatformInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // headless, the game never starts SDL's event queue; these tests push events onto it
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SdlPlatform::Options o;
        o.headless = true;
        o.width = 200;
        o.height = 300;
        o.audio = false;
        platform = std::make_unique<SdlPlatform>(o);
        ASSERT_TRUE(platform->ok());
        // Input and Screen are static, so they outlive the platform; without the resets here and
        // in TearDown, a button one test leaves held would reach the next.
        Input::Reset();
    }
    void TearDown() override {
        // The platform goes first, while the event subsystem it was used with is still up; the
        // quit then pairs with the SDL_InitSubSystem in SetUp.
        platform.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Input::Reset();
        Screen::SetSize(540, 960);
    }
    // SDL_Event is a union, so only the member that matches the type may be filled: motion for a
    // move, button for a press or release. A which of 0 stands for a real mouse, and x and y are
    // window pixels with y running down.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = button;
        }
        platform->HandleEvent(e);
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, with y running down, not
    // as pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        platform->HandleEvent(e);
    }
    void Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        platform->HandleEvent(e);
    }

    // Held by pointer so that a test can put a platform of another size in its place.
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformInputTest, MouseBecomesThePointerWithYUp) {
    // 200 x 300 is wider than 9:16, yet the screen is still the whole output; the much wider 600 x
    // 320 further down becomes a column.
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 300);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // y is flipped against the height of 300: 300 - 20 = 280.
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 280}));
    Mouse(SDL_MOUSEMOTION, 30, 50);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton());
    // The pointer went from (10, 280) to (30, 250), so moving down the window gives a negative y.
    EXPECT_EQ(Input::dragDelta(), (Vec2{20, -30}));
    Mouse(SDL_MOUSEBUTTONUP, 30, 50);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());

    // mouse events SDL makes up from touches are not counted twice
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
    // The real button was released above, so a held button here could only come from the made-up
    // press.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(SdlPlatformInputTest, FirstFingerIsThePointerUntilItLifts) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is ignored
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // 0.5 * 200 = 100 across, and 300 - 0.25 * 300 = 225 up.
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 225}));
    Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 225}));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // The lift carries a position of its own and moves the pointer there: 300 - 0.5 * 300 = 150.
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 150}));
    // now another finger may lead
    Finger(SDL_FINGERDOWN, 8, 0, 1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // A fraction of 1 is the bottom edge, so y is 300 - 300 = 0.
    EXPECT_EQ(Input::mousePosition(), (Vec2{0, 0}));
}

TEST_F(SdlPlatformInputTest, TheRightButtonSpaceAndPAreTheDesktopsExtras) {
    Mouse(SDL_MOUSEMOTION, 50, 100);
    Input::BeginFrame();
    EXPECT_TRUE(Input::IsHovering()) << "a mouse moving unpressed hovers";
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsHovering()) << "only in the frame it moved";
    // Press and release both arrive before one BeginFrame, and the press must still be seen in
    // that frame.
    Mouse(SDL_MOUSEBUTTONDOWN, 60, 100, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 60, 100, 0, SDL_BUTTON_RIGHT);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown()) << "the right button is no press of the pointer";
    EXPECT_FALSE(Input::GetMouseButton());
    Mouse(SDL_MOUSEBUTTONDOWN, 60, 100);
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsHovering()) << "a press is not a hover";
    // The left button is still down from the press above, which makes this move a drag.
    Mouse(SDL_MOUSEMOTION, 70, 100);
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsHovering()) << "nor is a drag";
    Key(SDLK_SPACE);
    Key(SDLK_p);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_FALSE(Input::GetBackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(SdlPlatformInputTest, FocusAndMinimisingPutTheGameInTheBackground) {
    // Sends one window event through the real queue, so each call is exactly one poll;
    // backgroundChanged and needsRedraw speak of the latest poll only.
    auto window = [&](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        return platform->PollEvents();
    };
    EXPECT_FALSE(platform->inBackground());
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(platform->inBackground());
    EXPECT_TRUE(platform->backgroundChanged());
    EXPECT_FALSE(platform->minimized()) << "another window has the focus; this one shows";
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(platform->minimized());
    EXPECT_FALSE(platform->backgroundChanged()) << "it was in the background already";
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(platform->minimized());
    EXPECT_TRUE(platform->needsRedraw()) << "a restored window has lost its picture";
    // Restoring the window does not bring the focus back; the game leaves the background only with
    // the focus event that follows.
    EXPECT_TRUE(platform->inBackground());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(platform->inBackground());
    EXPECT_TRUE(platform->backgroundChanged());
    EXPECT_FALSE(platform->needsRedraw());
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(platform->needsRedraw());
    EXPECT_TRUE(platform->PollEvents());
    EXPECT_FALSE(platform->needsRedraw()) << "only for the poll that saw it";
}

TEST_F(SdlPlatformInputTest, AWideOutputIsAColumnAndItsSidesTakeNoPress) {
    SdlPlatform::Options o;
    o.headless = true;
    o.width = 600;
    o.height = 320;
    o.audio = false;
    platform = std::make_unique<SdlPlatform>(o);
    ASSERT_TRUE(platform->ok());
    // 320 * 9 / 16 = 180, and the column is centred: (600 - 180) / 2 = 210.
    EXPECT_EQ(Screen::width(), 180);  // 9:16 of the height
    EXPECT_EQ(Screen::outputWidth(), 600);
    EXPECT_EQ(Screen::columnX(), 210);
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 100);  // on the side art
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    Mouse(SDL_MOUSEBUTTONDOWN, 230, 100);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Positions count from the column's left edge: 230 - 210 = 20, and 320 - 100 = 220.
    EXPECT_EQ(Input::mousePosition(), (Vec2{20, 220}));
    // The column ends at 210 + 180 = 390, so x = 590 is outside. Dropping this release as a side
    // press is dropped would leave the button held.
    Mouse(SDL_MOUSEBUTTONUP, 590, 10);  // a press dragged off the column still ends
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(SdlPlatformInputTest, KeysBackAndQuit) {
    Key(SDLK_ESCAPE);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Key(SDLK_AC_BACK);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackKeyDown());

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
    EXPECT_TRUE(platform->PollEvents());
    EXPECT_TRUE(platform->WasKeyPressed(SDLK_F11));
    EXPECT_TRUE(platform->PollEvents());
    EXPECT_FALSE(platform->WasKeyPressed(SDLK_F11));  // only for the poll that saw it

    // Clears the key fields left in the union before the event is used again.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // PollEvents returns false once it has seen a quit, which is how a main loop learns to stop.
    EXPECT_FALSE(platform->PollEvents());
    EXPECT_TRUE(platform->quitRequested());
}

// Makes a sawtooth that repeats every 50 samples, rising in steps of 400 from -10000 to 9600, well
// inside int16_t. The count must not be negative, as the cast to size_t would turn it into a huge
// size; 0 gives a named clip without samples.
AudioClip Tone(int samples) {
    AudioClip clip;
    clip.name = "tone";
    clip.samples.resize(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
        clip.samples[static_cast<size_t>(i)] = static_cast<int16_t>((i % 50) * 400 - 10000);
    return clip;
}

TEST(SdlAudioBackend, PlaysOnADeviceAndKeepsVoicesApart) {
    // Has to be set before the backend is constructed, since SDL reads the driver's name when
    // audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioBackend audio;
    ASSERT_FALSE(audio.silent());
    // Long enough that the unlooped voices do not run out before IsPlaying is asked about them.
    AudioClip clip = Tone(22050 * 2);
    int a = audio.Play(clip, 0.5f, false);
    int b = audio.Play(clip, 1.0f, true);
    EXPECT_NE(a, 0);
    EXPECT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio.cachedClipCount(), 1);  // converted once
    EXPECT_TRUE(audio.IsPlaying(a));
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    // a's channel now plays c: the stale id of a leaves the new sound alone
    int c = audio.Play(clip, 1.0f, false);
    // The low byte of a voice id is its channel. Equal low bytes prove that c took over a's
    // channel, so only the higher bits can tell the stale id from the live one.
    ASSERT_EQ(c & 0xFF, a & 0xFF);
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(c));
    audio.SetVolume(b, 0.1f);
    audio.Stop(b);
    EXPECT_FALSE(audio.IsPlaying(b));
    AudioClip empty;
    // 0 is the id for nothing played, so no real voice may have it.
    EXPECT_EQ(audio.Play(empty, 1, false), 0);
    EXPECT_EQ(audio.Play(Tone(0), 1, false), 0);
}

TEST(SdlAudioBackend, WithoutADeviceItIsSilentNotBroken) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioBackend audio;
    EXPECT_TRUE(audio.silent());
    AudioClip clip = Tone(1000);
    int v = audio.Play(clip, 1, false);
    // The 0 from a silent backend goes on into IsPlaying, Stop and SetVolume, as a caller that
    // doesn't check it would do; each must accept it.
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.Stop(v);
    audio.SetVolume(v, 1);
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

// A window on SDL's dummy video driver: frames are only readable when copies are kept, and a
// resize reaches the engine's screen size.
TEST(SdlWindowedBackend, KeepsFrameCopiesOnRequestAndFollowsResizes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlPlatform::Options o;
    o.width = 120;
    o.height = 200;
    o.audio = false;
    SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok());
    SdlRenderBackend& r = *platform.render();
    EXPECT_FALSE(r.isOffscreen());
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 200);

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    r.BeginFrame({1, 0, 0, 1});
    r.EndFrame();
    EXPECT_FALSE(r.ReadPixels(px, w, h));
    // Must be on before the frame is drawn: the frame above was not kept, so a new one is drawn to
    // be read.
    r.SetKeepFrameCopies(true);
    r.BeginFrame({1, 0, 0, 1});
    r.EndFrame();
    ASSERT_TRUE(r.ReadPixels(px, w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 200);
    // The first two bytes are the red and green of the first pixel, 255 and 0 for the red clear
    // colour.
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);

    SDL_SetWindowSize(r.window(), 150, 250);
    // The event's own size fields stay zero, so the 150 must come from the window itself.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    platform.HandleEvent(e);
    EXPECT_EQ(Screen::width(), r.pixelWidth());
    EXPECT_EQ(Screen::height(), r.pixelHeight());
    EXPECT_EQ(r.pixelWidth(), 150);
    // A plain TEST has no TearDown, so the shared screen size is put back by hand.
    Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace lp

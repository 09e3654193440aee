#pragma once
// SDL2, opened with dlopen when a window, an offscreen picture or a sound first needs it. A
// headless run that draws nothing never does: SDL with its fifty libraries (X11, Wayland,
// PulseAudio, ...) was most of the dynamic linking of every start. Only its header is used at
// build time: the functions come from the loaded library, through Sdl().
#include <SDL.h>

// Every SDL function the platform calls, by its name without the prefix.
// clang-format off
#define LONGPO_SDL_FUNCTIONS(X) \
    X(BuildAudioCVT) X(CloseAudioDevice) X(ConvertAudio) X(CreateRGBSurfaceWithFormat)            \
    X(CreateRGBSurfaceWithFormatFrom) X(CreateRenderer) X(CreateSoftwareRenderer) X(CreateThread) \
    X(CreateTexture) X(CreateTextureFromSurface) X(CreateWindow) X(DestroyRenderer)               \
    X(DestroyTexture) X(DestroyWindow) X(FillRect) X(FreeSurface) X(GetDisplayUsableBounds)       \
    X(GetCurrentVideoDriver) X(GetError) X(GetNumVideoDisplays) X(GetRendererInfo)                \
    X(GetRendererOutputSize) X(GetWindowBordersSize) X(GetWindowDisplayIndex) X(GetWindowFlags)   \
    X(GetWindowPosition) X(GetWindowSize) X(InitSubSystem) X(LockAudioDevice) X(LockSurface)      \
    X(MapRGBA) X(OpenAudioDevice) X(PauseAudioDevice) X(PollEvent) X(PushEvent) X(QuitSubSystem)  \
    X(RWFromConstMem) X(RenderClear) X(RenderCopyF) X(RenderFlush) X(RenderGeometry)              \
    X(RenderPresent) X(RenderReadPixels) X(RenderSetViewport) X(SetHint)                          \
    X(SetRenderDrawBlendMode) X(SetRenderDrawColor) X(SetSurfaceBlendMode) X(SetTextureAlphaMod)  \
    X(SetTextureBlendMode) X(SetTextureScaleMode) X(SetWindowFullscreen) X(SetWindowIcon)         \
    X(SetWindowMinimumSize) X(SetWindowPosition) X(SetWindowSize) X(UnlockAudioDevice)            \
    X(UnlockSurface) X(UpdateTexture) X(UpperBlit) X(WaitEventTimeout) X(WaitThread) X(WasInit)
// clang-format on

namespace lp {

class SdlLibrary {
public:
    /// The library, loaded on the first call; null (logged once) when it cannot be loaded,
    /// and every later call answers the same.
    static const SdlLibrary* Get();

#define LONGPO_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    LONGPO_SDL_FUNCTIONS(LONGPO_SDL_POINTER)
#undef LONGPO_SDL_POINTER

private:
    SdlLibrary() = default;
    /// Opens the library and finds every function; false if anything is missing.
    bool Load();
};

/// The loaded library, for code that runs only once a backend made sure it is there (every
/// backend asks Get() before it touches SDL).
const SdlLibrary& Sdl();

}  // namespace lp

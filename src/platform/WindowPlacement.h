#pragma once
// Where the game's window goes and how big it is. The first window is a 9:16 portrait as tall
// as the usable part of the screen allows (panels and the window's own frame left out), so a
// 1366 × 768 laptop shows the title bar and the whole HUD. After that the window comes back
// where the player left it, as long as that place is still on a screen; a remembered window
// that would now be off every screen, or larger than it, is fitted again.
#include <filesystem>
#include <optional>
#include <vector>

namespace lp {

/// A window: x, y where its frame's top-left corner goes (as a window manager places it),
/// w, h the size of its inside.
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowState {
    WindowRect rect;
    bool fullscreen = false;
};

class WindowPlacement {
public:
    /// The smallest window the game lets itself be made: its panels still read.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;
    /// Room kept for a window frame whose size is not known yet (title bar and edge).
    static constexpr int kFrameAllowance = 40;

    /// The first window in a usable area: 9:16, as large as fits with `frame` pixels of
    /// title bar and edges, centred.
    static WindowRect FirstWindow(const WindowRect& usable, int frame = kFrameAllowance);
    /// A remembered window placed back: kept when its title bar lies on one of the usable
    /// areas and it fits there, else nothing.
    static std::optional<WindowRect> Restore(const WindowRect& saved,
                                             const std::vector<WindowRect>& usableAreas);

    /// The remembered state in `file`, if it can be read.
    static std::optional<WindowState> Load(const std::filesystem::path& file);
    static bool Save(const std::filesystem::path& file, const WindowState& state);
};

}  // namespace lp

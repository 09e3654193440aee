#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/Json.h"
#include "core/Log.h"

namespace lp {

namespace {
/// A window is found again when this much of its top edge lies on a screen.
constexpr int kGrabbable = 100;
constexpr int kTitleBar = 30;

bool Overlaps(const WindowRect& a, const WindowRect& b, int minW, int minH) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w >= minW && h >= minH;
}
}  // namespace

WindowRect WindowPlacement::FirstWindow(const WindowRect& usable, int frame) {
    int h = std::max(1, usable.h - std::max(0, frame));
    int w = std::max(1, h * 9 / 16);
    if (w > usable.w) {  // a screen narrower than a 9:16 of its height
        w = std::max(1, usable.w);
        h = std::max(1, w * 16 / 9);
    }
    return {usable.x + (usable.w - w) / 2,
            usable.y + std::max(0, (usable.h - std::max(0, frame) - h) / 2), w, h};
}

std::optional<WindowRect> WindowPlacement::Restore(const WindowRect& saved,
                                                   const std::vector<WindowRect>& usableAreas) {
    if (saved.w <= 0 || saved.h <= 0) return std::nullopt;
    const WindowRect titleBar{saved.x, saved.y, saved.w, kTitleBar};
    for (const WindowRect& area : usableAreas)
        if (Overlaps(titleBar, area, std::min(kGrabbable, saved.w), 1) && saved.w <= area.w &&
            saved.h <= area.h)
            return saved;
    return std::nullopt;
}

std::optional<WindowState> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        const Json j = Json::parse(in);
        WindowState s;
        s.rect = {j.at("x").get<int>(), j.at("y").get<int>(), j.at("w").get<int>(),
                  j.at("h").get<int>()};
        s.fullscreen = j.value("fullscreen", false);
        return s;
    } catch (const std::exception&) {
        Log::Warning("窗口位置文件无法读取，使用默认窗口: " + file.string());
        return std::nullopt;
    }
}

bool WindowPlacement::Save(const std::filesystem::path& file, const WindowState& state) {
    // four numbers and a flag: printed directly, which keeps the json writer out of the binary
    char text[160];
    std::snprintf(text, sizeof text, "{\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"fullscreen\":%s}\n",
                  state.rect.x, state.rect.y, state.rect.w, state.rect.h,
                  state.fullscreen ? "true" : "false");
    // Written beside and renamed over: a crash mid-write never leaves half a file.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace lp

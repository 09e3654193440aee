// The game's window on an X display as a desktop player meets it (Xvfb, 1366 x 768): a 9:16
// window that fits the screen, the game's title and icon (_NET_WM_ICON) and a minimum size in
// its hints, and the size and place it was left at on the next start; and the window draws
// the picture the offscreen renderer draws.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <algorithm>
#include <cstdint>
#include <vector>
#include <sstream>
#include <string>

#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null && command -v xprop >/dev/null") != 0)
            GTEST_SKIP() << "needs Xvfb and xprop (scripts/install-deps.sh)";
    }
    /// The start of a command line that runs what follows on a fresh display of this size.
    static std::string OwnDisplay(const std::string& size) {
        return std::string(LONGPO_SOURCE_DIR) + "/tests/helpers/own-display.sh " + size + " ";
    }
    /// Starts the game in a fresh 1366 x 768 display, runs `probe` (a shell snippet that
    /// sees $win, the game's window) once it shows with its icon (up to 30 s and 10 s), and
    /// returns what the probe printed.
    std::string Probe(const std::string& probe) {
        const std::string script = (dir.path() / "probe.sh").string();
        std::ofstream(script)
            << "export SDL_AUDIODRIVER=dummy\nlog=" << (dir.path() / "game.log").string() << "\n"
            << LONGPO_BINARY << " --data-dir " << (dir.path() / "data").string()
            << " 2>$log >/dev/null &\npid=$!\n"
            << "for i in $(seq 300); do\n"
            << "  win=$(xwininfo -root -tree | awk '/Longpo/ {print $1; exit}')\n"
            << "  [ -n \"$win\" ] && break; sleep 0.1\ndone\n"
            // without a window, what the game said is the best clue
            << "[ -z \"$win\" ] && { echo 'no window; the game said:'; cat $log; }\n"
            // a loaded machine (a sanitizer build beside other tests) may
            // take seconds to dress the window after it shows
            << "for i in $(seq 100); do\n"
            << "  xprop -id $win _NET_WM_ICON 2>/dev/null | grep -q Icon && break\n"
            << "  sleep 0.1\ndone\nsleep 0.5\n"
            << probe << "\nkill $pid || { echo 'the game had ended; it said:'; cat $log; }\n"
            << "wait $pid\n";
        const std::string out = (dir.path() / "out.txt").string();
        const std::string cmd = OwnDisplay("1366x768") + "sh " + script + " > " + out + " 2>&1";
        std::system(cmd.c_str());
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static int Field(const std::string& text, const std::string& label) {
        std::smatch m;
        if (!std::regex_search(text, m, std::regex(label + R"(:?\s+(-?\d+))"))) return -1;
        return std::stoi(m[1]);
    }

    ScratchDirectory dir;
};

TEST_F(WindowTest, TheWindowFitsTheScreenCarriesTitleAndIconAndComesBackAsLeft) {
    const std::string first = Probe(
        "xprop -id $win _NET_WM_NAME WM_CLASS WM_NORMAL_HINTS; xprop -id $win _NET_WM_ICON | "
        "head -2; xwininfo -id $win");
    EXPECT_NE(first.find("\"珑珀 Longpo\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"longpo\""), std::string::npos) << "the .desktop entry's window class";
    EXPECT_NE(first.find("Icon (64 x 64)"), std::string::npos) << first;
    EXPECT_NE(first.find("minimum size: 360 by 640"), std::string::npos) << first;
    const int w = Field(first, "Width"), h = Field(first, "Height");
    const int y = Field(first, "Absolute upper-left Y");
    EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01) << first;
    EXPECT_GE(h, 700) << "as tall as the screen allows";
    EXPECT_LE(y + h, 768) << "nothing below the screen's edge";
    EXPECT_GE(y, 0);

    // What the player left is what the next start shows.
    std::ofstream(dir.path() / "data" / "window.json")
        << R"({"x":100,"y":30,"w":450,"h":700,"fullscreen":false})";
    const std::string second = Probe("xwininfo -id $win");
    EXPECT_EQ(Field(second, "Width"), 450) << second;
    EXPECT_EQ(Field(second, "Height"), 700);
    EXPECT_EQ(Field(second, "Absolute upper-left X"), 100);
    EXPECT_EQ(Field(second, "Absolute upper-left Y"), 30);
    // ... and is written back when the game closes.
    std::ifstream saved(dir.path() / "data" / "window.json");
    std::stringstream ss;
    ss << saved.rdbuf();
    EXPECT_NE(ss.str().find("\"w\":450"), std::string::npos) << ss.str();
}

/// The RGBA pixels of a PNG file (empty if it cannot be read), and its width.
std::vector<uint8_t> ReadPng(const std::string& path, int& width) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::vector<uint8_t> rgba;
    width = s->w;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        rgba.insert(rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return rgba;
}

// The GL renderer draws untextured shapes (the dialog's dim backdrop over the sky) with a
// white texel: the window's frame must still match the software renderer's, a pixel here and
// there at an edge aside.
TEST_F(WindowTest, TheWindowDrawsTheFirstFrameAsTheOffscreenRendererDoes) {
    const std::string steps =
        "printf '%s\\n' '{\"cmd\":\"step\",\"frames\":2}' "
        "'{\"cmd\":\"screenshot\",\"file\":\"" +
        (dir.path() / "SHOT.png").string() + "\"}' '{\"cmd\":\"quit\"}' | SDL_AUDIODRIVER=dummy " +
        LONGPO_BINARY + " --automation --size 540x960 ";
    auto run = [&](const std::string& shot, const std::string& how) {
        std::string cmd = steps + how + " >/dev/null 2>&1";
        cmd.replace(cmd.find("SHOT"), 4, shot);
        std::ofstream(dir.path() / "shot.sh") << cmd << "\n";
        return std::system(
            (OwnDisplay("1024x1024") + "sh " + (dir.path() / "shot.sh").string()).c_str());
    };
    // the exit codes are not the point (a sanitizer build reports the display libraries'
    // leaks at exit): the two pictures are
    run("window", "--data-dir " + (dir.path() / "w").string());
    run("offscreen", "--headless");
    int ww = 0, ow = 0;
    const auto window = ReadPng((dir.path() / "window.png").string(), ww);
    const auto offscreen = ReadPng((dir.path() / "offscreen.png").string(), ow);
    ASSERT_EQ(window.size(), 540u * 960u * 4u);
    ASSERT_EQ(offscreen.size(), window.size());
    int samples = 0, close = 0;
    for (size_t i = 0; i < window.size(); i += 4 * 53) {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(window[i + c] - offscreen[i + c]));
        ++samples;
        close += worst <= 8;
    }
    EXPECT_GT(close, samples * 95 / 100) << close << " of " << samples << " pixels alike";
    const size_t sky = (10 * 540 + 10) * 4;  // under the backdrop
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(window[sky + c], offscreen[sky + c], 4) << "channel " << c;
}

}  // namespace
}  // namespace lp

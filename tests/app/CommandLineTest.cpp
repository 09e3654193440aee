// The longpo binary end to end: flags, the first start's boot scene and its way to the lobby,
// the demo scene through the automation protocol, bad lines included.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Json.h"
#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

struct RunResult {
    int code;
    std::string out;
};

// Runs the real binary through the shell, with input and output in files. Each test has its own
// scratch directory, and all calls of Run within one test share its data folder, so a second call
// acts as a restart with the same save.
class CommandLineTest : public ::testing::Test {
protected:
    ScratchDirectory dir;

    /// Runs longpo with `args`, feeding `input` on stdin; stderr is dropped.
    RunResult Run(const std::string& args, const std::string& input = "") {
        std::string in = (dir.path() / "in.txt").string();
        std::string out = (dir.path() / "out.txt").string();
        // The temporary stream closes at the end of this statement, so the whole input is on disk
        // before the shell opens it.
        std::ofstream(in) << input;
        // The dummy audio driver lets the runs work on a machine without sound. The test's own
        // flags come after --data-dir.
        std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + LONGPO_BINARY + " --data-dir " +
                          (dir.path() / "data").string() + " " + args + " < " + in + " > " + out +
                          " 2>/dev/null";
        int status = std::system(cmd.c_str());
        std::ifstream f(out);
        std::stringstream ss;
        ss << f.rdbuf();
        // system returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), ss.str()};
    }

    // Reads one JSON answer a line in order, so an answer's index follows the order of the
    // commands sent.
    static std::vector<Json> Answers(const std::string& out) {
        std::vector<Json> answers;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) answers.push_back(Json::parse(line));
        return answers;
    }
};

TEST_F(CommandLineTest, BadFlagsAndValuesExitWithCodeTwo) {
    // Covers an unknown flag, malformed and out-of-range values, and a flag without its value. Run
    // already passes a valid --data-dir, so the bare one here is a second, incomplete one.
    for (const char* args :
         {"--bogus", "--size 12", "--size 540x", "--frames -3", "--seed x", "--level 76",
          "--mode story", "--data-dir", "--report r.json", "--mix m.wav"}) {
        EXPECT_EQ(Run(args).code, 2) << args;
    }
    EXPECT_EQ(Run("--help").code, 0);
}

TEST_F(CommandLineTest, TheFirstStartShowsTheAgreementOverTheSplash) {
    std::string png = (dir.path() / "boot.png").string();
    ASSERT_EQ(Run("--headless --frames 30 --size 540x960 --screenshot " + png).code, 0);
    SDL_Surface* raw = IMG_Load(png.c_str());
    // Stops here if the picture cannot be loaded, as the lines below read through the pointer.
    ASSERT_NE(raw, nullptr);
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha, whatever format the
    // file was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    auto at = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width times 4.
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // The dialog's cream board, its green "同意" and grey "不同意", over the dimmed sky.
    auto board = at(60, 560);
    // The three parts add up to 765 at most, so more than 650 means a light colour. The checks
    // here compare ranges rather than exact colours, which leaves room for small changes in shade.
    EXPECT_GT(board[0] + board[1] + board[2], 650);
    auto agree = at(300, 660);
    EXPECT_GT(agree[1], agree[0] + 50);
    auto refused = at(100, 660);
    // Red and blue close together mean a grey, and the next check rules out a nearly black one.
    EXPECT_LT(std::abs(refused[0] - refused[2]), 30);
    EXPECT_GT(refused[0], 90);
    auto sky = at(10, 10);
    EXPECT_GT(sky[2], sky[0]);
    SDL_FreeSurface(s);
}

TEST_F(CommandLineTest, WithoutFlagsTheBootSceneLeadsToTheLobby) {
    // The boot scene is looked up 90 frames after the click and again 15 frames later, so the
    // change to the lobby has to fall between the two. A change to the length of the loading bar
    // needs new numbers here.
    std::string input =
        "{\"cmd\":\"step\"}\n"
        "{\"cmd\":\"find\",\"path\":\"BootUICanvas/UserAgreementPanel\"}\n"
        "{\"cmd\":\"click\",\"path\":\"BootUICanvas/UserAgreementPanel/Board/Agree\"}\n"
        "{\"cmd\":\"step\",\"frames\":90}\n"
        "{\"cmd\":\"find\",\"path\":\"BootUICanvas\"}\n"
        "{\"cmd\":\"step\",\"frames\":15}\n"
        "{\"cmd\":\"find\",\"path\":\"BootUICanvas\"}\n"
        "{\"cmd\":\"store.get\",\"key\":\"FirstInstallationQNOrboGame\",\"type\":\"int\"}\n";
    auto a = Answers(Run("--headless --automation", input).out);
    // The count is asserted first because the lines below index into the answers.
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[1]["active"], true) << "the agreement on the first start";
    EXPECT_TRUE(a[2]["ok"]) << a[2].dump();
    EXPECT_EQ(a[4]["found"], true) << "the bar is still filling";
    EXPECT_EQ(a[6]["found"], false) << "the lobby replaced the boot scene";
    EXPECT_EQ(a[7]["value"], 1);
    // The next start goes to the lobby without asking.
    a = Answers(Run("--headless --automation",
                    "{\"cmd\":\"step\"}\n"
                    "{\"cmd\":\"find\",\"path\":\"BootUICanvas/UserAgreementPanel\"}\n"
                    "{\"cmd\":\"step\",\"frames\":105}\n"
                    "{\"cmd\":\"find\",\"path\":\"BootUICanvas\"}\n")
                    .out);
    // This run uses the same data folder, so it finds the stored consent. Its 105 frames equal the
    // 90 and 15 of the first run.
    ASSERT_EQ(a.size(), 4u);
    // The panel is still found by its path, but it is inactive.
    EXPECT_EQ(a[1]["active"], false);
    EXPECT_EQ(a[3]["found"], false);
}

TEST_F(CommandLineTest, AutomationAnswersEveryLineAndSurvivesBadOnes) {
    // Mixes good commands with a line that is not JSON, an unknown command and a pointer without a
    // position; each must get an answer, and the run must go on. The step after quit must get
    // none.
    std::string input =
        "{\"cmd\":\"scene\",\"name\":\"Scenes/Demo\"}\n"
        "{\"cmd\":\"step\",\"frames\":5}\n"
        "this is not json\n"
        "{\"cmd\":\"nope\"}\n"
        "{\"cmd\":\"store.set\",\"key\":\"Gold\",\"value\":250}\n"
        "{\"cmd\":\"store.get\",\"key\":\"Gold\",\"type\":\"int\"}\n"
        "{\"cmd\":\"store.has\",\"key\":\"Missing\"}\n"
        "{\"cmd\":\"find\",\"path\":\"Canvas/Demo/Label\"}\n"
        "{\"cmd\":\"click\",\"path\":\"Canvas/Demo/Button\"}\n"
        "{\"cmd\":\"find\",\"path\":\"Canvas/Demo/Label\"}\n"
        "{\"cmd\":\"clock.set\",\"utc\":1797982200,\"offset\":28800}\n"
        "{\"cmd\":\"pointer\",\"action\":\"down\"}\n"
        "{\"cmd\":\"quit\"}\n"
        "{\"cmd\":\"step\"}\n";
    RunResult r = Run("--headless --automation", input);
    ASSERT_EQ(r.code, 0);
    auto a = Answers(r.out);
    // Fourteen lines go in and thirteen answers come out, the one to quit included.
    ASSERT_EQ(a.size(), 13u) << "nothing after quit is read";
    // With the first answer gone, a[0] belongs to the step, a[1] to the line that is not JSON, and
    // so on.
    a.erase(a.begin());  // the demo scene
    EXPECT_TRUE(a[0]["ok"]);
    EXPECT_FALSE(a[1]["ok"]);
    EXPECT_FALSE(a[2]["ok"]);
    EXPECT_EQ(a[4]["value"], 250);
    EXPECT_EQ(a[5]["has"], false);
    EXPECT_EQ(a[6]["text"], "珑珀 · 引擎演示");
    EXPECT_TRUE(a[7]["ok"]) << a[7].dump();
    // The label reads one press, which shows that the click reached the button's handler and not
    // just that it was accepted.
    EXPECT_EQ(a[8]["text"], "按下了 1 次");
    // The time set is 23:30 UTC on 22 December 2026; the offset of 28800 seconds, 8 hours, makes
    // it 07:30 on the 23rd. An answer that ignored the offset would show the day before.
    EXPECT_EQ(a[9]["today"], "2026/12/23");
    EXPECT_FALSE(a[10]["ok"]) << "a pointer needs a place";
}

TEST_F(CommandLineTest, LevelsStartAndPreviewStraightFromTheCommandLine) {
    for (const char* args : {"--preview-level 66", "--level 1 --frames 120",
                             "--mode everyday --frames 60", "--mode endless --frames 60"}) {
        std::string png = (dir.path() / "shot.png").string();
        // The runs share one file name, so the old picture is removed first; otherwise a run that
        // saved nothing would pass on the last one's picture.
        std::filesystem::remove(png);
        EXPECT_EQ(Run(std::string("--headless ") + args + " --screenshot " + png).code, 0) << args;
        // A missing picture counts as 0 bytes and fails the check, where file_size alone would
        // throw.
        EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0u, 10000u)
            << args;
    }
}

TEST_F(CommandLineTest, SavedDataSurvivesARestart) {
    // Two separate processes share the data folder, so the value can only come back from what the
    // first one saved.
    Run("--headless --automation",
        "{\"cmd\":\"store.set\",\"key\":\"Diamond\",\"value\":\"42\"}\n");
    RunResult r = Run("--headless --automation", "{\"cmd\":\"store.get\",\"key\":\"Diamond\"}\n");
    auto a = Answers(r.out);
    ASSERT_EQ(a.size(), 1u);
    // The value was set as a string and is read without a type, so it comes back as text, not as a
    // number.
    EXPECT_EQ(a[0]["value"], "42");
}

// The README's examples run without --data-dir: a headless or autoplayed run must leave the
// player's save (and the rest of the data folder) alone.
TEST_F(CommandLineTest, HeadlessAndAutoplayRunsWithoutADataDirNeverTouchThePlayersSave) {
    // Run is not used here because it always passes --data-dir. HOME and XDG_DATA_HOME point to
    // empty folders instead, so a stray write shows up as a file in them.
    const std::filesystem::path home = dir.path() / "home";
    const std::filesystem::path xdg = dir.path() / "xdg";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(xdg);
    const std::string env =
        "SDL_AUDIODRIVER=dummy HOME=" + home.string() + " XDG_DATA_HOME=" + xdg.string() + " ";
    // The report lies outside both watched folders, so writing it does not break the emptiness
    // checks.
    const std::string report = (dir.path() / "r.json").string();
    for (const std::string& args :
         {std::string("--headless --level 1 --autoplay --seed 3 --report ") + report,
          std::string("--headless --level 2 --frames 120"),
          std::string("--headless --automation < /dev/null")}) {
        const std::string cmd = env + LONGPO_BINARY + " " + args + " > /dev/null 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0) << args;
        EXPECT_TRUE(std::filesystem::is_empty(xdg)) << args << " wrote into the data folder";
        EXPECT_TRUE(std::filesystem::is_empty(home)) << args << " wrote into the home folder";
    }
    std::ifstream in(report);
    Json r = Json::parse(in);
    EXPECT_TRUE(r["finished"]) << "the autoplayed level still plays to its end in memory";
}

// A display named but not answering (a server gone, a session ended): SDL would fall back to a
// driver that shows nothing, and the game would play on unseen. It ends with the reason.
TEST_F(CommandLineTest, ADisplayThatDoesNotAnswerEndsTheStartInsteadOfPlayingUnseen) {
    const std::string err = (dir.path() / "err.txt").string();
    // Removing the Wayland and driver variables makes the X display named here the one SDL tries.
    // timeout ends a game that keeps running after 120 seconds, so the test cannot hang. The error
    // output is kept, unlike in Run, because the reason is checked below.
    const std::string cmd =
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:64999 "
        "SDL_AUDIODRIVER=dummy timeout 120 " +
        std::string(LONGPO_BINARY) + " --data-dir " + (dir.path() / "data").string() +
        " > /dev/null 2> " + err;
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1) << "124 is a game that played on";
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("could not open a window"), std::string::npos) << ss.str();
}

}  // namespace
}  // namespace lp

#include "app/GameApp.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "core/AppServices.h"
#include "core/AudioBackend.h"
#include "core/AutomationDriver.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/MemoryKeyValueStore.h"
#include "core/SnapshotKeyValueStore.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Platform.h"
#include "core/RenderPipeline.h"
#include "core/RepeatFrameFilter.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/WebClient.h"
#include "game/AutoPlayer.h"
#include "game/GameOutcome.h"
#include "platform/CurlWebClient.h"
#include "platform/DataDirectory.h"
#include "platform/DesktopAppServices.h"
#include "platform/QuitSignal.h"
#include "platform/SdlAudioBackend.h"
#include "platform/WavFile.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/TtfLibrary.h"
#include "scenes/BootScene.h"
#include "scenes/FreshWorld.h"
#include "scenes/art/AppIconArt.h"
#include "scenes/art/SideArt.h"
#include "scenes/art/ColourMarkArt.h"
#include "scenes/GameLaunch.h"
#include "scenes/LevelPreview.h"
#include "scenes/LoadingWarmUp.h"
#include "scenes/LobbyScene.h"
#include "scenes/NoticeToast.h"
#include "services/AnalyticsSdk.h"
#include "services/ExceptionHandler.h"
#include "services/MacGetParam.h"

namespace lp {

namespace {
constexpr float kHeadlessDt = 1.0f / 60.0f;
/// After an autoplayed run has ended, a window stays open this long on its result panel.
constexpr double kAutoplayLinger = 3.0;
/// Headless autoplay gives up after this many frames even if the autoplayer never ends.
constexpr long kAutoplayFrameLimit = 60L * 60 * 40;
/// Pixels of the window icon's side.
constexpr int kIconSize = 64;
/// A minimised window sleeps on its events at most this long: an event wakes it at once, and
/// so does a quit signal (the platform turns it into an event).
constexpr double kMinimisedWaitSeconds = 30.0;

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x && *x) || (w && *w) || (driver && *driver);
}

/// The next line of the automation input. Waits in short polls so that a quit signal ends the
/// wait even when it arrives just before it; false at the end of the input or on a signal.
bool ReadCommandLine(std::string& line) {
    static std::string pending;
    for (;;) {
        if (size_t nl = pending.find('\n'); nl != std::string::npos) {
            line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            return true;
        }
        if (QuitSignal::Received()) return false;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 50) <= 0) continue;
        char chunk[4096];
        ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            line = std::exchange(pending, {});
            return !line.empty();
        }
        pending.append(chunk, static_cast<size_t>(got));
    }
}

// LONGPO_RESOURCES if set; else the resources installed beside the binary
// (<prefix>/games/longpo → <prefix>/share/games/longpo/resources); else the source tree's.
void PickResourceRoot() {
    if (const char* env = std::getenv("LONGPO_RESOURCES"); env && *env) {
        Resources::SetRoot(env);
        return;
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const std::filesystem::path installed =
        exe.parent_path().parent_path() / "share" / "games" / "longpo" / "resources";
    if (std::filesystem::is_directory(installed / "GameData", ec))
        Resources::SetRoot(installed.string());
}
}  // namespace

GameApp::GameApp(LaunchOptions options, PlatformMaker makePlatform)
    : options_(std::move(options)), makePlatform_(std::move(makePlatform)) {}

GameApp::~GameApp() {
    driver_.reset();
    world_.reset();
    engine_ = nullptr;
    platform_.reset();
}

void GameApp::ChooseDataDir() {
    if (replayLog_ || !options_.UsesPlayerSave()) return;
    dataDir_ = options_.dataDir.empty() ? DataDirectory::DefaultDataDir()
                                        : std::filesystem::path(options_.dataDir);
    DataDirectory::Ensure(dataDir_);
}

void GameApp::InstallServices() {
    if (replayLog_) {
        // A replay starts from the saved values the recorded run found, and keeps its own
        // writes in memory: the player's save is never touched.
        auto store = std::make_unique<MemoryKeyValueStore>();
        for (const auto& [key, value] : replayLog_->store) {
            if (std::holds_alternative<int>(value)) store->SetInt(key, std::get<int>(value));
            if (std::holds_alternative<std::string>(value))
                store->SetString(key, std::get<std::string>(value));
        }
        KeyValueStore::Install(std::move(store));
        AnalyticsSdk::SetEventLogPath("");
    } else {
        std::unique_ptr<KeyValueStore> store;
        if (!dataDir_.empty()) {
            store = std::make_unique<SqliteKeyValueStore>(DataDirectory::StoreFile(dataDir_));
            AnalyticsSdk::SetEventLogPath((dataDir_ / "analytics.jsonl").string());
            // Errors are kept beside the save, for the player's reports.
            std::error_code ec;
            std::filesystem::create_directories(dataDir_ / "ErrorLog", ec);
            ExceptionHandler::logDirectory = ec ? "" : (dataDir_ / "ErrorLog").string();
        } else {
            // A test or a demo run: what it wins or spends must not reach the player's save.
            store = std::make_unique<MemoryKeyValueStore>();
            AnalyticsSdk::SetEventLogPath("");
        }
        if (!options_.record.empty()) {
            auto snapshot = std::make_unique<SnapshotKeyValueStore>(std::move(store));
            recordStore_ = snapshot.get();
            store = std::move(snapshot);
        }
        KeyValueStore::Install(std::move(store));
    }
    auto web = std::make_unique<CurlWebClient>();
    if (!options_.paramCa.empty()) web->SetCaFile(options_.paramCa);
    WebClient::Install(std::move(web));
    // A replay plays offline: the parameters of the recorded run are not fetched again.
    MacGetParam::serverOverride = replayLog_ ? "" : options_.paramServer;
    AppServices::Install(std::make_unique<DesktopAppServices>());
}

std::future<void> GameApp::StartAside() {
    // Headless there is no window to wait for: all of it in turn, and no picture painted.
    if (options_.headless) {
        InstallServices();
        return {};
    }
    // A player's window opens on the boot scene: its first frame's pictures and the font
    // library are made here too, so that the frame after the window opens only uploads them.
    const bool bootScene =
        options_.previewLevel <= 0 && options_.level <= 0 && options_.mode.empty() && !replayLog_;
    auto aside = [this, bootScene] {
        InstallServices();
        TtfLibrary::Get();
        if (bootScene) LoadingWarmUp::BootFirstFrame();
    };
    try {
        return std::async(std::launch::async, aside);
    } catch (const std::system_error&) {
        aside();  // no thread to spare: the same work, in turn
        return {};
    }
}

bool GameApp::OpenPlatform() {
    WindowSetup window;
    if (!options_.headless) {
        // A player's window fits the screen the first time and comes back as it was left; a
        // window of a given size (tests, screenshots) is just that.
        if (!options_.sizeGiven && !options_.automation && !dataDir_.empty())
            window.stateFile = (dataDir_ / "window.json").string();
        const TexturePtr icon = AppIconArt::Make(kIconSize);
        window.iconRgba = icon->pixels();
        window.iconSize = kIconSize;
    }
    platform_ = makePlatform_ ? makePlatform_(options_, window) : nullptr;
    if (!platform_ || !platform_->ok()) {
        std::fprintf(stderr, "longpo: could not open %s\n",
                     options_.headless ? "the offscreen renderer" : "a window");
        return false;
    }
    return true;
}

bool GameApp::StartFirstScene() {
    if (options_.colourMarks) ColourMarkArt::ForceOn();
    NoticeToast::Install();  // before any scene: the store may have news from its opening
    if (options_.previewLevel > 0) {
        if (!PreviewLevel(options_.previewLevel)) return false;
        engine_->Tick(0);
        return true;
    }
    if (options_.level > 0 || !options_.mode.empty()) {
        std::string mode = options_.mode.empty() ? "level" : options_.mode;
        if (!LaunchGame(mode, options_.level)) return false;
        LoadingWarmUp::LevelOpening();  // what the boot scene's loading would have made
        engine_->Tick(0);               // the launch takes effect at the end of a frame
        if (options_.autoplay) AutoPlayer::Attach(&autoplay_);
        return true;
    }
    engine_->scenes().LoadSceneNow(kBootSceneName);
    return true;
}

bool GameApp::Screenshot(const std::string& path) {
    return platform_ && platform_->SaveScreenshot(path);
}

bool GameApp::Frame(float dt) {
    if (QuitSignal::Received() || !platform_->PollEvents()) return false;
    if (platform_->needsRedraw() && filter_) filter_->ForceNextFrame();
    // A watched autoplay or a driven window plays on in the background; a player's game
    // pauses as a phone's does when it is put away.
    if (platform_->backgroundChanged() && !options_.autoplay && !options_.automation)
        engine_->ApplicationPause(platform_->inBackground());
    if (SleepsMinimised()) {
        idle_ = true;  // nobody sees it: no tick, no drawing, until the window is back
        return true;
    }
    const double start = platform_->RealSeconds();
    engine_->Tick(dt);
    ++frames_;
    idle_ = filter_ && !filter_->lastFramePresented();
    if (options_.stats) {
        if (idle_) stats_.AddIdle();
        stats_.Add(dt, platform_->RealSeconds() - start);
    }
    if (AppServices::Ins().quitRequested()) return false;
    return options_.frames < 0 || frames_ < options_.frames;
}

bool GameApp::SleepsMinimised() const {
    // A run counted in frames (a script, a test) or driven by automation always moves on.
    return platform_->minimized() && !options_.automation && options_.frames < 0;
}

int GameApp::RunWindowed() {
    double last = platform_->RealSeconds();
    double over = -1;
    for (;;) {
        double now = platform_->RealSeconds();
        float dt = static_cast<float>(now - last);
        last = now;
        if (!Frame(dt)) break;
        if (options_.autoplay && AutoplayOver()) {
            if (over < 0) over = now;
            if (now - over > kAutoplayLinger) break;
        }
        if (SleepsMinimised()) {
            // Minimised: sleep until something happens (a quit signal comes as an event).
            // The first frame back counts from here, not from the minimising.
            platform_->WaitForEvent(kMinimisedWaitSeconds);
            last = platform_->RealSeconds();
            continue;
        }
        int fps = AppServices::Ins().targetFrameRate();
        if (fps > 0) {
            // Waiting on the event queue rather than sleeping: a key or a click ends the wait.
            double spare = 1.0 / fps - (platform_->RealSeconds() - now);
            if (spare > 0.0005) platform_->WaitForEvent(spare);
        }
    }
    return 0;
}

int GameApp::RunHeadless() {
    // No frame limit headless means one frame: there is nobody to watch it. An autoplayed
    // run goes on until it ends.
    long limit = options_.frames >= 0 ? options_.frames
                 : options_.autoplay  ? kAutoplayFrameLimit
                                      : 1;
    while (frames_ < limit && !(options_.autoplay && AutoplayOver()) && !QuitSignal::Received()) {
        const double start = platform_->RealSeconds();
        engine_->Tick(kHeadlessDt);
        ++frames_;
        if (options_.stats) {
            const double work = platform_->RealSeconds() - start;
            stats_.Add(work, work);  // headless frames follow each other at once
        }
        MixFrame(kHeadlessDt);
        if (AppServices::Ins().quitRequested()) break;
    }
    return 0;
}

void GameApp::MixFrame(float dt) {
    if (!mixer_) return;
    // whole device frames, carrying the fraction over: the recording keeps step with game time
    const double rate = mixer_->sampleRate();
    const double before = mixedSeconds_;
    mixedSeconds_ += dt;
    const auto frames =
        static_cast<size_t>(std::llround(mixedSeconds_ * rate) - std::llround(before * rate));
    mixer_->Render(frames, mixed_);
}

int GameApp::RunAutomation() {
    driver_ = std::make_unique<AutomationDriver>();
    driver_->screenshot = [this](const std::string& p) { return Screenshot(p); };
    driver_->stepFrame = [this](float dt) {
        if (QuitSignal::Received()) {
            driver_->quitRequested = true;  // the command in hand stops at this frame
        } else if (options_.headless) {
            engine_->Tick(dt);
            ++frames_;
        } else {
            Frame(dt);
        }
    };
    if (options_.headless) {
        std::string line;
        while (!driver_->quitRequested && ReadCommandLine(line)) {
            if (line.empty()) continue;
            std::cout << driver_->HandleLine(line) << std::endl;
        }
        return 0;
    }
    // In a window the game keeps running while commands arrive on a reader thread.
    std::mutex m;
    std::deque<std::string> lines;
    bool eof = false;
    std::thread reader([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::lock_guard lock(m);
            lines.push_back(line);
        }
        std::lock_guard lock(m);
        eof = true;
    });
    reader.detach();
    double last = platform_->RealSeconds();
    while (!driver_->quitRequested) {
        std::string line;
        {
            std::lock_guard lock(m);
            if (!lines.empty()) {
                line = std::move(lines.front());
                lines.pop_front();
            } else if (eof) {
                break;
            }
        }
        if (!line.empty()) {
            std::cout << driver_->HandleLine(line) << std::endl;
            last = platform_->RealSeconds();
            continue;
        }
        double now = platform_->RealSeconds();
        if (!Frame(static_cast<float>(now - last))) break;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

bool GameApp::AutoplayOver() const {
    return autoplay_.finished || !Engine::Exists() || !AutoPlayer::Exists();
}

bool GameApp::LoadReplay() {
    std::string error;
    replayLog_ = GameReplay::Load(options_.replay, error);
    if (!replayLog_) {
        std::fprintf(stderr, "longpo: %s\n", error.c_str());
        return false;
    }
    options_.width = replayLog_->width;
    options_.height = replayLog_->height;
    options_.level = replayLog_->level;
    options_.mode = replayLog_->mode;
    options_.colourMarks = replayLog_->colourMarks;
    return true;
}

int GameApp::RunReplay() {
    while (!QuitSignal::Received() && replay_.PlayTick()) {
        ++frames_;
        if (AppServices::Ins().quitRequested()) break;
    }
    return 0;
}

bool GameApp::WriteReport() {
    Json report = options_.autoplay ? autoplay_.ToJson() : Json::object();
    if (options_.autoplay) report["finished"] = autoplay_.finished;
    const Json outcome = GameOutcome::Current().ToJson();
    for (auto it = outcome.begin(); it != outcome.end(); ++it) report[it.key()] = it.value();
    report["ticks"] = replay_.ticks();
    report["wallSeconds"] = WallSeconds() - autoplayStart_;
    report["seed"] = Random::CurrentSeed();
    report["frames"] = frames_;
    std::ofstream out(options_.report);
    out << report.dump(2) << "\n";
    return static_cast<bool>(out);
}

int GameApp::Run() {
    if (!options_.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "longpo: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it headless instead, for example:\n"
                     "  longpo --headless --frames 120 --screenshot shot.png\n"
                     "or inside a virtual display:  xvfb-run -s '-screen 0 720x1280x24' longpo\n");
        return 1;
    }
    QuitSignal::Install();
    if (!options_.replay.empty() && !LoadReplay()) return 1;
    PickResourceRoot();
    ChooseDataDir();
    if (options_.seed) Random::Seed(*options_.seed);
    // The world registers the game's content; it plays on the store installed aside, which
    // nothing reads before the first scene.
    FreshWorld::Settings world;
    world.keepInstalledStore = true;
    world.startData = false;
    world_ = std::make_unique<FreshWorld>(std::move(world));
    engine_ = &world_->engine();
    // While SDL opens the window (most of a start's time is waiting on the display server
    // and the GL driver), the store and the first pictures are made aside.
    std::future<void> aside = StartAside();
    const bool opened = OpenPlatform();
    if (aside.valid()) aside.get();
    if (!opened) return 1;
    // A window wider than a phone shows the game in a column with this beside it.
    RenderPipeline::SetSurround(SideArt::Make());
    if (options_.autoplay && options_.level == 0 && options_.mode.empty()) options_.level = 1;
    if (replayLog_) {
        replay_.StartPlayback(*replayLog_, *engine_);
    } else if (!options_.record.empty()) {
        ReplayLog start;
        start.seed = options_.seed.value_or(Random::CurrentSeed());
        start.clockUtc = Clock::UtcSeconds();
        start.clockOffset = Clock::UtcOffsetSeconds();
        start.width = options_.width;
        start.height = options_.height;
        start.level = options_.level;
        start.mode = options_.mode;
        start.colourMarks = options_.colourMarks;
        replay_.StartRecording(std::move(start), *engine_, recordStore_);
    }
    autoplayStart_ = WallSeconds();
    if (!options_.headless) {
        // The same picture is not drawn twice: a paused game under its panel costs the tick.
        filter_ = std::make_unique<RepeatFrameFilter>(*platform_->render());
        engine_->SetRenderBackend(filter_.get());
        if (options_.automation || !options_.screenshot.empty()) platform_->KeepFrameCopies(true);
    }
    if (platform_->audio()) engine_->SetAudioBackend(platform_->audio());
    if (!options_.mix.empty()) {
        mixer_ = SdlAudioBackend::CreateOffline();
        engine_->SetAudioBackend(mixer_.get());
    }
    if (!StartFirstScene()) {
        std::fprintf(stderr, "longpo: the game could not start (see the log above)\n");
        return 1;
    }
    int code = replayLog_            ? RunReplay()
               : options_.automation ? RunAutomation()
               : options_.headless   ? RunHeadless()
                                     : RunWindowed();
    if (options_.stats)
        std::fprintf(stderr, "longpo: %s\n", FrameStats::Format(stats_.Summarise()).c_str());
    if (!options_.record.empty() && !replay_.Save(options_.record)) {
        std::fprintf(stderr, "longpo: could not write %s\n", options_.record.c_str());
        return 1;
    }
    if (!options_.report.empty() && !WriteReport()) {
        std::fprintf(stderr, "longpo: could not write %s\n", options_.report.c_str());
        return 1;
    }
    if (mixer_ && !WavFile::Write(options_.mix, mixed_, mixer_->sampleRate(), 2)) {
        std::fprintf(stderr, "longpo: could not write %s\n", options_.mix.c_str());
        return 1;
    }
    if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) {
        std::fprintf(stderr, "longpo: could not write %s\n", options_.screenshot.c_str());
        return 1;
    }
    if (int signal = QuitSignal::Received()) {
        Log::Info("收到退出信号 " + std::to_string(signal) + "，游戏已正常结束");
        return QuitSignal::ExitCode();
    }
    return code;
}

}  // namespace lp

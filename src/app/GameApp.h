#pragma once
// The desktop application: picks the backends for the command line, builds the first scene
// and runs the loop (real time in a window, fixed steps headless, or driven by automation). It
// runs against the Platform interface; main() hands it the maker of the host (SDL on the
// desktop).
#include <filesystem>
#include <future>
#include <memory>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameReplay.h"
#include "app/FrameStats.h"
#include "app/LaunchOptions.h"
#include "game/AutoPlayRecord.h"

namespace lp {

class FreshWorld;

class Engine;
class Platform;
class SdlAudioBackend;
class AutomationDriver;
class RepeatFrameFilter;
class SnapshotKeyValueStore;

class GameApp {
public:
    /// What a player's window brings along besides the options: where its size and place
    /// are kept ("" for none) and the game's icon (RGBA, iconSize square; empty headless).
    struct WindowSetup {
        std::string stateFile;
        std::vector<uint8_t> iconRgba;
        int iconSize = 0;
    };
    /// Opens the host for the options as they are once a replay has set them.
    using PlatformMaker =
        std::function<std::unique_ptr<Platform>(const LaunchOptions&, const WindowSetup&)>;

    GameApp(LaunchOptions options, PlatformMaker makePlatform);
    ~GameApp();
    /// Runs until quit or the frame limit; returns the process exit code.
    int Run();

private:
    /// The folder of the player's save, created if missing (none for a run that keeps none).
    void ChooseDataDir();
    /// The store, the web client and the app's services.
    void InstallServices();
    /// Starts what can be made while the window opens: the services and, for a window, the
    /// font library and the first frame's pictures. Headless it is done at once (no future).
    std::future<void> StartAside();
    bool OpenPlatform();
    bool StartFirstScene();
    /// One frame: events, tick, drawing. Returns false once the app should stop.
    bool Frame(float dt);
    int RunWindowed();
    /// Minimised with nobody driving: the window neither ticks nor draws.
    bool SleepsMinimised() const;
    int RunHeadless();
    /// --mix: mixes the sound of a frame of `dt` seconds.
    void MixFrame(float dt);
    int RunAutomation();
    bool Screenshot(const std::string& path);
    /// With --autoplay: the run has ended (or nobody plays any more).
    bool AutoplayOver() const;
    bool WriteReport();
    /// --replay: reads the file and takes the run's settings from it.
    bool LoadReplay();
    int RunReplay();

    LaunchOptions options_;
    PlatformMaker makePlatform_;
    std::unique_ptr<FreshWorld> world_;
    Engine* engine_ = nullptr;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<RepeatFrameFilter> filter_;
    FrameStats stats_;
    /// The data folder of a run that keeps a save ("" when it keeps none).
    std::filesystem::path dataDir_;
    /// The last frame showed nothing new (or the window is minimised).
    bool idle_ = false;
    std::unique_ptr<AutomationDriver> driver_;
    /// --mix: the offline mixer the game plays into, and what it has mixed so far.
    std::unique_ptr<SdlAudioBackend> mixer_;
    std::vector<int16_t> mixed_;
    double mixedSeconds_ = 0;
    long frames_ = 0;
    AutoPlayRecord autoplay_;
    double autoplayStart_ = 0;
    GameReplay replay_;
    SnapshotKeyValueStore* recordStore_ = nullptr;  ///< with --record: the installed store
    std::optional<ReplayLog> replayLog_;            ///< the file being played back
};

}  // namespace lp

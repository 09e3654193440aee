#pragma once
// The desktop application: picks the backends for the command line, builds the first scene
// and runs the loop (real time in a window, fixed steps headless, or driven by automation).
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "game/AutoPlayRecord.h"

namespace lp {

class Engine;
class SdlPlatform;
class AutomationDriver;

class GameApp {
public:
    explicit GameApp(LaunchOptions options);
    ~GameApp();
    /// Runs until quit or the frame limit; returns the process exit code.
    int Run();

private:
    bool InstallServices();
    bool OpenPlatform();
    bool StartFirstScene();
    /// One frame: events, tick, drawing. Returns false once the app should stop.
    bool Frame(float dt);
    int RunWindowed();
    int RunHeadless();
    int RunAutomation();
    bool Screenshot(const std::string& path);
    /// With --autoplay: the run has ended (or nobody plays any more).
    bool AutoplayOver() const;
    bool WriteAutoplayReport();

    LaunchOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<AutomationDriver> driver_;
    long frames_ = 0;
    AutoPlayRecord autoplay_;
    double autoplayStart_ = 0;
};

}  // namespace lp

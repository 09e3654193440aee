#pragma once
// What the game asks of the application around it: its version, which platform it runs on, a
// request to quit, opening a web page in the system browser and the frame rate to aim for.
// The app installs the desktop implementation; until then a recording one answers, so tests
// can see what the game asked for.
#include <memory>
#include <string>

namespace lp {

class AppServices {
public:
    virtual ~AppServices() = default;

    /// The application's version string ("0.1.0").
    static std::string Version();

    /// "Android", "Linux", "macOS", "Windows", or "Test" for the recording default.
    virtual std::string PlatformName() const = 0;
    bool IsAndroid() const { return PlatformName() == "Android"; }

    /// Asks the main loop to stop after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Opens `url` in the system browser. Only http and https addresses are opened; anything
    /// else is refused and logged. True when the browser was asked to open it.
    bool OpenUrl(const std::string& url);
    /// An absolute http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(const std::string& url);

    /// Frames per second the main loop should aim for; 0 or less means as fast as it can.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    static AppServices& Ins();
    static void Install(std::unique_ptr<AppServices> services);

protected:
    /// Hands an address that passed IsWebAddress to the browser.
    virtual bool LaunchBrowser(const std::string& url) = 0;

private:
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace lp

#pragma once
// The Android host activity as the game sees it: the activity's methods are called by name
// ("ToOnshowVideo", "ExitGame", "GetAgreement", "LogintoAndroid", "loginQQ", "loginWX",
// "OppoMore"), and the activity answers by sending a method name ("OnVideoComplete",
// "OnLoginComplete") to the scene object that carries Android_SDkManager.
//
// The desktop build installs its own stand-in (DesktopHostActivity) behind the same names;
// tests may install a recording one. Every call is recorded in calls().
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lp {

class AndroidHost {
public:
    struct Call {
        std::string method;
        std::optional<bool> argument;  ///< "GetAgreement" only
    };

    virtual ~AndroidHost() = default;

    /// The installed host; the desktop stand-in until another is installed.
    static AndroidHost& Ins();
    static void Install(std::unique_ptr<AndroidHost> host);

    /// Invokes a method of the activity by name.
    void CallMethod(const std::string& method, std::optional<bool> argument = std::nullopt);
    const std::vector<Call>& calls() const { return calls_; }
    /// Whether `method` was called at least once.
    bool WasCalled(const std::string& method) const;

    /// What the activity does to answer: sends `method` to the bridge object of the running
    /// scene. False (and a log line) when the scene has no bridge or it does not know the name.
    static bool SendMessageToGame(const std::string& method);

protected:
    /// The activity's own handling of a call (after it was recorded).
    virtual void OnMethod(const Call& call) = 0;

private:
    std::vector<Call> calls_;
};

}  // namespace lp

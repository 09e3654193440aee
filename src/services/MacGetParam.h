#pragma once
// The online parameters of the parameter server: share texts and pictures that can change
// without a new build. One HTTPS GET of "/QNGameServer/app/v1/gameParam/" + the app key to the
// configured host, sent once per process when the mini-game bridge first starts; the answer
// fills paramDict and InitParam copies the share strings into GameData. With no host
// configured (the default) nothing is sent and the built-in values stay.
//
// It keeps its own `instance` (it is not a Singleton<T>): the object that carries it survives
// scene loads, so a request in flight outlives the boot scene.
#include <map>
#include <string>

#include "core/Component.h"
#include "core/Routine.h"

namespace lp {

struct WebResponse;
struct ParamServerAnswer;

class MacGetParam : public Component {
public:
    static constexpr const char* kRequestPath = "/QNGameServer/app/v1/gameParam/";
    /// Settings: the server's address ("https://host[:port]", "" for none) and the app key.
    static constexpr const char* kHostSetting = "ParamServerHost";
    static constexpr const char* kKeySetting = "MacQnKey";

    /// The registered component, or null.
    static MacGetParam* Instance() { return instance; }
    /// A server address that replaces the setting for this process (--param-server).
    static inline std::string serverOverride;

    /// App key that identifies the game to the server: 32 lowercase hexadecimal characters.
    std::string macQnKey;
    /// Not used by any rule.
    std::string isOpenRate = "0";
    /// Parameters of the last successful answer.
    std::map<std::string, std::string> paramDict;
    // Update-notice settings; only MacUpdateTips reads them, and only for the log.
    bool updateTipsSwitch = false;
    float updateVersion = 0;
    std::string updateTipsText;
    bool updateBtnSwitch = false;
    /// The server's address: the setting, or serverOverride when set.
    std::string serverHost;
    /// A request with no complete answer after this long counts as a network error.
    float timeoutSeconds = 8;

    void Awake() override;
    void OnDestroy() override;

    /// Starts the fetch, the first time only: the parameters are fetched once per process.
    void Init();
    /// The fetch routine: waits for the answer and applies it.
    Routine PostOnlineParam();
    /// The value of `key` in paramDict, or "" when absent.
    std::string getParamOf(const std::string& key) const;
    /// Copies the fetched share strings into GameData (and logs the others).
    void InitParam();
    /// Logs the update-notice switch and versions; shows nothing.
    void MacUpdateTips();
    void ShowUpdateTips() {}

    /// Applies a finished request by the server's rules (the routine's last step).
    void ApplyResponse(const WebResponse& response);
    /// The address the request goes to, or "" when no usable host or key is configured.
    std::string RequestUrl() const;
    bool requested() const { return requested_; }

private:
    void ApplyAnswer(const ParamServerAnswer& answer);

    static inline MacGetParam* instance = nullptr;
    bool requested_ = false;
};

}  // namespace lp

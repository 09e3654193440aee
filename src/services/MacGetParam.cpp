/*
 * Fetches named parameters from a server once and copies the share strings into GameData. Init
 * starts a routine that builds the checked address, sends the request and looks for the answer
 * each frame. ApplyResponse then parses it, ApplyAnswer updates paramDict, and InitParam publishes
 * the values and initialises WXSDK. With no usable address or after a network or HTTP error, the
 * chain stops before InitParam and GameData keeps what it had.
 */
#include "services/MacGetParam.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "core/AppServices.h"
#include "core/Log.h"
#include "core/WebClient.h"
#include "foundation/GameData.h"
#include "services/ParamServerAnswer.h"
#include "core/ServiceSettings.h"
#include "services/WXSDK.h"

namespace lp {

namespace {
/// The answer is logged, but a huge one only in part.
constexpr size_t kLoggedBodyBytes = 4096;

// The key is appended to the request path as it is, so this check also keeps out slashes, query
// marks and spaces. Capital letters are refused.
bool IsAppKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

/// "https://host[:port]" with nothing after it but an optional "/".
bool IsServerAddress(const std::string& host) {
    constexpr std::string_view kScheme = "https://";
    if (host.rfind(kScheme, 0) != 0 || !AppServices::IsWebAddress(host)) return false;
    const size_t slash = host.find('/', kScheme.size());
    return slash == std::string::npos || slash == host.size() - 1;
}

std::string Shortened(const std::string& body) {
    if (body.size() <= kLoggedBodyBytes) return body;
    return body.substr(0, kLoggedBodyBytes) + "…";
}
}  // namespace

void MacGetParam::Awake() {
    instance = this;
    // Values already set on the component win; for the host, the process-wide override comes next
    // and the setting last.
    if (macQnKey.empty()) macQnKey = ServiceSettings::Text(kKeySetting);
    if (serverHost.empty())
        serverHost = serverOverride.empty() ? ServiceSettings::Text(kHostSetting) : serverOverride;
}

void MacGetParam::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// An empty host returns "" silently because it means offline play; a malformed host or key is
// logged as an error.
std::string MacGetParam::RequestUrl() const {
    if (serverHost.empty()) return "";
    if (!IsServerAddress(serverHost)) {
        Log::Error("Mac 在线参数服务器地址无效（只接受 https://主机[:端口]）");
        return "";
    }
    if (!IsAppKey(macQnKey)) {
        Log::Error("Mac 在线参数 AppKey 无效（应为32位小写十六进制）");
        return "";
    }
    std::string host = serverHost;
    // kRequestPath begins with a slash, so one at the end of the host would be doubled.
    if (host.back() == '/') host.pop_back();
    return host + kRequestPath + macQnKey;
}

void MacGetParam::Init() {
    if (requested_) return;
    // Set before the host is looked at, so an offline start uses up the one attempt as well.
    requested_ = true;
    if (serverHost.empty()) {
        // Offline play: no server, the built-in values, no delay.
        Log::Info("Mac 未配置在线参数服务器，使用默认参数");
        return;
    }
    StartRoutine(PostOnlineParam());
}

Routine MacGetParam::PostOnlineParam() {
    const std::string url = RequestUrl();
    if (url.empty()) co_return;
    // The first frame goes out before the request: the web library is loaded by the first one.
    co_await NextFrame();
    // Shared with the callback, so an answer that arrives after the routine has gone still has
    // valid memory to write to.
    auto answer = std::make_shared<std::optional<WebResponse>>();
    // Seconds to milliseconds, 8 to 8000; zero or a negative value becomes 50.
    const long timeoutMs = static_cast<long>(std::max(0.05f, timeoutSeconds) * 1000);
    WebClient::Ins().Get(
        url, [answer](const WebResponse& r) { *answer = r; }, timeoutMs);
    while (!answer->has_value()) co_await NextFrame();
    ApplyResponse(**answer);
}

void MacGetParam::ApplyResponse(const WebResponse& response) {
    if (response.isNetworkError || response.isHttpError) {
        Log::Warning(std::string("Mac 获取在线参数失败: ") +
                     (response.isNetworkError ? "True" : "False") + ", " +
                     (response.isHttpError ? "True" : "False"));
        return;
    }
    // Only the logged text is shortened; the parser gets the whole body.
    Log::Info("Mac 获取在线参数 : " + Shortened(response.text));
    ApplyAnswer(ParamServerAnswer::Parse(response.text));
    Log::Info("Mac 获取在线参数成功 ---------- ");
    InitParam();
}

void MacGetParam::ApplyAnswer(const ParamServerAnswer& answer) {
    // A missing code is no failure here, and succeeded() decides. A non-zero code leaves paramDict
    // as it was.
    if (answer.code && *answer.code != 0) {
        Log::Warning("Mac 获取在线参数失败 errcode: " + std::to_string(*answer.code));
        return;
    }
    if (answer.succeeded()) {
        // The list replaces the last one; a repeated name keeps its last value.
        paramDict.clear();
        for (const auto& [name, value] : answer.dataList) paramDict[name] = value;
    }
    if (answer.broken) Log::Warning("Mac 获取在线参数失败 Error: " + answer.error);
}

std::string MacGetParam::getParamOf(const std::string& key) const {
    // Uses find because operator[] would add an empty entry for each unknown name.
    const auto it = paramDict.find(key);
    return it == paramDict.end() ? std::string() : it->second;
}

void MacGetParam::InitParam() {
    try {
        // A name missing from paramDict gives "", which replaces the string GameData held.
        GameData::QNShareUrlList = getParamOf("QNShareUrlList");
        Log::Info("Mac QNShareUrlList：" + GameData::QNShareUrlList);
        GameData::QNShareTextList = getParamOf("QNShareTextList");
        Log::Info("Mac QNShareTextList：" + GameData::QNShareTextList);
        Log::Info("Mac value1：" + getParamOf("QNVersion"));
        Log::Info("Mac value2：" + getParamOf("QNIrate"));
        Log::Info("Mac value3：" + getParamOf("QNBug"));
        Log::Info("Mac QNAdgame：" + getParamOf("QNAdgame"));
        GameData::ShareMenuMsg = getParamOf("ShareMenuMsg");
        Log::Info("Mac ShareMenuMsg：" + GameData::ShareMenuMsg);
    } catch (const std::exception& e) {
        Log::Error(std::string("Mac 在线参数解析失败：") + e.what());
    }
    // Comes last so that the share strings are in GameData by then, and stands outside the try so
    // that an exception caught above does not skip it.
    if (WXSDK* wx = WXSDK::Ins()) wx->init();
}

void MacGetParam::MacUpdateTips() {
    Log::Info(std::string("log_ddz 当前更新开关: ") + (updateTipsSwitch ? "True" : "False"));
    if (!updateTipsSwitch) return;
    const std::string version = AppServices::Version();
    float current = 0;
    try {
        // Reads only the leading number: "1.2.3" gives 1.2. Text that does not start with a number
        // throws, and current stays 0.
        current = std::stof(version);
    } catch (const std::exception&) {
        Log::Warning("log_ddz 版本号无法解析: " + version);
    }
    Log::Info("log_ddz 待更新版本: " + std::to_string(updateVersion) +
              "  当前版本: " + std::to_string(current));
}

}  // namespace lp

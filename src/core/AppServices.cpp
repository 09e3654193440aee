#include "core/AppServices.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "core/RecordingAppServices.h"

namespace lp {

namespace {
std::unique_ptr<AppServices>& InstalledServices() {
    static std::unique_ptr<AppServices> services = std::make_unique<RecordingAppServices>();
    return services;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
        return std::tolower(static_cast<unsigned char>(c)) == lower;
    });
}

// Spaces and control characters never belong in an address; refusing them keeps a pasted
// command line or a header injection out of the browser's argument.
bool HasUnsafeCharacter(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}
}  // namespace

std::string AppServices::Version() {
    return LONGPO_VERSION;
}

AppServices& AppServices::Ins() {
    return *InstalledServices();
}

void AppServices::Install(std::unique_ptr<AppServices> services) {
    if (services) InstalledServices() = std::move(services);
}

bool AppServices::IsWebAddress(const std::string& url) {
    if (HasUnsafeCharacter(url)) return false;
    std::string rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // The host ends at the first '/', '?' or '#'; it must not be empty.
    auto hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool AppServices::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("拒绝打开非网页地址：" + url);
        return false;
    }
    return LaunchBrowser(url);
}

}  // namespace lp

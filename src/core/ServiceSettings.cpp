#include "core/ServiceSettings.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Resources.h"

namespace lp {

namespace {
/// The last settings text read and what it parsed to. Every bridge asks for its keys at
/// start, and parsing the file each time was most of that cost; the file is still read on
/// every call, so a changed file is parsed afresh.
struct ParsedSettings {
    std::string text;
    Json settings;
};
}  // namespace

std::string ServiceSettings::Text(const std::string& key) {
    const std::optional<std::string> text = Resources::LoadText(kPath);
    if (!text) {
        // Once per resource folder: every bridge and the data object ask for their keys.
        static std::string warnedRoot;
        if (warnedRoot != Resources::root()) Log::Warning(std::string("设置文件不存在: ") + kPath);
        warnedRoot = Resources::root();
        return "";
    }
    static ParsedSettings last;
    if (last.text != *text || last.settings.is_null()) {
        last.settings = Json::parse(*text, nullptr, false);
        last.text = *text;
    }
    const Json& settings = last.settings;
    if (settings.is_discarded() || !settings.is_object()) {
        Log::Warning(std::string("设置文件无法解析: ") + kPath);
        return "";
    }
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string()) {
        Log::Warning("设置缺失: " + key);
        return "";
    }
    return it->get<std::string>();
}

}  // namespace lp

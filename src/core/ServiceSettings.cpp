#include "core/ServiceSettings.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Resources.h"

namespace lp {

std::string ServiceSettings::Text(const std::string& key) {
    const std::optional<std::string> text = Resources::LoadText(kPath);
    if (!text) {
        // Once per resource folder: every bridge and the data object ask for their keys.
        static std::string warnedRoot;
        if (warnedRoot != Resources::root()) Log::Warning(std::string("设置文件不存在: ") + kPath);
        warnedRoot = Resources::root();
        return "";
    }
    const Json settings = Json::parse(*text, nullptr, false);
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

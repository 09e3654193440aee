/*
 * Derives the player's data path from the environment, names the store file inside it and creates
 * the directory on request. Computing a path creates nothing on disk, so Ensure has to succeed
 * before a file can be made there.
 */
#include "platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "core/Log.h"

namespace lp {

namespace {
constexpr const char* kAppFolder = "longpo";
constexpr const char* kStoreName = "longpo.db";

// A relative or empty value is ignored, as the XDG rules ask.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path HomeDirectory() {
    auto home = AbsoluteFromEnv("HOME");
    if (!home.empty()) return home;
    // The passwd record belongs to the C library and a later lookup may overwrite it; the return
    // copies pw_dir into a path.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return {};
}
}  // namespace

std::filesystem::path DataDirectory::DefaultDataDir() {
    auto xdg = AbsoluteFromEnv("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg / kAppFolder;
    auto home = HomeDirectory();
    if (!home.empty()) return home / ".local" / "share" / kAppFolder;
    // No home at all (a bare service account): keep the data beside the working directory.
    std::error_code ec;
    // If the working directory cannot be read, current_path gives an empty path and the result is
    // the relative ".longpo".
    return std::filesystem::current_path(ec) / ("." + std::string(kAppFolder));
}

std::filesystem::path DataDirectory::StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / kStoreName;
}

bool DataDirectory::Ensure(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A false return from create_directories also means "already there", so success is judged by
    // ec and is_directory.
    if (!ec && std::filesystem::is_directory(dataDir, ec)) return true;
    Log::Error("无法创建数据目录：" + dataDir.string() + " (" + ec.message() + ")");
    return false;
}

}  // namespace lp

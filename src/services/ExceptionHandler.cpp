/*
 * Writes errors from the engine log to one text file per minute and keeps the folder within its
 * bound. Awake registers a log listener, and each error then passes through HandleLog, which
 * builds the entry, appends it and prunes the folder, all within the log call.
 */
#include "services/ExceptionHandler.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/Clock.h"

namespace fs = std::filesystem;

namespace lp {

namespace {
// Pads with a zero, 7 to "07", so that file names sort by time; unpadded, "10" would come before
// "9".
std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

/// "yyyy_MM_dd HH_mm": the file name of the minute.
std::string MinuteName(const DateTime& t) {
    return std::to_string(t.year) + "_" + TwoDigits(t.month) + "_" + TwoDigits(t.day) + " " +
           TwoDigits(t.hour) + "_" + TwoDigits(t.minute);
}

std::string TimeText(const DateTime& t) {
    return std::to_string(t.year) + "/" + TwoDigits(t.month) + "/" + TwoDigits(t.day) + " " +
           TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}
}  // namespace

void ExceptionHandler::Awake() {
    instance = this;
    // A folder set before Awake wins over the process-wide one.
    if (LogPath.empty()) LogPath = logDirectory;
    // Read once for the registration: switching IsHandler off later still silences HandleLog, but
    // switching it on later adds no listener. The listener captures this, so OnDestroy has to
    // remove it.
    if (IsHandler)
        listenerId_ = Log::AddListener(
            [this](LogLevel level, std::string_view message) { HandleLog(level, message); });
}

void ExceptionHandler::OnDestroy() {
    if (listenerId_) Log::RemoveListener(listenerId_);
    listenerId_ = 0;
    if (instance == this) instance = nullptr;
}

std::string ExceptionHandler::CurrentFile() const {
    // The platform's own separator between the folder and the file.
    return (fs::path(LogPath) / (MinuteName(Clock::LocalNow()) + ".log")).string();
}

void ExceptionHandler::HandleLog(LogLevel level, std::string_view message) {
    if (!IsHandler || level != LogLevel::Error || LogPath.empty()) return;
    std::error_code ec;
    if (!fs::is_directory(LogPath, ec)) return;
    const std::string entry = "[time]:" + TimeText(Clock::LocalNow()) + "\r\n" +
                              "[type]:Error\r\n" + "[exception message]:" + std::string(message) +
                              "\r\n" + "[stack trace]:\r\n";
    // Taken once, so that Append and Prune mean the same file even if the minute changes between
    // them.
    const std::string file = CurrentFile();
    Append(file, entry);
    Prune(file);
}

void ExceptionHandler::Append(const std::string& file, const std::string& entry) const {
    std::error_code ec;
    const auto size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    // An entry is written whole or dropped: 65,000 bytes plus an entry of 600 would pass 65,536.
    if (ec || size + entry.size() > kMaxFileBytes) return;  // this minute's file is full
    // Binary mode keeps "\r\n" as written on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << entry;
}

// The oldest files go first; the file being written stays.
void ExceptionHandler::Prune(const std::string& keep) const {
    std::error_code ec;
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& e : fs::directory_iterator(LogPath, ec)) {
        if (!e.is_regular_file(ec) || e.path().extension() != ".log") continue;
        files.emplace_back(e.path().string(), e.file_size(ec));
    }
    std::sort(files.begin(), files.end());  // the names sort by time
    std::uintmax_t total = 0;
    for (const auto& f : files) total += f.second;
    for (const auto& [path, bytes] : files) {
        if (total <= kMaxFolderBytes) break;
        if (path == keep) continue;
        // A file that cannot be removed still counts, so the loop goes on to the next oldest.
        if (fs::remove(path, ec)) total -= bytes;
    }
}

}  // namespace lp

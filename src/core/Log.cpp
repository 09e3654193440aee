/*
 * Sends each log line through up to three outlets in turn: the capture buffer, stderr and the
 * listeners. The console level filters stderr alone, so the other two also get lines too minor for
 * the console. The listener table is guarded by a mutex, and a per-thread flag stops a listener's
 * own logging from coming back to the listeners.
 */
#include "core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace lp {

namespace {
LogLevel g_consoleLevel = LogLevel::Warning;
bool g_capturing = false;
std::vector<Log::Line>& CaptureBuffer() {
    // A local static is built on first use, so lines logged while other globals are still being
    // constructed find a ready buffer.
    static std::vector<Log::Line> lines;
    return lines;
}
struct Listeners {
    std::mutex mutex;  // the audio thread may log too
    std::map<int, Log::Listener> byId;
    int nextId = 1;
};
Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}
thread_local bool t_inListener = false;

void Notify(LogLevel level, std::string_view text) {
    // This must come before the lock: the mutex isn't recursive, and a listener that logs is
    // already running with it held.
    if (t_inListener) return;
    Listeners& l = TheListeners();
    std::lock_guard lock(l.mutex);
    if (l.byId.empty()) return;
    t_inListener = true;
    // Listeners run in order of id with the mutex held, so they must not add or remove listeners,
    // and lines from other threads wait for them.
    for (auto& [id, listener] : l.byId) listener(level, text);
    t_inListener = false;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (g_capturing) CaptureBuffer().push_back({level, std::string(text)});
    if (level >= g_consoleLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()),
                     text.data());
    }
    Notify(level, text);
}

int Log::AddListener(Listener listener) {
    Listeners& l = TheListeners();
    std::lock_guard lock(l.mutex);
    // Ids count up from 1 and aren't handed out again after a removal, so an old id can't remove a
    // newer listener.
    const int id = l.nextId++;
    l.byId[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    Listeners& l = TheListeners();
    std::lock_guard lock(l.mutex);
    l.byId.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}

void Log::StartCapture() {
    // Starting drops the lines of an earlier capture, while stopping keeps them readable.
    CaptureBuffer().clear();
    g_capturing = true;
}

void Log::StopCapture() {
    g_capturing = false;
}

const std::vector<Log::Line>& Log::Captured() {
    return CaptureBuffer();
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& l : CaptureBuffer())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace lp

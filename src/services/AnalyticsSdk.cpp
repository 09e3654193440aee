/*
 * Turns each analytics report into a JSON object that passes through Append, which stamps the
 * time, echoes it to the log and adds it to the file. Path, switches and start flag live in one
 * shared state. Reports are not held back until Start has been called.
 */
#include "services/AnalyticsSdk.h"

#include <fstream>

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"

namespace lp {

namespace {

struct SdkState {
    std::string path;
    bool started = false;
    bool logEnabled = true;
    bool warnedUnwritable = false;
};

// Created on first use, so it is ready whichever caller comes first.
SdkState& State() {
    static SdkState state;
    return state;
}

void Append(Json line) {
    SdkState& s = State();
    line["time"] = Clock::UtcSeconds();
    // Logging comes before the path check, so reports still show on the console when the file is
    // off.
    if (s.logEnabled) Log::Info("统计: " + line.dump());
    if (s.path.empty()) return;
    std::ofstream out(s.path, std::ios::app | std::ios::binary);
    if (!out) {
        if (!s.warnedUnwritable) Log::Warning("统计文件无法写入: " + s.path);
        // One warning per path: SetEventLogPath clears this flag, while Reset leaves it.
        s.warnedUnwritable = true;
        return;
    }
    out << line.dump() << '\n';
}

void Level(const char* type, const std::string& level) {
    Append({{"type", type}, {"level", level}});
}

}  // namespace

void AnalyticsSdk::SetEventLogPath(const std::string& path) {
    State().path = path;
    State().warnedUnwritable = false;
}

const std::string& AnalyticsSdk::eventLogPath() {
    return State().path;
}

void AnalyticsSdk::Start(const std::string& appKey, const std::string& channel) {
    if (appKey.empty()) Log::Warning("统计 app key 未设置");
    State().started = true;
    // An empty key only warns; the start is still recorded, with appKeySet false.
    Append({{"type", "start"}, {"channel", channel}, {"appKeySet", !appKey.empty()}});
}

bool AnalyticsSdk::started() {
    return State().started;
}

void AnalyticsSdk::SetLogEnabled(bool enabled) {
    State().logEnabled = enabled;
}

void AnalyticsSdk::Event(const std::string& eventId) {
    Append({{"type", "event"}, {"id", eventId}});
}

void AnalyticsSdk::StartLevel(const std::string& level) {
    Level("level_start", level);
}

void AnalyticsSdk::FailLevel(const std::string& level) {
    Level("level_fail", level);
}

void AnalyticsSdk::FinishLevel(const std::string& level) {
    Level("level_finish", level);
}

void AnalyticsSdk::Reset() {
    State().started = false;
    State().logEnabled = true;
}

}  // namespace lp

#include "core/Log.h"

#include <cstdio>

namespace lp {

namespace {
LogLevel g_consoleLevel = LogLevel::Warning;
bool g_capturing = false;
std::vector<Log::Line>& CaptureBuffer() {
    static std::vector<Log::Line> lines;
    return lines;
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
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()),
                     text.data());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}

void Log::StartCapture() {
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

#pragma once
// Engine log with three severities. Lines go to stderr, to an optional capture for tests and
// to the listeners (the error-log file writer).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are dropped from stderr (captured lines keep everything).
    static void SetConsoleLevel(LogLevel level);
    /// Starts keeping every line in memory (tests read them back with Captured()).
    static void StartCapture();
    static void StopCapture();
    static const std::vector<Line>& Captured();
    static bool Contains(std::string_view fragment);

    /// Hears every line after it is written; a line logged from inside a listener reaches no
    /// listener (so a writer that fails and logs it cannot loop). Returns an id for removal.
    using Listener = std::function<void(LogLevel level, std::string_view text)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace lp

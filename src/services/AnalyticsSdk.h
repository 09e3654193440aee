#pragma once
// This build's stand-in for the analytics SDK: it appends every report as one JSON line to a
// file (the app keeps it in its data folder). No path means off, the default (tests).
//
// Lines: {"time":<utc seconds>,"type":"start","channel":...}
//        {"time":...,"type":"event","id":"level_007"}
//        {"time":...,"type":"level_start"|"level_fail"|"level_finish","level":"7"}
// The app key is only checked for presence; it is not written out.
#include <string>

namespace lp {

class AnalyticsSdk {
public:
    /// Where the lines go; "" switches the file off.
    static void SetEventLogPath(const std::string& path);
    static const std::string& eventLogPath();

    static void Start(const std::string& appKey, const std::string& channel);
    static bool started();
    /// The SDK's own console logging.
    static void SetLogEnabled(bool enabled);
    static void Event(const std::string& eventId);
    static void StartLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    /// Forgets the start and the log switch (tests); the path stays.
    static void Reset();
};

}  // namespace lp

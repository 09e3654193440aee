#pragma once
// A recorded game: what it started from (launch settings, seed, clock, the stored values it
// read) and what happened to it (the time step of every tick and every input event with the
// tick before which it was queued). Played back headless, it ends in the same state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Json.h"

namespace lp {

struct ReplayEvent {
    long tick = 0;  ///< number of ticks that had started when the event was queued
    int kind = 0;   ///< Input::EventKind
    float x = 0, y = 0;
    bool operator==(const ReplayEvent&) const = default;
};

/// A stored value as the game first found it; monostate: the key did not exist.
using ReplayStoredValue = std::variant<std::monostate, int, std::string>;

struct ReplayLog {
    static constexpr int kFormatVersion = 1;

    uint64_t seed = 0;
    int64_t clockUtc = 0;     ///< device clock at the start, whole seconds since 1970
    int64_t clockOffset = 0;  ///< time zone offset, seconds east of UTC
    int width = 540, height = 960;
    int level = 0;     ///< numbered level started straight away, 0 none
    std::string mode;  ///< "everyday", "endless" or empty
    bool colourMarks = false;
    std::vector<float> tickSteps;  ///< one per tick, in seconds
    std::vector<ReplayEvent> events;
    std::map<std::string, ReplayStoredValue> store;

    Json ToJson() const;
    /// Reads a replay file's text; on a malformed or foreign file returns nothing and says why.
    static std::optional<ReplayLog> FromJson(const std::string& text, std::string& error);
};

}  // namespace lp

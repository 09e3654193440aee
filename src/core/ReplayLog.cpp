/*
 * Writes a recorded game as JSON and reads it back, checking everything that playback depends on.
 * Writing packs equal neighbouring time steps into runs, and reading unpacks them. FromJson works
 * in stages: format number, launch fields, their ranges, ticks, events, and last the stored
 * values. The first failed check ends the reading with no log, and the helpers report their reason
 * through the shared error string.
 */
#include "core/ReplayLog.h"

#include "core/Input.h"

#include <cmath>
#include <limits>

namespace lp {

namespace {
constexpr long kMaxTicks = 60L * 60 * 60 * 24;  // a day of play at 60 frames a second
constexpr size_t kMaxEvents = 10'000'000;

// Runs of equal steps: a headless game is one run, a windowed one many short ones.
Json StepRuns(const std::vector<float>& steps) {
    // Steps 0.5, 0.5, 0.25 become [[2, 0.5], [1, 0.25]]. Only neighbours are joined, so the order
    // of the ticks survives.
    Json runs = Json::array();
    for (size_t i = 0; i < steps.size();) {
        size_t j = i;
        while (j < steps.size() && steps[j] == steps[i]) ++j;
        runs.push_back({j - i, steps[i]});
        i = j;
    }
    return runs;
}

bool ReadStepRuns(const Json& runs, std::vector<float>& steps, std::string& error) {
    // The comma expression sets the message and then yields false, so a check and its report fit
    // in one statement. The same form is used in the other readers.
    if (!runs.is_array()) return (error = "ticks is not a list", false);
    for (const Json& r : runs) {
        if (!r.is_array() || r.size() != 2 || !r[0].is_number_unsigned() || !r[1].is_number())
            return (error = "a tick run is not [count, seconds]", false);
        uint64_t count = r[0].get<uint64_t>();
        double dt = r[1].get<double>();
        // Subtracting on the limit's side cannot wrap, as steps never grows past the limit, while
        // adding a huge count to the size could. The check comes before the insert, so a short
        // text cannot ask for an enormous list. With 5,183,990 ticks held, a run of 10 still fits
        // and one of 11 is refused.
        if (count > static_cast<uint64_t>(kMaxTicks) - steps.size())
            return (error = "more ticks than a replay may hold", false);
        if (!std::isfinite(dt) || dt < 0 || dt > 1)
            return (error = "a tick step is out of range", false);
        steps.insert(steps.end(), count, static_cast<float>(dt));
    }
    return true;
}

bool ReadEvents(const Json& list, long tickCount, std::vector<ReplayEvent>& out,
                std::string& error) {
    if (!list.is_array() || list.size() > kMaxEvents)
        return (error = "events is not a list", false);
    for (const Json& e : list) {
        if (!e.is_array() || e.size() != 4 || !e[0].is_number_integer() ||
            !e[1].is_number_integer() || !e[2].is_number() || !e[3].is_number())
            return (error = "an event is not [tick, kind, x, y]", false);
        ReplayEvent ev{e[0].get<long>(), e[1].get<int>(), e[2].get<float>(), e[3].get<float>()};
        // An event's tick may equal the tick count: with 3 ticks, 0 means before the first had
        // started and 3 means after the last had. Both are accepted, 4 is not.
        if (ev.tick < 0 || ev.tick > tickCount || ev.kind < Input::kMove ||
            ev.kind > Input::kPKey || !std::isfinite(ev.x) || !std::isfinite(ev.y))
            return (error = "an event is out of range", false);
        // Equal ticks pass, and such events keep the order they have in the file.
        if (!out.empty() && ev.tick < out.back().tick)
            return (error = "events are not in tick order", false);
        out.push_back(ev);
    }
    return true;
}

// A key that did not exist is written as null rather than left out, so reading can restore it as
// looked up and not found.
Json StoreJson(const std::map<std::string, ReplayStoredValue>& store) {
    Json out = Json::object();
    for (const auto& [key, value] : store) {
        if (std::holds_alternative<int>(value))
            out[key] = std::get<int>(value);
        else if (std::holds_alternative<std::string>(value))
            out[key] = std::get<std::string>(value);
        else
            out[key] = nullptr;
    }
    return out;
}

bool ReadStore(const Json& j, std::map<std::string, ReplayStoredValue>& store, std::string& error) {
    if (!j.is_object()) return (error = "store is not an object", false);
    for (const auto& [key, value] : j.items()) {
        if (value.is_null())
            store[key] = std::monostate{};
        else if (value.is_string())
            store[key] = value.get<std::string>();
        else if (value.is_number_integer() &&
                 value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                 value.get<int64_t>() <= std::numeric_limits<int>::max())
            store[key] = value.get<int>();
        else
            return (error = "stored value of '" + key + "' is neither text nor an int", false);
    }
    return true;
}
}  // namespace

Json ReplayLog::ToJson() const {
    Json events_json = Json::array();
    for (const ReplayEvent& e : events) events_json.push_back({e.tick, e.kind, e.x, e.y});
    // Entries that are pairs starting with a string form a JSON object; the clock and size pairs
    // start with a number and stay two-element arrays.
    return {{"longpoReplay", kFormatVersion},
            {"seed", seed},
            {"clock", {clockUtc, clockOffset}},
            {"size", {width, height}},
            {"level", level},
            {"mode", mode},
            {"colourMarks", colourMarks},
            {"store", StoreJson(store)},
            {"ticks", StepRuns(tickSteps)},
            {"events", events_json}};
}

std::optional<ReplayLog> ReplayLog::FromJson(const std::string& text, std::string& error) {
    // With exceptions switched off, a syntax error comes back as a discarded value, tested on the
    // next line.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return (error = "not a JSON object", std::nullopt);
    if (j.value("longpoReplay", 0) != kFormatVersion)
        return (error = "not a longpo replay of format 1", std::nullopt);
    ReplayLog log;
    // A missing key or a wrong type throws from at() or get(), so one handler covers all these
    // fields. Only colourMarks may be absent and then reads as false.
    try {
        log.seed = j.at("seed").get<uint64_t>();
        const Json& clock = j.at("clock");
        log.clockUtc = clock.at(0).get<int64_t>();
        log.clockOffset = clock.at(1).get<int64_t>();
        const Json& size = j.at("size");
        log.width = size.at(0).get<int>();
        log.height = size.at(1).get<int>();
        log.level = j.at("level").get<int>();
        log.mode = j.at("mode").get<std::string>();
        log.colourMarks = j.value("colourMarks", false);
    } catch (const Json::exception&) {
        return (error = "seed, clock, size, level or mode missing or of the wrong type",
                std::nullopt);
    }
    constexpr int64_t kYear3000 = 32503680000;
    if (log.clockUtc < 0 || log.clockUtc > kYear3000 || std::abs(log.clockOffset) > 14 * 3600)
        return (error = "clock out of range", std::nullopt);
    if (log.width < 64 || log.height < 64 || log.width > 8192 || log.height > 8192)
        return (error = "size out of range", std::nullopt);
    if (log.level < 0 || log.level > 75) return (error = "level out of range", std::nullopt);
    if (!log.mode.empty() && log.mode != "everyday" && log.mode != "endless")
        return (error = "unknown mode '" + log.mode + "'", std::nullopt);
    // Ticks are read before events because their number is the upper bound for each event's tick.
    if (!j.contains("ticks") || !ReadStepRuns(j["ticks"], log.tickSteps, error))
        return std::nullopt;
    if (!j.contains("events") ||
        !ReadEvents(j["events"], static_cast<long>(log.tickSteps.size()), log.events, error))
        return std::nullopt;
    // The store is optional; without it the map stays empty.
    if (j.contains("store") && !ReadStore(j["store"], log.store, error)) return std::nullopt;
    return log;
}

}  // namespace lp

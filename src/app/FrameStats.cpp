/*
 * Collects two parallel lists of seconds, one entry in each per Add, and reduces them to a summary
 * in milliseconds and then to one line of text. A frame's number is its position in the lists,
 * counted from 0. Summarise sorts copies only, so the recorded order stays intact and it can be
 * called in mid-run.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lp {

namespace {
constexpr double kSlowWorkSeconds = 0.020;
constexpr size_t kSlowFramesNamed = 5;

// Nearest-rank percentile, with p above 0; v is a copy because it gets sorted. For 10 values, p =
// 0.50 gives index 4 and p = 0.95 gives ceil(9.5) - 1 = 9, the largest.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(at, v.size() - 1)];
}

// The earliest position wins a tie; -1 means an empty list.
long IndexOfMax(const std::vector<double>& v) {
    if (v.empty()) return -1;
    return static_cast<long>(std::max_element(v.begin(), v.end()) - v.begin());
}
}  // namespace

void FrameStats::Add(double interval, double work) {
    intervals_.push_back(interval);
    work_.push_back(work);
}

FrameStats::Summary FrameStats::Summarise() const {
    Summary s;
    s.frames = static_cast<long>(intervals_.size());
    s.idleFrames = idleFrames_;
    // Later steps rely on at least one entry: the copy starts at begin() + 1 and work_ is indexed
    // by its maximum.
    if (intervals_.empty()) return s;
    // The first interval runs from start-up to the first frame: it is no frame interval.
    std::vector<double> intervals(intervals_.begin() + 1, intervals_.end());
    s.p50 = Percentile(intervals, 0.50) * 1000;
    s.p95 = Percentile(intervals, 0.95) * 1000;
    s.p99 = Percentile(intervals, 0.99) * 1000;
    const long slowest = IndexOfMax(intervals);
    // A single frame leaves no intervals, so the slowest stays at 0 with frame -1.
    if (slowest >= 0) {
        s.slowest = intervals[static_cast<size_t>(slowest)] * 1000;
        // Position 0 here is frame 1, since the first interval was dropped.
        s.slowestFrame = slowest + 1;
    }
    s.workP50 = Percentile(work_, 0.50) * 1000;
    s.workP99 = Percentile(work_, 0.99) * 1000;
    s.workSlowestFrame = IndexOfMax(work_);
    s.workSlowest = work_[static_cast<size_t>(s.workSlowestFrame)] * 1000;
    for (size_t i = 1; i < work_.size(); ++i) {
        if (work_[i] * 1000 > s.workSlowestAfterFirst) {
            s.workSlowestAfterFirst = work_[i] * 1000;
            s.workSlowestAfterFirstFrame = static_cast<long>(i);
        }
        if (work_[i] <= kSlowWorkSeconds) continue;
        // Counts every slow frame, including those cut from the list below.
        ++s.slowAfterFirst;
        s.slowFrames.emplace_back(static_cast<long>(i), work_[i] * 1000);
    }
    // Which frames they are tells what made them slow; the slowest few are enough to name.
    std::sort(s.slowFrames.begin(), s.slowFrames.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    if (s.slowFrames.size() > kSlowFramesNamed) s.slowFrames.resize(kSlowFramesNamed);
    // Pairs compare by frame number first, which restores frame order after the sort by work.
    std::sort(s.slowFrames.begin(), s.slowFrames.end());
    return s;
}

std::string FrameStats::Format(const Summary& s) {
    char line[512];
    std::snprintf(
        line, sizeof line,
        "frames %ld (%ld unchanged, not drawn); interval ms p50 %.2f p95 %.2f p99 %.2f "
        "slowest %.2f (frame %ld); work ms p50 %.2f p99 %.2f slowest %.2f (frame %ld); "
        "slowest after the first %.2f (frame %ld); frames after the first over 20 ms: %ld",
        s.frames, s.idleFrames, s.p50, s.p95, s.p99, s.slowest, s.slowestFrame, s.workP50,
        s.workP99, s.workSlowest, s.workSlowestFrame, s.workSlowestAfterFirst,
        s.workSlowestAfterFirstFrame, s.slowAfterFirst);
    std::string text = line;
    // Reuses the buffer, already copied into text, to build for example " (frame 12 25.0, 40 31.2
    // ms)".
    for (size_t i = 0; i < s.slowFrames.size(); ++i) {
        std::snprintf(line, sizeof line, "%s%ld %.1f", i == 0 ? " (frame " : ", ",
                      s.slowFrames[i].first, s.slowFrames[i].second);
        text += line;
    }
    if (!s.slowFrames.empty()) text += " ms)";
    return text;
}

}  // namespace lp

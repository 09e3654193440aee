#pragma once
// Frame timings of a run, for --stats: the interval from one frame to the next (what the
// player sees) and the work of each frame (tick, drawing and presenting), summarised at the
// end as the median, the 95th and 99th percentiles and the slowest frame.
#include <string>
#include <utility>
#include <vector>

namespace lp {

class FrameStats {
public:
    /// One frame: seconds since the previous one began, and seconds of its own work.
    void Add(double interval, double work);
    /// Frames skipped because nothing on the screen changed are counted apart.
    void AddIdle() { ++idleFrames_; }

    struct Summary {
        long frames = 0;
        long idleFrames = 0;
        double p50 = 0, p95 = 0, p99 = 0, slowest = 0;     ///< intervals, milliseconds
        long slowestFrame = -1;                            ///< index of the slowest interval
        double workP50 = 0, workP99 = 0, workSlowest = 0;  ///< work, milliseconds
        long workSlowestFrame = -1;
        /// Frames after the first whose work took longer than 20 ms, and the slowest of all
        /// the frames after the first.
        long slowAfterFirst = 0;
        double workSlowestAfterFirst = 0;
        long workSlowestAfterFirstFrame = -1;
        /// The slowest few of those, in frame order: index and work in milliseconds.
        std::vector<std::pair<long, double>> slowFrames;
    };
    Summary Summarise() const;
    /// The summary as one line of text (what --stats prints).
    static std::string Format(const Summary& s);

private:
    std::vector<double> intervals_;
    std::vector<double> work_;
    long idleFrames_ = 0;
};

}  // namespace lp

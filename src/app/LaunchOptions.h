#pragma once
// The `longpo` command line.
#include <optional>
#include <string>

namespace lp {

struct LaunchOptions {
    bool headless = false;
    int width = 540, height = 960;
    bool sizeGiven = false;  ///< --size was given: no fitting to the screen, nothing remembered
    std::string dataDir;     ///< empty: the user's data directory
    std::optional<uint64_t> seed;
    int frames = -1;  ///< stop after this many frames; -1 runs until quit
    std::string screenshot;
    bool automation = false;
    int level = 0;     ///< start this numbered level straight away
    std::string mode;  ///< "everyday" or "endless"
    int previewLevel = 0;
    bool autoplay = false;
    std::string report;
    std::string record;        ///< write the seed and input events of the run to this file
    std::string replay;        ///< play this recorded run back headless
    bool colourMarks = false;  ///< shape marks on the ball colours for this run
    std::string paramServer;   ///< online-parameter server; empty: offline, the built-in values
    std::string paramCa;       ///< PEM file of certificates to trust for it (a local server)
    /// Headless: the game's sound mixed offline in step with its frames, as a WAV file.
    std::string mix;
    bool help = false;
    bool stats = false;  ///< print frame timings at the end

    /// Whether the run keeps its progress in a save on disk: a named --data-dir, or a player
    /// at a window. Headless and autoplayed runs without one keep everything in memory.
    bool UsesPlayerSave() const { return !dataDir.empty() || (!headless && !autoplay); }

    /// Parses argv; on a bad flag or value returns nothing and fills `error`.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv,
                                              std::string& error);
    static const char* Usage();
};

}  // namespace lp

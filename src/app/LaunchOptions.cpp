/*
 * Turns the command line into a LaunchOptions, or into an error text and no options. Parse walks
 * the arguments once, checking a value's form and range as it is read, and checks how flags
 * combine only after the loop, so the order of flags on the command line does not matter there.
 * Nothing is opened or started here; file names are merely stored.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace lp {

namespace {
// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" converts 12 but fails the end check. Empty text, a leading space or plus sign, and a value
// too big for T fail too, as does a minus sign when T is unsigned. out may already be changed when
// this returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. Both sides must lie within 64 to 8192, limits included. w and h may be overwritten
// on failure, which does no harm as Parse then drops the options.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 &&
           h >= 64 && w <= 8192 && h <= 8192;
}
}  // namespace

// Kept by hand beside Parse: a new flag, or a changed range such as 1..75 for levels, has to be
// altered in both places.
const char* LaunchOptions::Usage() {
    return "usage: longpo [options]\n"
           "  --headless            run without a window (no display needed)\n"
           "  --size WxH            window or frame size in pixels (default: a window fitted to "
           "the\n"
           "                        screen, then as it was left; 540x960 headless)\n"
           "  --data-dir DIR        keep saved data in DIR instead of the user's data folder\n"
           "                        (headless and --autoplay runs keep none without it)\n"
           "  --seed N              seed of the game's random source\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write the last frame to FILE (PNG)\n"
           "  --automation          read JSON commands from stdin, answer on stdout\n"
           "  --level N             start numbered level N (1..75)\n"
           "  --mode everyday|endless  start the daily challenge or the endless mode\n"
           "  --preview-level N     draw level N's track, cannon, hourglasses and bridges\n"
           "  --autoplay            let the computer play the level\n"
           "  --report FILE         write a JSON report of the game (with --autoplay, --record\n"
           "                        or --replay): score, stars and a hash of the final state\n"
           "  --colour-marks        a shape on each ball colour (colour-blind play)\n"
           "  --record FILE         record the seed and every input event of the run\n"
           "  --replay FILE         play a recorded run back headless\n"
           "  --param-server URL    fetch the online parameters from URL (https://host[:port]);\n"
           "                        without it the game plays offline with its built-in values\n"
           "  --param-ca FILE       trust the certificates in FILE (PEM) for that server\n"
           "  --mix FILE            with --headless: record the game's sound as a WAV file\n"
           "  --stats               at the end, print frame intervals and frame work (median,\n"
           "                        95th and 99th percentiles, the slowest frame)\n"
           "  --help                this text\n";
}

// Stops at the first problem, with error set and nullopt returned. A flag given twice keeps its
// last value, so "--level 3 --level 5" starts level 5. --help merely sets a field, so a bad flag
// after it still ends in an error.
std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv,
                                                  std::string& error) {
    LaunchOptions o;
    // Starts at 1 because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop doesn't
        // read it as a flag. The argument is taken whatever it looks like: "--report --stats"
        // writes the report to a file named "--stats".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless")
            o.headless = true;
        else if (flag == "--automation")
            o.automation = true;
        else if (flag == "--autoplay")
            o.autoplay = true;
        else if (flag == "--colour-marks")
            o.colourMarks = true;
        else if (flag == "--stats")
            o.stats = true;
        else if (flag == "--help" || flag == "-h")
            o.help = true;
        else if (flag == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size wants WxH in pixels, e.g. 540x960, not '" + v + "'";
                return std::nullopt;
            }
            o.sizeGiven = true;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // Refused here because an empty dataDir could not be told from the option being left
            // out.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            // Unsigned, so ParseNumber itself turns down "-1" and no range check is needed.
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed wants a non-negative integer, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            // A negative count has to be refused: the --replay check below takes frames >= 0 to
            // mean that the flag was given, which makes 0 a real limit.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames wants a non-negative integer, not '" + v + "'";
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (flag == "--param-server") {
            if (!value(o.paramServer)) return std::nullopt;
            if (o.paramServer.rfind("https://", 0) != 0 || o.paramServer.size() <= 8) {
                error = "--param-server wants an https:// address, not '" + o.paramServer + "'";
                return std::nullopt;
            }
        } else if (flag == "--param-ca") {
            if (!value(o.paramCa)) return std::nullopt;
        } else if (flag == "--report") {
            if (!value(o.report)) return std::nullopt;
        } else if (flag == "--record" || flag == "--replay") {
            // The conditional yields the field itself, not a copy, so value writes straight into
            // the chosen one.
            if (!value(flag == "--record" ? o.record : o.replay)) return std::nullopt;
        } else if (flag == "--mix") {
            if (!value(o.mix)) return std::nullopt;
        } else if (flag == "--level" || flag == "--preview-level") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Starting at 1 leaves 0 free to mean that no level was asked for, which the checks
            // after the loop rely on.
            if (!ParseNumber(v, n) || n < 1 || n > 75) {
                error = flag + " wants a level from 1 to 75, not '" + v + "'";
                return std::nullopt;
            }
            (flag == "--level" ? o.level : o.previewLevel) = n;
        } else if (flag == "--mode") {
            if (!value(o.mode)) return std::nullopt;
            if (o.mode != "everyday" && o.mode != "endless") {
                error = "--mode is everyday or endless, not '" + o.mode + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
    }
    // A report needs a game that is played by the computer, recorded or replayed. An empty string
    // counts as the flag not being given, here and in the checks below.
    if (!o.report.empty() && !o.autoplay && o.record.empty() && o.replay.empty()) {
        error = "--report needs --autoplay, --record or --replay";
        return std::nullopt;
    }
    if (!o.replay.empty()) {
        // The replay file says what to start; a second source of input would spoil it.
        if (!o.record.empty() || o.autoplay || o.automation || o.level || !o.mode.empty() ||
            o.previewLevel || o.seed || o.frames >= 0 || o.colourMarks) {
            error =
                "--replay takes its level, seed and input from the file: drop the other game flags";
            return std::nullopt;
        }
        // Set before the --mix check below, so "--replay run.json --mix out.wav" passes without
        // --headless being typed.
        o.headless = true;
    }
    if (!o.mix.empty() && !o.headless) {
        error = "--mix needs --headless";
        return std::nullopt;
    }
    // --autoplay is not refused here, so a game played by the computer can be recorded.
    if (!o.record.empty() && (o.automation || o.previewLevel)) {
        error = "--record records a game, not --automation or --preview-level";
        return std::nullopt;
    }
    return o;
}

}  // namespace lp

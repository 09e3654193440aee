#pragma once
// The online parameters as the native rating component of the iOS build hands them over:
// name=value pairs joined by "&" ("QNAdgameByOnDay=2&GamePlaqueTime=15"). Read from the text
// alone, so it can be tested and fuzzed. A piece without "=" names nothing and is skipped; a
// value keeps any further "="; a repeated name keeps its last value.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lp {

struct NativeParamMessage {
    std::map<std::string, std::string> params;

    static NativeParamMessage Parse(std::string_view message);
    /// A whole decimal integer in int range ("15", "-3"); nothing for "", "1.5", "15s", "abc".
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace lp

/*
 * Splits "&"-joined text into a map of raw text values, which callers convert one at a time with
 * ParseInt.
 */
#include "services/NativeParamMessage.h"

#include <charconv>

namespace lp {

NativeParamMessage NativeParamMessage::Parse(std::string_view message) {
    NativeParamMessage parsed;
    size_t from = 0;
    while (from <= message.size()) {
        const size_t amp = message.find('&', from);
        const std::string_view piece = message.substr(
            from, amp == std::string_view::npos ? std::string_view::npos : amp - from);
        const size_t eq = piece.find('=');
        // Only the first "=" splits, so "b=c=d" gives b the value "c=d"; "=x" has an empty name
        // and is dropped.
        if (eq != std::string_view::npos && eq > 0)
            parsed.params[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        from = amp + 1;
    }
    return parsed;
}

std::optional<int> NativeParamMessage::ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first foreign character: "15s" yields 15 but leaves `at` short of
    // `end`. A value such as 2147483648 sets `ec` instead.
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace lp

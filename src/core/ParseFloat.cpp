/*
 * Wraps strtof with checks before and after the call, so that a text is accepted whole or not at
 * all.
 */
#include "core/ParseFloat.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace lp {

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Letters i and n let inf and nan through to strtof, which checks the rest.
    const char first = text[0];
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '.' ||
          first == 'i' || first == 'I' || first == 'n' || first == 'N'))
        return std::nullopt;  // strtof would also take spaces and a '+'
    // strtof needs a terminating null, which a string_view doesn't promise.
    const std::string s(text);
    if (s.find_first_of("xX") != std::string::npos) return std::nullopt;
    // strtof sets errno on a range error but doesn't reset it on success.
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // "1.5a" fails because parsing stops before the end, and "1e50" because it overflows a float.
    if (end != s.c_str() + s.size() || end == s.c_str() || errno == ERANGE) return std::nullopt;
    return v;
}

}  // namespace lp

#pragma once
// A decimal float from the whole of a text, as std::from_chars reads one (no spaces, no '+',
// no hex). Here because not every standard library this game builds with has the float
// overload of from_chars (the browser build's does not).
#include <optional>
#include <string_view>

namespace lp {

std::optional<float> ParseFloat(std::string_view text);

}  // namespace lp

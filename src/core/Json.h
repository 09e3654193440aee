#pragma once
// The JSON reader and writer of the game.
#include <nlohmann/json.hpp>

namespace lp {
using Json = nlohmann::json;
}

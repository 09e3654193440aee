/*
 * Condenses the running game into one comparable record: the state JSON is fetched, its main
 * fields are copied and its whole text is hashed. When no state can be read, the default outcome
 * is returned.
 */
#include "game/GameOutcome.h"

#include <cstdio>
#include <stdexcept>

#include "game/GameAutomation.h"

namespace lp {

namespace {
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

GameOutcome GameOutcome::Current() {
    GameOutcome out;
    Json state;
    try {
        state = GameStateJson();
    } catch (const std::runtime_error&) {
        return out;  // not in a game
    }
    out.inGame = true;
    out.score = state.value("score", 0);
    out.stars = state.value("stars", 0);
    out.state = state.value("state", "");
    out.stateHash = Fnv1a(state.dump());
    return out;
}

Json GameOutcome::ToJson() const {
    if (!inGame) return {{"inGame", false}};
    // Sixteen hex digits and the terminator; a JSON number of 64 bits could be rounded by readers
    // that use doubles.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(stateHash));
    return {
        {"inGame", true}, {"score", score}, {"stars", stars}, {"state", state}, {"stateHash", hex}};
}

}  // namespace lp

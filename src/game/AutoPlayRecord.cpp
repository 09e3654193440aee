/*
 * Flattens the run's figures into a single JSON object whose keys equal the field names.
 */
#include "game/AutoPlayRecord.h"

namespace lp {

// `finished` is not written; a report made during a run shows it by an empty outcome instead.
Json AutoPlayRecord::ToJson() const {
    return {{"outcome", outcome},
            {"capped", capped},
            {"mode", mode},
            {"level", level},
            {"score", score},
            {"stars", stars},
            {"lives", lives},
            {"shots", shots},
            {"swaps", swaps},
            {"dumps", dumps},
            {"skills", skills},
            {"removed", removed},
            {"lost", lost},
            {"declinedRevive", declinedRevive},
            {"maxChain", maxChain},
            {"maxCombo", maxCombo},
            {"gameSeconds", gameSeconds}};
}

}  // namespace lp

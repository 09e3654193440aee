/*
 * Reads and writes both currency counts in the key-value store, passing each value through one
 * clamp.
 */
#include "foundation/PlayerAssets.h"

#include <algorithm>

#include "core/KeyValueStore.h"

namespace lp {

namespace {
// The spelling is part of the save format: under another key, existing balances would read as 0.
constexpr const char* kGoldKey = "UserGlodCount";
constexpr const char* kDiamondKey = "UserDiamondCount";

// -5 becomes 0 and 1000000000 becomes 999999999.
int Held(int value) {
    return std::clamp(value, 0, PlayerAssets::kMaxCurrency);
}
}  // namespace

int PlayerAssets::UserGlodCount() {
    return Held(KeyValueStore::Ins().GetInt(kGoldKey, 0));
}
void PlayerAssets::SetUserGlodCount(int value) {
    KeyValueStore::Ins().SetInt(kGoldKey, Held(value));
}
int PlayerAssets::UserDiamondCount() {
    return Held(KeyValueStore::Ins().GetInt(kDiamondKey, 0));
}
void PlayerAssets::SetUserDiamondCount(int value) {
    KeyValueStore::Ins().SetInt(kDiamondKey, Held(value));
}

}  // namespace lp

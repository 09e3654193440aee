#include "foundation/PlayerAssets.h"

#include "core/KeyValueStore.h"

namespace lp {

namespace {
constexpr const char* kGoldKey = "UserGlodCount";
constexpr const char* kDiamondKey = "UserDiamondCount";
}  // namespace

int PlayerAssets::UserGlodCount() {
    return KeyValueStore::Ins().GetInt(kGoldKey, 0);
}
void PlayerAssets::SetUserGlodCount(int value) {
    KeyValueStore::Ins().SetInt(kGoldKey, value);
}
int PlayerAssets::UserDiamondCount() {
    return KeyValueStore::Ins().GetInt(kDiamondKey, 0);
}
void PlayerAssets::SetUserDiamondCount(int value) {
    KeyValueStore::Ins().SetInt(kDiamondKey, value);
}

}  // namespace lp

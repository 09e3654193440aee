// Kept apart so the pool depends on the track asset only here.
#include "chain/MapConfig.h"
#include "foundation/PoolManager.h"

namespace lp {

std::shared_ptr<MapConfig> PoolManager::LoadMapConfigAsset(const std::string& path) {
    return MapConfig::Load(path);
}

}  // namespace lp

#pragma once
// Loads assets by path and recycles scene objects made from templates. Pooled objects are
// inactive children of the pool's own object and are matched by name: the last segment of the
// template path they were made from ("Prefabs/BallPrefabs/Ball" -> "Ball").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/Sprite.h"

namespace lp {

class MapConfig;

class PoolManager : public Singleton<PoolManager> {
public:
    PoolManager() { InitPool(); }

    /// Bound applied only by Dispose(Transform*).
    int maxSize = 80;
    /// Inactive objects waiting for reuse, oldest first.
    std::vector<GameObject*> objectPool;

    /// A pooled copy or a new one, under `parent`, scale reset (UI stretched) and active.
    GameObject* LoadPrefab(Transform* parent, const std::string& path);
    /// Reuse by name or instantiate and name it `goName`; no reparenting, a pooled copy stays
    /// inactive. Null when there is no template at `path`.
    GameObject* LoadPrefab(const std::string& path, const std::string& goName);
    /// The template at the path as a builder (empty when there is none); no instance.
    std::function<GameObject*()> LoadPrefab(const std::string& goPath);

    /// UI objects fill their parent (anchored position and offsets zero); scale one.
    static void SetLocalScale(GameObject* go);

    /// Deactivates the object and keeps it in the pool (no size limit).
    void Dispose(GameObject* go);
    /// Pools every child of `t`, then destroys the oldest pooled objects beyond maxSize.
    void Dispose(Transform* t);
    /// Destroys every pooled object and unloads unused assets.
    void ClearPool();
    void InitPool();

    /// A track asset "MapConfig/Map_N[_A|_B]"; null when missing or malformed.
    std::shared_ptr<MapConfig> LoadMapConfigAsset(const std::string& path);
    SpritePtr LoadSprite(const std::string& path);
    MaterialPtr LoadMaterial(const std::string& path);
    TexturePtr LoadTexture(const std::string& path);

    /// Last segment of a resource path; the whole path when it has no "/".
    static std::string NameOfPath(const std::string& path);

private:
    bool poolReady_ = false;
};

}  // namespace lp

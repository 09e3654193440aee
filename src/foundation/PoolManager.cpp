/*
 * Recycles scene objects by name and forwards asset loads to Resources. An object leaves
 * objectPool when LoadPrefab hands it out and comes back through Dispose, which deactivates it and
 * parks it under the pool's transform. Since new entries go to the back, both reuse and trimming
 * start with the oldest.
 */
#include "foundation/PoolManager.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/Transform.h"
#include "foundation/MapConfig.h"

namespace lp {

std::string PoolManager::NameOfPath(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Parenting comes before SetLocalScale so that the offsets and scale are set relative to the new
// parent. Activation is last, once the object is in place.
GameObject* PoolManager::LoadPrefab(Transform* parent, const std::string& path) {
    GameObject* go = LoadPrefab(path, NameOfPath(path));
    if (!go) return nullptr;
    go->transform.SetParent(parent, true);
    SetLocalScale(go);
    go->SetActive(true);
    return go;
}

GameObject* PoolManager::LoadPrefab(const std::string& path, const std::string& goName) {
    auto it = std::find_if(objectPool.begin(), objectPool.end(),
                           [&](GameObject* pooled) { return pooled->name == goName; });
    // Taking the entry out before returning it keeps one object from being handed to two callers.
    if (it != objectPool.end()) {
        GameObject* go = *it;
        objectPool.erase(it);
        return go;
    }
    GameObject* go = Resources::Instantiate(path);
    if (!go) return nullptr;
    // This name is what the lookup above matches once the object has been pooled, so renaming it
    // elsewhere prevents its reuse.
    go->name = goName;
    return go;
}

// Only checks that the template exists. The returned builder bypasses the pool and holds its own
// copy of the path, so it can outlive the argument.
std::function<GameObject*()> PoolManager::LoadPrefab(const std::string& goPath) {
    if (!Resources::HasTemplate(goPath)) {
        Log::Error("模板不存在: " + goPath);
        return {};
    }
    return [goPath] { return Resources::Instantiate(goPath); };
}

void PoolManager::SetLocalScale(GameObject* go) {
    if (!go) return;
    // Only objects with a RectTransform get their position and offsets cleared; others keep their
    // position and just have the scale reset.
    if (RectTransform* rect = go->transform.rect()) {
        rect->SetAnchoredPosition3D(Vec3::Zero());
        rect->SetOffsetMin(Vec2{});
        rect->SetOffsetMax(Vec2{});
    }
    go->transform.localScale = Vec3::One();
}

void PoolManager::Dispose(GameObject* go) {
    if (!go || go->isDestroyed()) return;
    // Returning an object twice would hand it out twice later.
    if (std::find(objectPool.begin(), objectPool.end(), go) != objectPool.end()) {
        Log::Warning("对象已在对象池中：" + go->name);
        return;
    }
    go->SetActive(false);
    go->transform.SetParent(transform, true);
    objectPool.push_back(go);
}

void PoolManager::Dispose(Transform* t) {
    if (!t) return;
    // Copy first: pooling reparents, which edits the child list being walked.
    std::vector<Transform*> children = t->children();
    for (Transform* child : children) Dispose(child->gameObject);
    // Trimming waits until all children are pooled: with maxSize 80 and 83 objects, the three
    // oldest are destroyed. A negative maxSize counts as 0 and empties the pool.
    while (static_cast<int>(objectPool.size()) > std::max(maxSize, 0)) {
        GameObject* oldest = objectPool.front();
        objectPool.erase(objectPool.begin());
        GameObject::Destroy(oldest);
    }
}

void PoolManager::ClearPool() {
    if (!poolReady_) return;
    for (GameObject* go : objectPool) GameObject::Destroy(go);
    objectPool.clear();
    Resources::UnloadUnusedAssets();
}

// Forgets the pointers without destroying the objects; ClearPool is the call that destroys them.
void PoolManager::InitPool() {
    objectPool.clear();
    poolReady_ = true;
}

SpritePtr PoolManager::LoadSprite(const std::string& path) {
    return Resources::LoadSprite(path);
}
MaterialPtr PoolManager::LoadMaterial(const std::string& path) {
    return Resources::LoadMaterial(path);
}
TexturePtr PoolManager::LoadTexture(const std::string& path) {
    return Resources::LoadTexture(path);
}

std::shared_ptr<MapConfig> PoolManager::LoadMapConfigAsset(const std::string& path) {
    return MapConfig::Load(path);
}

}  // namespace lp

/*
 * Serves text files from a root folder and builds objects and assets from functions registered by
 * path. Registration has to come before the matching load or Instantiate, which otherwise logs and
 * returns null. Textures, sprites, materials and sounds each have a registry that runs a maker on
 * demand and shares its result until it is unloaded. Templates are not cached: each Instantiate
 * runs the builder again.
 */
#include "core/Resources.h"

#include <fstream>
#include <sstream>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace lp {

namespace {
template <class T>
struct Registry {
    // Makers stay registered after an unload, so a dropped asset can be made again by the next
    // load.
    std::map<std::string, std::function<std::shared_ptr<T>()>> makers;
    std::map<std::string, std::shared_ptr<T>> loaded;

    std::shared_ptr<T> Load(const std::string& path, const char* kind) {
        if (auto it = loaded.find(path); it != loaded.end()) return it->second;
        auto mk = makers.find(path);
        if (mk == makers.end()) {
            Log::Warning(std::string("资源不存在 (") + kind + "): " + path);
            return nullptr;
        }
        auto asset = mk->second();
        // A null result is not kept, so the next load of that path runs the maker again.
        if (asset) loaded[path] = asset;
        return asset;
    }
    // A use count of 1 means the cache holds the only reference. Erasing returns the following
    // iterator, which keeps the walk valid while entries disappear.
    void Unload() {
        for (auto it = loaded.begin(); it != loaded.end();)
            it = it->second.use_count() == 1 ? loaded.erase(it) : std::next(it);
    }
};

struct Store {
    std::string root = LONGPO_DEFAULT_RESOURCES;
    std::map<std::string, Resources::TemplateBuilder> templates;
    Registry<Texture> textures;
    Registry<Sprite> sprites;
    Registry<Material> materials;
    Registry<AudioClip> audio;
};

// Built on first use, so registrations made during static start-up already find the store.
Store& S() {
    static Store store;
    return store;
}

bool SafeResourcePath(const std::string& path) {
    // Resource paths come from tables and code; never let one climb out of the folder.
    return !path.empty() && path.find("..") == std::string::npos && path[0] != '/' &&
           path.find('\\') == std::string::npos;
}
}  // namespace

void Resources::SetRoot(const std::string& folder) {
    // LoadText reads the root on each call, so a change counts from the next read; assets already
    // made stay cached.
    S().root = folder;
}
const std::string& Resources::root() {
    return S().root;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafeResourcePath(path)) return std::nullopt;
    // The order decides when several files share a name: .json wins over .txt. The empty extension
    // comes last and lets a path bring its own.
    for (const char* ext : {".json", ".txt", ""}) {
        std::ifstream in(S().root + "/" + path + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    S().templates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) {
    return S().templates.count(path) > 0;
}

GameObject* Resources::Instantiate(const std::string& path) {
    auto it = S().templates.find(path);
    if (it == S().templates.end()) {
        Log::Error("模板不存在: " + path);
        return nullptr;
    }
    Engine& engine = Engine::Ins();
    engine.BeginBuild();
    // The builder runs between BeginBuild and EndBuild, so whatever it creates falls inside that
    // bracket; EndBuild must follow before the object is handed out.
    GameObject* go = it->second();
    engine.EndBuild();
    return go;
}

void Resources::RegisterTexture(const std::string& p, std::function<TexturePtr()> m) {
    S().textures.makers[p] = std::move(m);
}
void Resources::RegisterSprite(const std::string& p, std::function<SpritePtr()> m) {
    S().sprites.makers[p] = std::move(m);
}
void Resources::RegisterMaterial(const std::string& p, std::function<MaterialPtr()> m) {
    S().materials.makers[p] = std::move(m);
    S().materials.loaded.erase(p);  // a new maker: what the old one made is out of date
}
void Resources::RegisterAudio(const std::string& p, std::function<AudioClipPtr()> m) {
    S().audio.makers[p] = std::move(m);
}

TexturePtr Resources::LoadTexture(const std::string& p) {
    return S().textures.Load(p, "texture");
}
SpritePtr Resources::LoadSprite(const std::string& p) {
    return S().sprites.Load(p, "sprite");
}
MaterialPtr Resources::LoadMaterial(const std::string& p) {
    return S().materials.Load(p, "material");
}
AudioClipPtr Resources::LoadAudio(const std::string& p) {
    return S().audio.Load(p, "audio");
}

void Resources::UnloadUnusedAssets() {
    S().textures.Unload();
    S().sprites.Unload();
    S().materials.Unload();
    S().audio.Unload();
}

}  // namespace lp

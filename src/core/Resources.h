#pragma once
// The resource store, addressed by path without extension ("GameData/LevelBallCount").
// Text and track data are files under the resource folder; templates are builder functions
// registered by path; sprites, materials, textures and sounds come from files or from
// generators registered by path. A loaded asset is kept and shared (the store's own cache).
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/AudioBackend.h"
#include "core/Sprite.h"

namespace lp {

class GameObject;

class Resources {
public:
    using TemplateBuilder = std::function<GameObject*()>;

    /// Folder the file resources are read from.
    static void SetRoot(const std::string& folder);
    static const std::string& root();

    /// Text of "<root>/<path>.json" or "<root>/<path>.txt"; nothing when neither exists.
    static std::optional<std::string> LoadText(const std::string& path);

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    /// Builds a fresh object from the template at `path` (at the root, active); null if none.
    static GameObject* Instantiate(const std::string& path);

    static void RegisterTexture(const std::string& path, std::function<TexturePtr()> make);
    static void RegisterSprite(const std::string& path, std::function<SpritePtr()> make);
    static void RegisterMaterial(const std::string& path, std::function<MaterialPtr()> make);
    static void RegisterAudio(const std::string& path, std::function<AudioClipPtr()> make);
    /// Each returns null (and logs) when nothing is registered under the path.
    static TexturePtr LoadTexture(const std::string& path);
    static SpritePtr LoadSprite(const std::string& path);
    static MaterialPtr LoadMaterial(const std::string& path);
    static AudioClipPtr LoadAudio(const std::string& path);

    /// Drops cached generated assets nobody else holds.
    static void UnloadUnusedAssets();
};

}  // namespace lp

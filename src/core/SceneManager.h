#pragma once
// Scenes by name. A scene is a builder that creates its objects; loading one destroys the
// objects of the last scene (those marked to survive stay) at the end of the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lp {

/// A scene loading in the background. Progress stops at 0.9 until activation is allowed.
struct AsyncSceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    /// Scenes are registered once per process; registering a name again replaces it.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);

    /// Switches scene at the end of the current frame.
    void LoadScene(const std::string& name);
    /// Switches now (between frames: tests and start-up).
    void LoadSceneNow(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }
    /// Called by the engine at the end of each frame.
    void EndOfFrame();

    /// Progress added per frame while a background load is under way.
    float asyncStepPerFrame = 0.3f;

private:
    std::string active_;
    std::string pending_;
    std::shared_ptr<AsyncSceneLoad> async_;
};

}  // namespace lp

/*
 * Builds scenes from a registry of named builder functions shared by the whole process. LoadScene
 * and LoadSceneAsync only record a request, which EndOfFrame carries out through LoadSceneNow.
 * When both are due in one frame, the background load goes first and the pending scene then
 * replaces it.
 */
#include "core/SceneManager.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Log.h"

namespace lp {

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("没有这个场景: " + name);
        return;
    }
    pending_ = name;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("没有这个场景: " + name);
        return;
    }
    Engine& engine = Engine::Ins();
    engine.DestroySceneObjects();
    // Set before the builder runs, so a builder that asks for the active scene gets the new name.
    active_ = name;
    engine.BeginBuild();
    it->second();
    engine.EndBuild();
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName = name;
    if (!Has(name)) {
        Log::Error("没有这个场景: " + name);
        return load;
    }
    async_ = load;
    return load;
}

void SceneManager::EndOfFrame() {
    if (async_) {
        auto load = async_;
        // With the default step of 0.3 the progress reaches 0.9 in the third frame, which also
        // activates the scene if that is allowed.
        if (load->progress < 0.9f)
            load->progress = std::min(0.9f, load->progress + asyncStepPerFrame);
        if (load->progress >= 0.9f && load->allowSceneActivation) {
            // Dropped before the builder runs, so a background load started by the builder is
            // kept.
            async_.reset();
            LoadSceneNow(load->sceneName);
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        // Emptied before loading, so a LoadScene call made by the builder stays queued for the
        // next EndOfFrame.
        pending_.clear();
        LoadSceneNow(name);
    }
}

}  // namespace lp

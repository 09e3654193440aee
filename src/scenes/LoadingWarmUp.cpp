#include "scenes/LoadingWarmUp.h"

#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "core/Resources.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {

using Task = std::function<void()>;

// A browser page built without threads has no worker to give the music to.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

Task PaintSprite(std::string path) {
    return [path = std::move(path)] {
        if (SpritePtr s = Resources::LoadSprite(path); s && s->texture) s->texture->pixels();
    };
}

Task PaintMaterial(std::string path) {
    return [path = std::move(path)] {
        MaterialPtr m = Resources::LoadMaterial(path);
        if (!m) return;
        if (m->mainTexture) m->mainTexture->pixels();
        for (const TexturePtr& f : m->rollFrames) f->pixels();
    };
}

/// Sounds synthesized on a worker thread while the bar fills: the music loops take some
/// 300 ms each, far more than a frame. The worker runs copies of the clips' own makers (pure
/// functions of the score), so the samples are the ones a first play would make.
class SoundWorker {
public:
    void Start(const std::vector<const char*>& paths) {
        if (!kWorkerThreads) return;  // each sound is made on its first play
        std::vector<std::function<std::vector<int16_t>()>> makes;
        for (const char* path : paths) {
            AudioClipPtr clip = Resources::LoadAudio(path);
            if (!clip || !clip->make) continue;  // unknown, or made already
            clips_.push_back(clip);
            makes.push_back(clip->make);
        }
        try {
            done_ = std::async(std::launch::async, [makes = std::move(makes)] {
                std::vector<std::vector<int16_t>> made;
                for (const auto& make : makes) made.push_back(make());
                return made;
            });
        } catch (const std::system_error&) {
            clips_.clear();  // no thread to spare: each sound is made on its first play
        }
    }
    /// Hands the samples to the clips the game has not made itself meanwhile.
    void Finish() {
        if (!done_.valid()) return;
        std::vector<std::vector<int16_t>> made = done_.get();
        for (size_t i = 0; i < clips_.size() && i < made.size(); ++i) {
            if (!clips_[i]->make) continue;
            clips_[i]->samples = std::move(made[i]);
            clips_[i]->make = nullptr;
        }
        clips_.clear();
    }

private:
    std::vector<AudioClipPtr> clips_;
    std::future<std::vector<std::vector<int16_t>>> done_;
};

}  // namespace

// The lobby's first frame: its background, the map's first page (the lobby always opens on
// it), the tab bar, the top bar and the buttons, the level nodes of any player's progress.
constexpr const char* kLobbyPictures[] = {
    "LobbyBg",
    "MapPage_0",
    "PanelFrame",
    "TitleBanner",
    "BottomBar",
    "TabBgSelected",
    "Tab_Game",
    "Tab_Shop",
    "Tab_SignIn",
    "Tab_Upgrade",
    "Tab_Wheel",
    "LevelNode",
    "LevelNodeDone",
    "LevelNodeCurrent",
    "LevelNodeLocked",
    "Star",
    "Coin",
    "Diamond",
    "Heart",
    "Plus",
    "Play",
    "Settings",
    "Help",
    "Calendar",
    "Trophy",
    "Video",
    "Check",
    "RedDot",
    "Arrow",
    "ArrowLeft",
    "ArrowRight",
    "Button_Blue",
    "Button_Green",
    "Button_Orange",
    "PropSlot",
    "Prop_0",
    "Prop_1",
    "Prop_2",
    "ToastBg",
};

std::vector<Task> LoadingWarmUp::Tasks() {
    std::vector<Task> tasks;
    auto sounds = std::make_shared<SoundWorker>();
    // What the lobby and a level play first: the lobby's music, then a level's opening (its
    // chime and the ribbon running along the track), its music and first shots.
    tasks.push_back([sounds] {
        sounds->Start({SoundPaths::kLobbyMusic, SoundPaths::kButton, SoundPaths::kGameStart,
                       SoundPaths::kRibbon, SoundPaths::kGameMusic, SoundPaths::kShoot,
                       SoundPaths::kSwap, SoundPaths::kHit, SoundPaths::kPop});
    });
    for (const char* name : kLobbyPictures) tasks.push_back(PaintSprite(ArtPaths::Ui(name)));
    // The opening ribbon's trail and sparks.
    tasks.push_back(PaintMaterial(ArtPaths::kRibbonMaterial));
    tasks.push_back(PaintMaterial(ArtPaths::kSparkMaterial));
    tasks.push_back([sounds] { sounds->Finish(); });  // the last loading frame
    return tasks;
}

}  // namespace lp

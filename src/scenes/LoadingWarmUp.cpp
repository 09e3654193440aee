#include "scenes/LoadingWarmUp.h"

#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "core/AudioBackend.h"
#include "core/Engine.h"
#include "core/RenderBackend.h"
#include "core/Resources.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/PanelArt.h"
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

/// Paints the texture, or its next step, and hands it to the backend once it is painted:
/// the frame that first draws it finds it painted and uploaded.
void Make(Texture& texture, bool oneStep = false) {
    if (oneStep ? !texture.PaintStep() : texture.pixels().empty()) return;
    if (RenderBackend* backend = Engine::Ins().renderBackend()) backend->Prepare(texture);
}

Task PaintSprite(std::string path, bool oneStep = false) {
    return [path = std::move(path), oneStep] {
        if (SpritePtr s = Resources::LoadSprite(path); s && s->texture) Make(*s->texture, oneStep);
    };
}

Task PaintMaterial(std::string path) {
    return [path = std::move(path)] {
        MaterialPtr m = Resources::LoadMaterial(path);
        if (!m) return;
        if (m->mainTexture) Make(*m->mainTexture);
        for (const TexturePtr& f : m->rollFrames) Make(*f);
    };
}

/// Sounds synthesized on a worker thread: the music loops take some 300 ms each, far more
/// than a frame. The worker runs copies of the clips' own makers (pure functions of the score),
/// so the samples are the ones a first play would make. Until they are handed over, a clip
/// played waits for its samples instead of making them a second time.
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
            made_->done = std::async(std::launch::async, [makes = std::move(makes)] {
                std::vector<std::vector<int16_t>> made;
                for (const auto& make : makes) made.push_back(make());
                return made;
            });
        } catch (const std::system_error&) {
            clips_.clear();  // no thread to spare: each sound is made on its first play
            return;
        }
        for (size_t i = 0; i < clips_.size(); ++i)
            clips_[i]->make = [made = made_, i] { return made->Take(i); };
    }
    /// Hands the samples to the clips not played meanwhile, and the clips to the audio
    /// backend to make ready for their first play.
    void Finish() {
        AudioBackend* audio = Engine::Ins().audioBackend();
        for (const AudioClipPtr& clip : clips_)
            if (clip->Prepare(); audio) audio->Prepare(*clip);
        clips_.clear();
    }

private:
    struct Made {
        std::future<std::vector<std::vector<int16_t>>> done;
        std::vector<std::vector<int16_t>> samples;
        std::vector<int16_t> Take(size_t i) {
            if (done.valid()) samples = done.get();
            return i < samples.size() ? std::move(samples[i]) : std::vector<int16_t>{};
        }
    };
    std::vector<AudioClipPtr> clips_;
    std::shared_ptr<Made> made_ = std::make_shared<Made>();
};

/// What the lobby and a level play first, after the lobby's music: a level's opening (its
/// chime and the ribbon running along the track), its music and first shots.
constexpr const char* kFirstSounds[] = {
    SoundPaths::kButton, SoundPaths::kGameStart, SoundPaths::kRibbon, SoundPaths::kGameMusic,
    SoundPaths::kShoot,  SoundPaths::kSwap,      SoundPaths::kHit,    SoundPaths::kPop};
/// The opening ribbon's trail and sparks.
constexpr const char* kRibbonMaterials[] = {ArtPaths::kRibbonMaterial, ArtPaths::kSparkMaterial};

}  // namespace

/// A picture and the steps it is painted in: a big one takes a task per step, so that no
/// loading frame paints all of it.
struct Picture {
    const char* name;
    int steps = 1;
};

// The lobby's first frame: its background, the map's first page (the lobby always opens on
// it), the tab bar, the top bar and the buttons, the level nodes of any player's progress.
constexpr Picture kLobbyPictures[] = {
    {"LobbyBg", PanelArt::kLobbyBackgroundSteps},
    {"MapPage_0", PanelArt::kMapPageSteps},
    {"PanelFrame"},
    {"TitleBanner"},
    {"BottomBar"},
    {"TabBgSelected"},
    {"Tab_Game"},
    {"Tab_Shop"},
    {"Tab_SignIn"},
    {"Tab_Upgrade"},
    {"Tab_Wheel"},
    {"LevelNode"},
    {"LevelNodeDone"},
    {"LevelNodeCurrent"},
    {"LevelNodeLocked"},
    {"Star"},
    {"Coin"},
    {"Diamond"},
    {"Heart"},
    {"Plus"},
    {"Play"},
    {"Settings"},
    {"Help"},
    {"Calendar"},
    {"Trophy"},
    {"Video"},
    {"Check"},
    {"RedDot"},
    {"Arrow"},
    {"ArrowLeft"},
    {"ArrowRight"},
    {"Button_Blue"},
    {"Button_Green"},
    {"Button_Orange"},
    {"PropSlot"},
    {"Prop_0"},
    {"Prop_1"},
    {"Prop_2"},
    {"ToastBg"},
};

// The boot scene's first frame, biggest first; the tall screens' background last (a
// window's shape picks one of the two only when the scene starts).
constexpr const char* kBootPictures[] = {
    ArtPaths::kBootBackground,     "Sprites/UI/Logo",        "Sprites/UI/PanelFrame",
    "Sprites/UI/PanelInner",       "Sprites/UI/TitleBanner", "Sprites/UI/Button_Gray",
    "Sprites/UI/Button_Green",     "Sprites/UI/BarFrame",    "Sprites/UI/BarFill_Yellow",
    ArtPaths::kBootBackgroundTall,
};

std::vector<Task> LoadingWarmUp::Tasks() {
    std::vector<Task> tasks;
    // The lobby's music on a worker of its own, handed over halfway: converting it to the
    // device's format then has half the bar to run in.
    auto music = std::make_shared<SoundWorker>(), sounds = std::make_shared<SoundWorker>();
    tasks.push_back([music, sounds] {
        music->Start({SoundPaths::kLobbyMusic});
        sounds->Start({std::begin(kFirstSounds), std::end(kFirstSounds)});
    });
    for (const Picture& p : kLobbyPictures)
        for (int i = 0; i < p.steps; ++i)
            tasks.push_back(PaintSprite(ArtPaths::Ui(p.name), p.steps > 1));
    for (const char* path : kRibbonMaterials) tasks.push_back(PaintMaterial(path));
    tasks.insert(tasks.begin() + static_cast<long>(tasks.size() / 2), [music] { music->Finish(); });
    tasks.push_back([sounds] { sounds->Finish(); });  // the last loading frame
    return tasks;
}

void LoadingWarmUp::BootFirstFrame() {
    for (const char* path : kBootPictures)
        if (SpritePtr s = Resources::LoadSprite(path); s && s->texture) s->texture->pixels();
}

void LoadingWarmUp::LevelOpening() {
    if (!Engine::Ins().renderBackend()) return;  // nothing is seen or heard: nothing is made
    // The level's music plays on its first frame: the worker starts with the ribbon.
    SoundWorker().Start({SoundPaths::kRibbon, SoundPaths::kShoot, SoundPaths::kSwap,
                         SoundPaths::kHit, SoundPaths::kPop});
    for (const char* path : kRibbonMaterials) PaintMaterial(path)();
}

}  // namespace lp

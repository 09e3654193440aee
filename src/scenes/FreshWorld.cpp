/*
 * Swaps process-wide state for the life of one object: the constructor saves the folder and screen
 * size, sets the world's own, and builds the engine last, before the content registers; the
 * destructor undoes this, engine first.
 */
#include "scenes/FreshWorld.h"

#include "core/Input.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "scenes/GameContent.h"

namespace lp {

FreshWorld::FreshWorld(Settings settings)
    : keepStore_(settings.keepInstalledStore),
      savedRoot_(Resources::root()),
      savedWidth_(Screen::width()),
      savedHeight_(Screen::height()) {
    if (!settings.resources.empty()) Resources::SetRoot(settings.resources);
    // Both sides must be positive: 800 by 0 changes nothing.
    if (settings.screenWidth > 0 && settings.screenHeight > 0)
        Screen::SetSize(settings.screenWidth, settings.screenHeight);
    if (!keepStore_)
        KeyValueStore::Install(settings.store ? std::move(settings.store)
                                              : std::make_unique<MemoryKeyValueStore>());
    // Comes after the store is installed, so the data object made below starts on this world's
    // store.
    GameData::ResetInstance();
    CommandMethod::ResetCaches();
    if (settings.startData) GameData::Ins();
    if (settings.seed) Random::Seed(*settings.seed);
    engine_ = std::make_unique<Engine>();
    if (settings.content)
        settings.content();
    else
        RegisterGameContent();
}

FreshWorld::~FreshWorld() {
    // Ends while the world's folder, store and data are still in place.
    engine_.reset();
    Resources::SetRoot(savedRoot_);
    Screen::SetSize(savedWidth_, savedHeight_);
    if (!keepStore_) KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    GameData::ResetInstance();
    CommandMethod::ResetCaches();
}

void FreshWorld::Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(1.0f / 60.0f);
}

}  // namespace lp

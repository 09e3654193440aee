// Stored values: any text under each key the game reads lists, counts and times from, read
// back through the game's own readers; the same text as a stored integer list and as a date.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlaqueInterval.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"

namespace {
const lp::PlayerKey kListKeys[] = {lp::PlayerKey::PlayerPassLevelArr, lp::PlayerKey::SkillLevelArr,
                                   lp::PlayerKey::PlayerPropCountArr};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One world for the whole run, never destroyed: at exit the values that registered for the
    // world's end are already gone, and ending it then would touch them.
    static lp::Engine& engine = *new lp::Engine;
    (void)engine;
    static bool quiet = (lp::Log::SetConsoleLevel(lp::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    lp::KeyValueStore::Install(std::make_unique<lp::MemoryKeyValueStore>());
    lp::KeyValueStore& store = lp::KeyValueStore::Ins();
    for (lp::PlayerKey key : kListKeys) store.SetString(lp::KeyName(key), text);
    store.SetString(lp::KeyName(lp::PlayerKey::GamePlaqueTime), text);
    lp::GameData::ResetInstance();
    lp::GameData* game = lp::GameData::Ins();
    game->GetPassLevelArr();
    game->GetPropLevelArr();
    game->GetPropSkillCountArr();
    game->SetPropSkillCountArr(size % 5, static_cast<int>(size) - 100);
    game->SetPassStarByLevel(static_cast<int>(size % 80), 3);
    game->GetBombRadius();
    lp::PlayerAssets::SetUserGlodCount(lp::PlayerAssets::UserGlodCount() + 1000);
    lp::PlaqueInterval::Pass(lp::PlayerKey::GamePlaqueTime, lp::PlaqueInterval::kGameDefault);
    lp::CommandMethod::JsonToIntList(text);
    for (const char* pattern : {"yyyy/M/d", "yyyy-MM-dd", "d.M.yyyy"}) {
        lp::Clock::SetShortDatePattern(pattern);
        if (auto date = lp::Clock::ParseShortDate(text)) lp::Clock::AddDays(*date, 1);
    }
    lp::Clock::SetShortDatePattern("yyyy/M/d");
    return 0;
}

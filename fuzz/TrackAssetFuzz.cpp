// Track assets: any text as a track, loaded, set up and walked the way a level uses it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "core/Log.h"
#include "foundation/MapConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lp::fuzz::FuzzScratch scratch;
    static bool quiet = (lp::Log::SetConsoleLevel(lp::LogLevel::Error), true);
    (void)quiet;
    scratch.Put("MapConfig/Map_F", std::string(reinterpret_cast<const char*>(data), size));
    auto track = lp::MapConfig::Load("MapConfig/Map_F");
    if (!track) return 0;
    track->InitMapConfig();
    for (float progress : {-1.0f, 0.0f, 0.5f, 3.0f, 1e9f}) track->GameSuccessBehindPoints(progress);
    return 0;
}

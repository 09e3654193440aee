// Cost of making the generated art when it is first shown or played: a level background
// (target under 30 ms), one ball material (16 roll frames), the interface icons, and the sounds.
#include <benchmark/benchmark.h>

#include "core/Resources.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/audio/GameSounds.h"
#include "scenes/audio/MusicComposer.h"

namespace {

void BM_LevelBackground(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // the track assets are read once by the real load too; keep file reading out of the loop
    const auto tracks = lp::BackgroundArt::LoadTracks(level);
    const auto cannon = lp::BackgroundArt::CannonPosition(level);
    for (auto _ : state) {
        auto tex =
            lp::BackgroundArt::Paint(lp::BackgroundArt::ThemeOfLevel(level), tracks, cannon, 1);
        benchmark::DoNotOptimize(tex->pixels().data());
    }
}
BENCHMARK(BM_LevelBackground)
    ->Arg(1)
    ->Arg(16)
    ->Arg(31)
    ->Arg(46)
    ->Arg(61)
    ->Unit(benchmark::kMillisecond);

// frames are painted when first drawn: this paints all sixteen, as a level showing every
// roll angle of the colour does
void BM_BallMaterial(benchmark::State& state) {
    for (auto _ : state) {
        auto m = lp::BallArt::Material("bench", lp::BallArt::Kind::Colour, 2, false);
        for (const lp::TexturePtr& f : m->rollFrames) benchmark::DoNotOptimize(f->pixels().data());
    }
}
BENCHMARK(BM_BallMaterial)->Unit(benchmark::kMillisecond);

void BM_AllIcons(benchmark::State& state) {
    for (auto _ : state)
        for (const char* n : lp::ArtPaths::kUiIcons)
            if (lp::TexturePtr icon = lp::IconArt::Make(n))
                benchmark::DoNotOptimize(icon->pixels().data());  // painted
}
BENCHMARK(BM_AllIcons)->Unit(benchmark::kMillisecond);

void BM_GameMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lp::MusicComposer::GameLoop());
}
BENCHMARK(BM_GameMusic)->Unit(benchmark::kMillisecond);

void BM_RibbonSound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lp::GameSounds::Ribbon());
}
BENCHMARK(BM_RibbonSound)->Unit(benchmark::kMillisecond);

}  // namespace

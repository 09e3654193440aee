#pragma once
// The generated sprites that are plain pictures (not nine-sliced frames, not ball icons): what
// the art tests check one by one and what the contact sheet shows.
#include <string>
#include <vector>

#include "scenes/art/ArtPaths.h"

namespace lp::test {

inline std::vector<std::string> EveryPlainSprite() {
    std::vector<std::string> paths;
    for (int c = -1; c < 6; ++c) paths.push_back(ArtPaths::BallTail(c));
    for (const char* p :
         {ArtPaths::kShootBomb,     ArtPaths::kShootEliminate, ArtPaths::kBallShadow,
          ArtPaths::kFloatHalo,     ArtPaths::kCannon,         ArtPaths::kCannonBase,
          ArtPaths::kAimDot,        ArtPaths::kEndCaveat,      ArtPaths::kParticleGlow,
          ArtPaths::kParticleSpark, ArtPaths::kParticleRing,   ArtPaths::kParticleShard,
          ArtPaths::kParticleSmoke, ArtPaths::kParticleRibbon, ArtPaths::kMeteor,
          ArtPaths::kChainLabel,    ArtPaths::kComboLabel,     ArtPaths::kPlus100,
          ArtPaths::kPlus10,        ArtPaths::kPopupGlow})
        paths.push_back(p);
    for (int d = 0; d < 10; ++d) paths.push_back(ArtPaths::Digit(d));
    for (int m = 0; m < 5; ++m) paths.push_back(ArtPaths::Hourglass(m));
    for (int m = 0; m < 5; ++m) paths.push_back(ArtPaths::Bridge(m));
    for (const char* n : ArtPaths::kUiIcons) paths.push_back(ArtPaths::Ui(n));
    paths.push_back(ArtPaths::kLobbyBackground);
    for (int m = 0; m < 5; ++m) paths.push_back(ArtPaths::MapPage(m));
    return paths;
}

}  // namespace lp::test

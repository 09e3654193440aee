#pragma once
// Templates of the game scene's effects and track features, registered by path:
//   "Prefabs/EffectPrefabs/Ridge"             a crossing: bridge deck, a "RidgeUp" zone for the
//                                             lane passing over, a "RidgeDown" zone for the one
//                                             passing under (both on the crossing point)
//   "Prefabs/EffectPrefabs/RidgeUp", "RidgeDown"  a single zone of one kind
//   "Prefabs/EffectPrefabs/HourGlass"         hourglass pickup (child 0: its pickup effect)
//   "Prefabs/EffectPrefabs/BG_FX_<0..4>"      background animation set of a map
//   "Prefabs/EffectPrefabs/ParticleMap"       ribbon running along a track
//   "Prefabs/EffectPrefabs/EndGetScores"      +100 pop-up of the closing ribbon
//   "Prefabs/EffectPrefabs/ElimGetScores"     chain / combo pop-up
//   "Prefabs/EffectPrefabs/EndCaveat"         end-hole warning
//   "Prefabs/EffectPrefabs/Effect_Skill_lHuo" meteor shower of the meteor skill
namespace lp {

class GameObject;

void RegisterEffectTemplates();

/// The cannon's looks of a loaded special ball (not pooled: the scene makes one of each).
GameObject* BuildShootEliminateLook();
GameObject* BuildShootBombLook();

}  // namespace lp

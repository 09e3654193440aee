#pragma once
// The game scene "Scenes/GameScene": the game controller, one chain controller per track with
// its ball factory (the factory's object holds the track's balls), the shared cannon with its
// two slot balls and special looks, the effects manager, the pool, the interface sounds, the
// level background, the camera and the HUD.
//
// Objects by path (the automation and tests find them there):
//   "Main Camera", "PoolManager", "SoundManager", "LevelBG", "GameFXManager", "ShootBalls",
//   "GameManager", "GameManager/GameLogicManager_0/BallsFactory" (and _1),
//   "BallsCannon" (child 0 the barrel, child 1 "Slots" with "Ball_0", "Ball_1" and the looks),
//   "GameCanvas" (the HUD, its widgets listed in scenes/GameHud.h), "AndroidSDKManager" (the
//   platform bridges).
namespace lp {

inline constexpr const char* kGameSceneName = "Scenes/GameScene";

/// Registers the scene, the ball and effect templates it uses and the game's automation
/// commands. Safe to call more than once.
void RegisterGameScene();

}  // namespace lp

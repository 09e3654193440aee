#pragma once
// The boot scene, the first of every start: the splash (background by screen class, logo,
// title, version, the health advice), the agreement dialog, the app-store channel's login
// choice and the loading bar, run by the Login controller, with the platform bridges.
namespace lp {

inline constexpr const char* kBootSceneName = "Scenes/BootScene";

void RegisterBootScene();

}  // namespace lp

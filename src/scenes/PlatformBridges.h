#pragma once
// The scene object of the platform bridges: "AndroidSDKManager" (the name the Android host
// sends its callbacks to) with Android_SDkManager, WXSDK (its share lists filled with the
// game's share texts and pictures), UmengGameUApp, the rating bridge and the inert iOS bridges.
// Every scene that can ask for a video, a share or a report builds one; it goes with its scene. The
// first one also makes the process's MacGetParam, which outlives it.
namespace lp {

void BuildPlatformBridges();

}  // namespace lp

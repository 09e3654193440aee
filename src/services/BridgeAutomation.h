#pragma once
// Automation commands that act as the Android host (see docs/automation.md):
//   video.complete  the host reports a completed rewarded video; an open video overlay closes
//                   answer: "overlay" (whether one was open)
//   video.close     the player closes the video overlay early: nothing is reported
//                   answer: "overlay"
//   login.complete  the host reports a completed login
//   params          the online parameters: "requested", "paramDict", "OnLineParam" and the
//                   three share strings of GameData
//   params.native   delivers "message" (name=value&...) as the native rating component would;
//                   answer: the two rating limits
namespace lp {

void RegisterBridgeAutomation();

}  // namespace lp

#pragma once
// Resource paths of the game's generated art (lp::Resources). The ball, hourglass, level
// background and reward-icon paths are the ones the game code loads by rule; the rest are the
// names the scenes and templates use for their widgets and effects. docs/art.md lists them all.
#include <string>

#include "foundation/SpecialBalls.h"

namespace lp::ArtPaths {

inline std::string Num(int n) {
    return std::to_string(n);
}

// --- balls -------------------------------------------------------------------------------------
/// Track ball of colour 0..5, or of a pickup type name ("colours", "bomb").
inline std::string BallMaterial(const std::string& key) {
    return "Materials/Balls/BallMaterial_" + key;
}
inline std::string BallMaterial(int colour) {
    return BallMaterial(Num(colour));
}
/// Ball in the cannon or in flight: colour 0..5 or "colours".
inline std::string CannonBallMaterial(const std::string& key) {
    return "Materials/Balls/CannonBallMaterial_" + key;
}
inline std::string CannonBallMaterial(int colour) {
    return CannonBallMaterial(Num(colour));
}
/// Icon of a special type (BallType number) shown on top of the ball, "" for a plain ball. The
/// icon paths are the special-ball table's (foundation/SpecialBalls.h).
inline std::string BallPropSprite(int type) {
    const SpecialBall* kind = SpecialBalls::Find(static_cast<BallType>(type));
    return kind ? kind->icon : "";
}
/// Material of that icon on a ball of `colour` (-1..5).
inline std::string BallPropMaterial(int colour, int type) {
    return "Materials/SpecialBalls/BallProp_" + Num(colour) + "_" + Num(type);
}
/// Streak behind a flying ball of `colour` (-1 for the colour-wild ball).
inline std::string BallTail(int colour) {
    return "Sprites/Ball/BallTail_" + Num(colour);
}
inline constexpr const char* kShootBomb = "Sprites/Ball/ShootBomb";
inline constexpr const char* kShootEliminate = "Sprites/Ball/ShootEliminate";
inline constexpr const char* kBallShadow = "Sprites/Ball/BallShadow";
inline constexpr const char* kFloatHalo = "Sprites/Ball/FloatHalo";

// --- cannon and track features -----------------------------------------------------------------
inline constexpr const char* kCannon = "Sprites/Cannon/Cannon";
inline constexpr const char* kCannonBase = "Sprites/Cannon/CannonBase";
inline constexpr const char* kAimDot = "Sprites/Cannon/AimDot";
/// Hourglass pickup of map 0..4.
inline std::string Hourglass(int map) {
    return "Sprites/Hourglass/Hourglass_" + Num(map);
}
/// Bridge deck where a track passes over another, map 0..4.
inline std::string Bridge(int map) {
    return "Sprites/Track/Bridge_" + Num(map);
}
inline constexpr const char* kEndCaveat = "Sprites/Effects/EndCaveat";

// --- effects -----------------------------------------------------------------------------------
inline constexpr const char* kParticleGlow = "Sprites/Effects/ParticleGlow";
inline constexpr const char* kParticleSpark = "Sprites/Effects/ParticleSpark";
inline constexpr const char* kParticleRing = "Sprites/Effects/ParticleRing";
inline constexpr const char* kParticleShard = "Sprites/Effects/ParticleShard";
inline constexpr const char* kParticleSmoke = "Sprites/Effects/ParticleSmoke";
inline constexpr const char* kParticleRibbon = "Sprites/Effects/ParticleRibbon";
inline constexpr const char* kMeteor = "Sprites/Effects/Meteor";
/// Particle materials (additive, white-ish textures tinted by the particle colour).
inline constexpr const char* kGlowMaterial = "Materials/Effects/Glow";
inline constexpr const char* kSparkMaterial = "Materials/Effects/Spark";
inline constexpr const char* kRingMaterial = "Materials/Effects/Ring";
inline constexpr const char* kSmokeMaterial = "Materials/Effects/Smoke";
inline constexpr const char* kRibbonMaterial = "Materials/Effects/Ribbon";
inline constexpr const char* kFireMaterial = "Materials/Effects/Fire";
/// Burst of a removed ball of colour 0..5: shard particles in the ball's colour.
inline std::string BurstMaterial(int colour) {
    return "Materials/Effects/Burst_" + Num(colour);
}
/// Score digits 0..9 of the chain and combo pop-ups.
inline std::string Digit(int d) {
    return "Sprites/Effects/Digit_" + Num(d);
}
inline constexpr const char* kChainLabel = "Sprites/Effects/Chain";
inline constexpr const char* kComboLabel = "Sprites/Effects/Combo";
inline constexpr const char* kPlus100 = "Sprites/Effects/Plus100";
inline constexpr const char* kPlus10 = "Sprites/Effects/Plus10";
inline constexpr const char* kPopupGlow = "Sprites/Effects/PopupGlow";

// --- level backgrounds (textures) --------------------------------------------------------------
inline std::string LevelBackground(int level) {
    return "GameMap/Map_Level_" + Num(level);
}

// --- reward-button icons (textures) ------------------------------------------------------------
inline constexpr const char* kRewardVideo = "public/shipin";
inline constexpr const char* kRewardShare = "public/shipin_web";
inline constexpr const char* kRewardVideoAgain = "public/zaici";
inline constexpr const char* kRewardShareAgain = "public/zaici_web";

// --- interface (canvas sprites, authored at 2x: pixelsPerUnit 200) -----------------------------
inline std::string Ui(const std::string& name) {
    return "Sprites/UI/" + name;
}
/// Nine-sliced frames and bars.
inline constexpr const char* kUiSliced[] = {
    "PanelFrame",     "PanelInner",    "TitleBanner",   "ToastBg",          "TopBar",
    "BottomBar",      "TabBg",         "TabBgSelected", "Button_Green",     "Button_Orange",
    "Button_Blue",    "Button_Gray",   "Button_Red",    "BarFrame",         "BarFill_Green",
    "BarFill_Yellow", "BarFill_Blue",  "PropSlot",      "PropSlotSelected", "SignDay",
    "SignDayToday",   "SignDayMakeUp", "Badge"};
/// Plain pictures.
inline constexpr const char* kUiIcons[] = {"White",
                                           "Star",
                                           "StarEmpty",
                                           "Coin",
                                           "Diamond",
                                           "Heart",
                                           "Prop_0",
                                           "Prop_1",
                                           "Prop_2",
                                           "Prop_3",
                                           "Prop_4",
                                           "Skill_0",
                                           "Skill_1",
                                           "Skill_2",
                                           "Skill_3",
                                           "Skill_4",
                                           "Close",
                                           "Pause",
                                           "Settings",
                                           "Music",
                                           "Sound",
                                           "Vibration",
                                           "Play",
                                           "Home",
                                           "Restart",
                                           "Help",
                                           "Lock",
                                           "Check",
                                           "Arrow",
                                           "ArrowLeft",
                                           "ArrowRight",
                                           "Plus",
                                           "RedDot",
                                           "Video",
                                           "Share",
                                           "OffMark",
                                           "ToggleOn",
                                           "ToggleOff",
                                           "SliderKnob",
                                           "CooldownMask",
                                           "Tab_SignIn",
                                           "Tab_Wheel",
                                           "Tab_Game",
                                           "Tab_Upgrade",
                                           "Tab_Shop",
                                           "LevelNode",
                                           "LevelNodeDone",
                                           "LevelNodeLocked",
                                           "LevelNodeCurrent",
                                           "WheelSector",
                                           "WheelSectorLit",
                                           "WheelFrame",
                                           "WheelPointer",
                                           "WheelHub",
                                           "Logo",
                                           "Gift",
                                           "Trophy",
                                           "Calendar",
                                           "Gold_Pile",
                                           "Diamond_Pile"};
/// Full pictures: the lobby backdrop and the five map pages of the carousel.
inline constexpr const char* kLobbyBackground = "Sprites/UI/LobbyBg";
/// The boot scene's splash: standard and tablet-like screens, and tall ones.
inline constexpr const char* kBootBackground = "Sprites/UI/BootBg";
inline constexpr const char* kBootBackgroundTall = "Sprites/UI/BootBg_X";
/// The app-store channel's own logo.
inline constexpr const char* kStoreLogo = "Sprites/UI/Logo_Store";
inline std::string MapPage(int map) {
    return "Sprites/UI/MapPage_" + Num(map);
}

}  // namespace lp::ArtPaths

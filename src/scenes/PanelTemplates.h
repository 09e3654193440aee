#pragma once
// The game scene's pop-up panel templates, registered by path. GameUIManager reaches their
// widgets by the child indices and paths declared once in game/PausePanelWidgets.h,
// game/GameOverPanelWidgets.h and game/GameEndPanelWidgets.h; the builders create the children
// in that order (tests/hud/PanelWidgetsTest.cpp checks each one). In short:
//
// PausePanel    root (dim backdrop) / Body: title, music row, sound row, restart, continue,
//               tip, emblem, vibration row, the desktop's keys.
// GameOverPanel root / Body: Succeed (decoration, two lobby buttons, score, best, gold, stars,
//               watch-video button, new-record mark, captions) and Failed (frame, FailPage,
//               RevivePage).
// GameEndPanel  root / Parent: Succeed (EveryDayUI, EndLessUI, WatchAds, BackBtn) and Failed
//               (ContextTextEvery, ContextTextEnd, BackBtn).
namespace lp {

/// Registers the three templates under GameUIManager's paths. Safe to call more than once.
void RegisterPanelTemplates();

}  // namespace lp

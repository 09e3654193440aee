#pragma once
// The game scene's pop-up panel templates, registered by path. GameUIManager finds their
// widgets by child index and by path, so the trees below are part of the contract:
//
// "Prefabs/PopPrefabs/PausePanel"   root (dim backdrop) / child 0 the body:
//   0 title ribbon, 1 music row, 2 sound row, 7 vibration row (each row's child 0 the toggle,
//   whose child 0 is the "off" mark), 3 restart, 4 continue, 5 tip, 6 emblem (click sound).
// "Prefabs/PopPrefabs/GameOverPanel" root / child 0 the body:
//   0 success page: 0 decoration, 1 "rive" and 2 "next" buttons, 3 score, 4 best, 5 gold
//     texts, 6 stars (children 0..2 empty slots, 3..5 the stars), 7 watch-video button
//     (child 0 its caption, child 1 its icon), 8 new-record mark, then captions
//   1 failure side: 0 frame, 1 failure page (0 score, 1 best, 2 "quit" and 3 "rive"
//     buttons, then decoration), 2 revive page (0 "diamond", 1 "advert", 2 "close", then
//     decoration)
// "Prefabs/PopPrefabs/GameEndPanel"  root / child 0 "Parent":
//   "Succeed" ("EveryDayUI" with "ContextText" and "AwardText"; "EndLessUI" with
//   "RecordBest", "ScoreText", "BestScoreText" and "Award" (five award pictures); "BackBtn";
//   "WatchAds", child 0 its caption), "Failed" ("ContextTextEvery", "ContextTextEnd",
//   "BackBtn").
namespace lp {

/// Registers the three templates under GameUIManager's paths. Safe to call more than once.
void RegisterPanelTemplates();

}  // namespace lp

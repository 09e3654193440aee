#pragma once
// The widgets of the rating request template: the names and paths that the template builder
// (scenes/ReputationTemplate.cpp) creates. A test checks them.
namespace lp::GoodReputationPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/GoodReputationPanel";
inline constexpr const char* kName = "GoodReputationPanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/CloseBtn";
inline constexpr const char* kComment = "Body/Board/CommentBtn";
inline constexpr const char* kSuggest = "Body/Board/SuggestBtn";

}  // namespace lp::GoodReputationPanelWidgets

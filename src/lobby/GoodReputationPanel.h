#pragma once
// The rating request, a pop-up of the lobby: rate the game in the store, send a suggestion, or
// close. Opened through the lobby when the rating rules allow a prompt
// (QNGoodReputationSDK_IOS::GetGoodReputation).
//
// Template "Prefabs/PopPrefabs/GoodReputationPanel" (ids below shared with its builder):
//   root (dim backdrop, this component) / child 0 the body: CloseBtn, CommentBtn, SuggestBtn.
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace lp {

class Button;

class GoodReputationPanel : public Singleton<GoodReputationPanel> {
public:
    static constexpr const char* kPath = "Prefabs/PopPrefabs/GoodReputationPanel";
    static constexpr int kBody = 0;  ///< root child: the sliding body

    Button* CloseBtn = nullptr;
    Button* CommentBtn = nullptr;
    Button* SuggestBtn = nullptr;
    /// The rating rules' record that the store's rating page was opened
    /// (QNGoodReputationSDK_IOS::RateWithUrl), handed over by the scene.
    std::function<void(const std::string& rateSuccessMessage)> rateWithUrl;

    void OnDestroy() override;
    void CreateGoodReputationPanel();
    void OnClick_Comment();
    void OnClick_Suggest();
    void OnClick_CloseFun();
};

}  // namespace lp

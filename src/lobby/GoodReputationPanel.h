#pragma once
// The rating request, a pop-up of the lobby: rate the game in the store, send a suggestion, or
// close. Opened through the lobby when the rating rules allow a prompt
// (QNGoodReputationSDK_IOS::GetGoodReputation).
//
// Its template and widgets: GoodReputationPanelWidgets.h.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "lobby/GoodReputationPanelWidgets.h"

namespace lp {

class Button;

class GoodReputationPanel : public Singleton<GoodReputationPanel> {
public:
    static constexpr const char* kPath = GoodReputationPanelWidgets::kPath;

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

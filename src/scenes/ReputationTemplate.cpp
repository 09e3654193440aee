// "Prefabs/PopPrefabs/GoodReputationPanel": the tree GoodReputationPanel.h describes.
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "lobby/GoodReputationPanel.h"
#include "lobby/GoodReputationPanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"
#include "services/QNGoodReputationSDK_IOS.h"

namespace lp {

// Builds the dialog that asks for a rating and fills the panel component's button fields. The
// component is added before the buttons exist, so code run while it is being added cannot use them
// yet.
GameObject* BuildGoodReputationPanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, GoodReputationPanelWidgets::kName, kit::PopKind::Modal);
    auto* panel = root->AddComponent<GoodReputationPanel>();
    panel->rateWithUrl = [](const std::string& message) {
        // Looked up at the moment of the call, because the rating bridge belongs to a scene object
        // and may be gone; without one the request is dropped.
        if (QNGoodReputationSDK_IOS* rating = QNGoodReputationSDK_IOS::Ins())
            rating->RateWithUrl(message);
    };
    // Shared by the board and its close button, which is placed from this size.
    const Vec2 size{580, 680};
    Transform* board = kit::TitledBoard(body, {0, 0}, size, "喜欢珑珀吗？")->transform;
    panel->CloseBtn = kit::CornerClose(board, size);
    kit::Icon(board, "Trophy", {0, 170}, {150, 150}, "Trophy");
    // Centres run from -140 to 140 in steps of 70, leaving 6 units between the 64-unit stars.
    for (int i = 0; i < 5; ++i)
        kit::Icon(board, "Star_" + std::to_string(i), {-140.0f + 70 * i, 60}, {64, 64}, "Star");
    kit::Label(board, "Message", {0, -30}, {500, 100},
               "给我们一个五星好评吧！\n你的鼓励是我们最大的动力", 28, kit::kInk)
        ->wrap = true;
    panel->CommentBtn = kit::CandyButton(board, "CommentBtn", {0, -145}, {360, 96}, "去评价",
                                         "Button_Green", "Star");
    panel->SuggestBtn =
        kit::CandyButton(board, "SuggestBtn", {0, -245}, {360, 84}, "我要吐槽", "Button_Blue");
    return root;
}

}  // namespace lp

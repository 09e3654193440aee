#pragma once
// The end panel of the daily and endless modes: loaded into the HUD's pop-up layer, it slides in
// with the daily win (goal and award), the endless result (score, best, record mark, the award
// of the tier reached) or the failed page. What the run pays is settled before it opens; the
// panel only shows it. GameUIManager owns it and hands it the pop-up layer, the way back to
// the lobby and the arming of a watch-video button.
#include <functional>
#include <string>

namespace lp {

class Transform;

class GameEndPanel {
public:
    struct Actions {
        std::function<void()> backToLobby;               ///< the back buttons
        std::function<void(Transform*)> armWatchButton;  ///< the succeed page's video offer
    };
    /// What the endless page shows.
    struct EndLessResult {
        int score = 0;
        int best = 0;
        bool record = false;
        /// The award picture shown: tier - 1, or -1 for none.
        int award = -1;
    };

    GameEndPanel(Transform* popLayer, Actions actions);

    void ShowEveryDayWin(const std::string& goal, int diamonds);
    void ShowFailed(bool isEveryDay, const std::string& goal);
    void ShowEndLess(const EndLessResult& result);

private:
    /// Loads the panel and slides it in; its root, or null (logged) without a template.
    Transform* Open();
    void BackOnPress(Transform* root, const char* path);

    Transform* popLayer_;
    Actions actions_;
};

}  // namespace lp

#pragma once
// The level result panel: loaded into the HUD's pop-up layer, it slides in with the success page
// (score, best, gold, the stars, the record mark and the gold offer) or the failure side, which
// first shows the revive offer and then the failure page. What the run earned and which page
// comes is settled by GameUIManager; the panel finds its widgets, fills them in and binds its
// buttons to the actions it is handed.
#include <array>
#include <functional>
#include <string>

#include "core/Routine.h"

namespace lp {

class GameObject;
class Text;
class Transform;

class LevelResultPanel {
public:
    struct Actions {
        std::function<void(GameObject*)> lobbyButton;   ///< the pages' lobby buttons, by name
        std::function<void(GameObject*)> reviveButton;  ///< the revive page's buttons, by name
        std::function<void(GameObject*)> watchButton;   ///< the success page's gold offer
        std::function<void()> starLit;                  ///< a star dropped in on the win page
        std::function<void()> goldPaid;                 ///< the win page's gold came in
    };

    LevelResultPanel(Transform* popLayer, Actions actions);

    /// Loads the panel (logged when the template is missing), slides it in and shows the
    /// success page or the failure side.
    void Open(bool isSucceed);
    /// Destroys the panel; the root it had (the caller forgets what lived under it), or null.
    GameObject* Close();
    bool IsOpen() const { return root_ != nullptr; }

    /// The success page: lobby buttons placed and bound, figures and stars found, the gold
    /// offer bound, the record mark hidden.
    void ArmSucceedPage();
    /// Counts the score up, drops the stars in one by one, then shows the gold.
    Routine ShowWinPage(int totalScore, int starNum, int gold);
    void ShowStars(int count);
    void SetScore(int score, int best, int gold);
    void ShowRecordBest();
    /// Sets the gold offer's picture and caption and hides it until the next page.
    void SetGoldOffer(const std::string& picture, const std::string& caption);

    /// The revive offer in front of the failure page, its buttons bound.
    void ShowRevivePage();
    /// The failure page with the run's score and the level's best; the revive offer goes.
    void ShowFailPage(const std::string& score, const std::string& best);
    /// The revive page of the open panel (null on the success page or with no panel).
    Transform* RevivePage() const { return revivePage_; }
    bool ReviveOfferOpen() const;

private:
    Transform* Body() const;

    Transform* popLayer_;
    Actions actions_;
    GameObject* root_ = nullptr;
    Transform* succeedPage_ = nullptr;
    Transform* failSide_ = nullptr;
    Transform* revivePage_ = nullptr;
    std::array<Text*, 3> scoreTexts_{};  ///< score, best, gold
    std::array<GameObject*, 3> stars_{};
    GameObject* recordBest_ = nullptr;
};

}  // namespace lp

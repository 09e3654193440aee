#pragma once
// The start panel of the daily challenge and the endless mode, part of the lobby scene
// itself (scaled in and out rather than loaded). It shows today's goal, or today's endless
// attempts and the best score, picks the level the mode is played on, offers the three
// pre-game props and starts the game, paid with stamina or free after a rewarded video.
// Child paths are in lobby/AmusementModelLayout.h.
#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace lp {

class Text;

class AmusementModelPanel : public Singleton<AmusementModelPanel> {
public:
    /// The levels the endless mode is played on.
    static constexpr std::array<int, 5> kEndLessLevels{10, 22, 44, 60, 66};
    static constexpr int kEndLessPaidPerDay = 3;

    // --- Scene references ---
    std::array<Transform*, 3> PropTrans{};
    std::array<GameObject*, 3> BuyPropObj{};
    std::vector<GameObject*> SelectProps;  ///< each with a Toggle
    std::array<Text*, 3> OwnerNumber{};
    GameObject* YiLingQuByEveryDay = nullptr;
    /// Where the prop widgets sit on the daily and on the endless page (local positions).
    std::array<Vec3, 3> EveryDayPropPos{};
    std::array<Vec3, 3> EndLessPropPos{};

    // --- Own state ---
    GameObject* StartGameObj = nullptr;
    GameObject* StartGameByWactkAdsObj = nullptr;
    std::array<bool, 3> selectPropsBools{};
    std::vector<int> propCountArr;

    void Start() override;

    void CreateStartGamePanelByEveryDay();
    void CreateStartGamePanelByEndLess();
    void GetSetPropCount();
    /// A prop toggle changed to `isOn`.
    void OnSelectProp(GameObject* go, bool isOn);
    void StartGameFun(GameObject* obj);
    void ShowShoppingPanel(GameObject* go);
    void ShowAni();
    void ClosePanel();
    void sharedFreegame();
    void InvokeFreegame();

    /// Which page is up: "" (closed), "everyday" or "endless".
    std::string PageShown() const;

private:
    GameObject* Child(const char* path) const;
    void PlaceProps(const std::array<Vec3, 3>& at);
    void SetStart(GameObject* button, bool armed);

    bool open_ = false;
};

}  // namespace lp

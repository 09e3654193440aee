#pragma once
// The level start panel: the fifteen levels of one map with their stars and locks, a drawer
// with the three pre-game props, and the paid and the free (video) start. Loaded into the
// lobby's pop-up layer from "Prefabs/PopPrefabs/StartGamePanel" (scenes/LobbyTemplates.cpp,
// children in lobby/StartGamePanelLayout.h). Coming back from a level through "next" or
// "rive" it preselects the next or the same level, so playing on is one press away.
#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/Sprite.h"

namespace lp {

class Button;
class Image;
class RectTransform;
class Text;

class StartingLevelPanel : public Singleton<StartingLevelPanel> {
public:
    static constexpr const char* kNextOrRiveKey = "IsNextOrRive";
    /// Local x of a level button at rest and selected; the column's scroll step.
    static constexpr float kButtonRestX = 365;
    static constexpr float kButtonSelectedX = 378;
    static constexpr float kRowStep = 110;
    /// Anchored y of the prop drawer, closed and open.
    static constexpr float kDrawerClosedY = -200;
    static constexpr float kDrawerOpenY = 330;

    // --- Template references ---
    Transform* LevelTransParent = nullptr;
    Transform* SelectJTImgTrans = nullptr;
    RectTransform* SelectPropPanel = nullptr;
    Button* CloseBtn = nullptr;
    std::array<Image*, 3> SelectBgBtns{};
    /// 0 unselected, 1 selected.
    std::array<SpritePtr, 2> SelectBgSptrite{};
    GameObject* StartGameObj = nullptr;            ///< "StartBtn"
    GameObject* StartGameByWactkAdsObj = nullptr;  ///< "StartAdsBtn"
    GameObject* ClosePropObj = nullptr;
    std::array<GameObject*, 3> BuyPropObj{};
    std::vector<GameObject*> SelectProps;  ///< child 0 of each its check mark
    std::array<Text*, 3> OwnerNumber{};
    GameObject* OpenHelpBtnObj = nullptr;
    Image* StartImage = nullptr;
    /// The map's name over the list; its stars and passed levels.
    Text* MapNameText = nullptr;
    Text* MapStarsText = nullptr;
    Text* MapPassedText = nullptr;

    // --- Own state ---
    std::array<bool, 3> selectPropsBools{};
    std::vector<int> propCountArr;
    std::vector<Transform*> levelNumberTrans;
    int selectMapIndex = 0;
    static inline bool IsVideoBtn_Start = true;
    static inline int StartIndex = 2;

    /// The level chosen on this panel (0 none yet).
    int selectedLevel = 0;

    void Start() override;
    void OnDestroy() override;

    void CreateStartGamePanel(int mapIndex);
    void GetSetPropCount();
    /// A click on the level button `button`.
    void SelectLevel(Transform* button);
    void SetNextOrRive();
    void InitLevelBtnScale();
    void OnSelectProp(GameObject* go);
    void StartGameFun(GameObject* obj);
    void ClosePropFun(GameObject* obj);
    void CloseFun();
    void OpenHelpPanelFun(GameObject* obj);
    void ShowShoppingPanel(GameObject* go);
    void VideoFreeKT();
    void sharedFreeKT();
    void InvokesharedFreeKT();
    void initAdBtn() {}

    /// Whether the prop drawer is up (or going up).
    bool DrawerOpen() const { return drawerOpen_; }

private:
    /// Moves the arrow to `button`, lifts it and opens the drawer.
    void MarkSelected(Transform* button);
    void MoveDrawer(float y);
    /// Scrolls the column so that the row of button `number` (1..15) is in view.
    void ScrollTo(int number);

    bool drawerOpen_ = false;
};

}  // namespace lp

/*
 * Builds two pop-up trees in code, the level start panel and the prop help sheet, and registers
 * their builders by path. BuildStartGamePanel adds the StartingLevelPanel component first, then
 * passes it to BuildList, BuildHeader and BuildDrawer, which create the children and store
 * references to them in its fields. Those fields and the child order are what the panel code has
 * to work with, so names, indices and creation order matter as much as the looks. Positions are
 * mostly measured from the parent's centre, with y pointing up.
 */
#include "scenes/LobbyTemplates.h"

#include <string>

#include "core/GameObject.h"
#include "core/RectMask.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/ScrollRect.h"
#include "lobby/LobbyUIManager.h"
#include "lobby/StartingLevelPanel.h"
#include "scenes/PanelKit.h"

namespace lp {

namespace {

using kit::Label;

// The board's origin is its centre, so its top edge is at y 530 and its bottom edge at -530.
constexpr float kBodyWidth = 680;
constexpr float kBodyHeight = 1060;
// Top edge of the list in board units; with a height of 850 the list runs from 350 down to -500,
// which is 30 above the board's bottom edge.
constexpr float kViewTop = 350;
constexpr float kViewHeight = 850;
constexpr float kViewWidth = 660;
constexpr float kButtonWidth = 520;
constexpr float kButtonHeight = 96;
/// The list starts one row down: a level brought back into view after a game sits in the
/// first or second row; the last rows leave room for the drawer.
constexpr float kContentHeight = 2200;

// For images that only decorate: without this they would take the touches meant for what lies
// beneath them.
void NoTouch(Image* img) {
    img->raycastTarget = false;
}

Transform* Group(Transform* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return ui::CreateRect(parent, name, UiAnchors::Center(), pos, size)->transform;
}

/// Stars of a level button or a result: children 0..2 the empty slots, 3..5 the stars.
Transform* StarRow(Transform* parent, Vec2 pos, float size, float gap) {
    // With size 36 and gap 4 the row is 116 wide and its icons sit at x -40, 0 and 40.
    Transform* row = Group(parent, "Stars", pos, {size * 3 + gap * 2, size});
    for (int i = 0; i < 3; ++i)
        kit::Icon(row, "Slot_" + std::to_string(i), {(i - 1) * (size + gap), 0}, {size, size},
                  "StarEmpty");
    // The stars repeat the slots' positions and come after them, so a star covers its slot and
    // hiding the star uncovers it.
    for (int i = 0; i < 3; ++i)
        kit::Icon(row, "Star_" + std::to_string(i), {(i - 1) * (size + gap), 0}, {size, size},
                  "Star");
    return row;
}

// Builds the row for level n, counted from 1. Creation order fixes the child indices given in the
// trailing comments, so a new child belongs after the badge.
Transform* LevelButton(Transform* levels, int n) {
    Button* b = ui::CreateButton(levels, "Level_" + std::to_string(n), UiAnchors::TopLeft(), {},
                                 {kButtonWidth, kButtonHeight}, "", {}, kit::Ui("PropSlot"));
    b->gameObject->GetComponent<Image>()->type = ImageType::Sliced;
    b->pressedScale = 0.97f;
    b->disabledColor = Color::Rgb(190, 180, 170, 255);
    Transform* t = b->transform;
    // Row centres go down from the column's top: level 1 at 1.5 row steps, level 2 at 2.5, level
    // 15 at 15.5. Starting at 1.5 instead of 0.5 is what leaves the first row empty.
    t->localPosition = {StartingLevelPanel::kButtonRestX,
                        -(StartingLevelPanel::kRowStep * 1.5f +
                          StartingLevelPanel::kRowStep * static_cast<float>(n - 1)),
                        0};
    Label(t, "Text", {-50, 0}, {260, 60}, "", 28, kit::kInk, 0, UiAnchors::Center(),
          TextAlign::MiddleLeft);  // 0
    StarRow(t, {126, 0}, 36, 4);   // 1
    Image* lock = ui::CreateImage(t, "Lock", UiAnchors::Stretch(), {}, {}, kit::Ui("PropSlot"),
                                  Color::Rgb(70, 50, 40, 120), ImageType::Sliced);  // 2
    // The lock stretches over the whole button, so it has to let touches through.
    NoTouch(lock);
    // The stars end at x 126 + 58 = 184 and the padlock begins at 214 - 30 = 184, so the two meet
    // without overlapping.
    kit::Icon(lock->transform, "Padlock", {214, 0}, {60, 60}, "Lock");
    Image* badge = kit::Icon(t, "Badge", {-210, 0}, {72, 72}, "LevelNode");  // 3
    Label(badge->transform, "Number", {0, 2}, {64, 50}, std::to_string(n), 30, Color::White(), 2);
    return t;
}

// Makes a clipped viewport with one tall column inside. The column is 2200 high and the viewport
// 850, which leaves 1350 units of vertical scrolling.
void BuildList(StartingLevelPanel* panel, Transform* body) {
    RectTransform* view = ui::CreateRect(body, "List", UiAnchors::Center(),
                                         {-kViewWidth / 2, kViewTop}, {kViewWidth, kViewHeight});
    // The pivot moves to the top left corner, and the position is then set again so that it places
    // that corner rather than the centre.
    view->pivot = {0, 1};
    view->SetAnchoredPosition({-kViewWidth / 2, kViewTop});
    view->gameObject->AddComponent<RectMask>();
    // The list's hit area: a drag anywhere on it scrolls.
    ui::CreateImage(view->transform, "Hit", UiAnchors::Stretch(), {}, {}, nullptr,
                    Color{1, 1, 1, 0});
    // Behind the column's empty first row.
    Label(view->transform, "Caption", {kViewWidth / 2, -55}, {400, 50}, "选择关卡", 30,
          kit::kInkSoft, 0, UiAnchors::TopLeft());

    RectTransform* levels =
        ui::CreateRect(view->transform, "Levels", UiAnchors::TopLeft(), {}, {672, kContentHeight});
    levels->pivot = {0, 1};
    levels->transform->localPosition = {-29, 0, 0};
    // Level n becomes child n - 1 of the column. The arrow is moved out below, so the column ends
    // up holding the 15 buttons and nothing else.
    for (int n = 1; n <= 15; ++n) LevelButton(levels->transform, n);
    Image* arrow = kit::Icon(levels->transform, "SelectArrow", {}, {48, 48}, "ArrowRight");
    arrow->gameObject->SetActive(false);
    // The marker is not a level: it waits outside the column until a level is chosen.
    arrow->transform->SetParent(view->transform, false);

    auto* scroll = view->gameObject->AddComponent<ScrollRect>();
    scroll->content = levels;
    scroll->horizontal = false;
    scroll->vertical = true;

    panel->LevelTransParent = levels->transform;
    panel->SelectJTImgTrans = arrow->transform;
}

// The header is centred at y 405 and is 96 high, so its lower edge at 357 stays 7 above the top of
// the list.
void BuildHeader(StartingLevelPanel* panel, Transform* body) {
    Image* header =
        ui::CreateImage(body, "Header", UiAnchors::Center(), {0, kViewTop + 55}, {620, 96},
                        kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    Transform* h = header->transform;
    kit::Icon(h, "StarIcon", {-250, 0}, {54, 54}, "Star");
    Label(h, "StarCaption", {-180, 0}, {80, 50}, "星星", 28, kit::kInkSoft);
    // The starting text matches 15 levels with 3 stars each; it and the 0/15 below must follow the
    // level count in BuildList.
    panel->MapStarsText = Label(h, "StarText", {-75, 0}, {110, 50}, "0/45", 32, kit::kInk, 0,
                                UiAnchors::Center(), TextAlign::MiddleLeft);
    kit::Icon(h, "PassIcon", {20, 0}, {50, 50}, "Check");
    Label(h, "PassCaption", {95, 0}, {100, 50}, "已通关", 28, kit::kInkSoft);
    panel->MapPassedText = Label(h, "PassedText", {205, 0}, {110, 50}, "0/15", 32, kit::kInk, 0,
                                 UiAnchors::Center(), TextAlign::MiddleLeft);
}

// Builds prop slot i, from 0 to 2, at x -200, 0 or 200, and stores its parts in the panel under
// the same index.
Transform* PropWidget(StartingLevelPanel* panel, Transform* drawer, int i) {
    Image* slot = ui::CreateImage(drawer, "Prop_" + std::to_string(i), UiAnchors::Center(),
                                  {-200.0f + 200.0f * static_cast<float>(i), 40}, {124, 124},
                                  kit::Ui("PropSlot"), Color::White(), ImageType::Sliced);
    Transform* t = slot->transform;
    // The tick must stay the first child, index 0, and starts hidden.
    Image* check = kit::Icon(t, "Check", {40, 40}, {48, 48}, "Check");  // 0
    check->gameObject->SetActive(false);
    kit::Icon(t, "Icon", {0, 4}, {88, 88}, "Prop_" + std::to_string(i));
    panel->OwnerNumber[i] = Label(t, "Count", {30, -42}, {70, 36}, "x0", 26, Color::White(), 2.5f);
    Image* buy = kit::Icon(t, "Buy", {-40, -40}, {44, 44}, "Plus");
    // kit::Icon switches touches off, so they are switched back on for the plus sign.
    buy->raycastTarget = true;
    panel->SelectBgBtns[i] = slot;
    panel->BuyPropObj[i] = buy->gameObject;
    // This list is appended to, while the arrays above are indexed, so the two agree only when the
    // slots are built once each in the order 0, 1, 2.
    panel->SelectProps.push_back(slot->gameObject);
    return t;
}

// The drawer slides inside a mask that clips whatever hangs below the mask's bottom edge. The mask
// covers y -516 to -156 of the board and so overlaps the lower part of the list.
void BuildDrawer(StartingLevelPanel* panel, Transform* body) {
    RectTransform* mask = ui::CreateRect(body, "DrawerMask", UiAnchors::Center(),
                                         {0, -kBodyHeight / 2 + 14}, {kBodyWidth - 20, 360});
    mask->pivot = {0.5f, 0};
    mask->SetAnchoredPosition({0, -kBodyHeight / 2 + 14});
    mask->gameObject->AddComponent<RectMask>();
    Image* drawer = ui::CreateImage(mask->transform, "SelectPropPanel", UiAnchors::Bottom(), {},
                                    {kBodyWidth - 30, StartingLevelPanel::kDrawerOpenY},
                                    kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    RectTransform* rt = drawer->transform->rect();
    // With the pivot on its top edge and the anchor on the mask's bottom, the drawer's y tells how
    // far it sticks out. Its height is kDrawerOpenY, so at that y its lower edge rests exactly on
    // the mask's bottom.
    rt->pivot = {0.5f, 1};
    rt->SetAnchoredPosition({0, StartingLevelPanel::kDrawerClosedY});
    Transform* d = drawer->transform;
    Label(d, "Caption", {0, 132}, {300, 44}, "选择道具", 28, kit::kInkSoft);
    panel->ClosePropObj =
        kit::IconButton(d, "ClosePropBtn", {285, 128}, {56, 56}, "Close")->gameObject;
    panel->OpenHelpBtnObj =
        kit::IconButton(d, "HelpBtn", {-285, 128}, {56, 56}, "Help")->gameObject;
    for (int i = 0; i < 3; ++i) PropWidget(panel, d, i);
    panel->StartGameObj = kit::CandyButton(d, "StartBtn", {-150, -102}, {270, 96}, "开始游戏",
                                           "Button_Green", "Heart")
                              ->gameObject;
    Button* free = kit::CandyButton(d, "StartAdsBtn", {150, -102}, {270, 96}, "免费开始",
                                    "Button_Orange", "Video");
    panel->StartGameByWactkAdsObj = free->gameObject;
    // CandyButton adds a child named Icon only when given an icon name, as it is here.
    if (Transform* icon = free->transform->Find("Icon"))
        panel->StartImage = icon->gameObject->GetComponent<Image>();
    panel->SelectPropPanel = rt;
}

// The component is added before the sections are built, because each of them fills in some of its
// fields. The drawer comes last since it overlaps the list.
GameObject* BuildStartGamePanel() {
    GameObject* root = GameObject::Create("StartGamePanel");
    kit::Backdrop(root);
    auto* panel = root->AddComponent<StartingLevelPanel>();
    Transform* body =
        kit::Board(&root->transform, "Body", {0, -10}, {kBodyWidth, kBodyHeight})->transform;
    Image* title = kit::Ribbon(body, "Title", {0, kBodyHeight / 2 - 8}, 440, "");
    // Ribbon names its label Text; renaming it there would break this lookup.
    panel->MapNameText = title->transform->Find("Text")->gameObject->GetComponent<Text>();
    panel->CloseBtn =
        kit::IconButton(body, "CloseBtn", {300, kBodyHeight / 2 - 30}, {84, 84}, "Close");
    BuildList(panel, body);
    BuildHeader(panel, body);
    BuildDrawer(panel, body);
    // Index 0 is the plain slot frame and index 1 the selected one.
    panel->SelectBgSptrite = {kit::Ui("PropSlot"), kit::Ui("PropSlotSelected")};
    return root;
}

// --- Prop help sheet ---------------------------------------------------------------------------

struct PropHelp {
    // Sprite name that kit::Icon loads, not a path.
    const char* icon;
    const char* name;
    const char* text;
};

// One entry per row, top to bottom. The first three use the same icons as the drawer's slots; the
// last two describe props used during a game.
constexpr PropHelp kPropHelp[] = {
    {"Prop_0", "生命", "开局额外获得3条生命，先扣额外的"},
    {"Prop_1", "沙漏", "每条轨道放上一个沙漏，球链碰到后全部暂停一会儿"},
    {"Prop_2", "引力", "炮台周围出现漂浮的道具球，打中即可获得"},
    {"Prop_3", "回退", "游戏中使用：所有球链向后退一段"},
    {"Prop_4", "陨石", "游戏中使用：陨石从天而降，砸碎碰到的球"},
};

GameObject* BuildPropShuoMing() {
    GameObject* root = GameObject::Create("PropShuoMing");
    kit::Backdrop(root);
    Transform* body = kit::Board(&root->transform, "Bg", {}, {620, 940})->transform;
    kit::Ribbon(body, "Title", {0, 462}, 420, "道具说明");
    kit::IconButton(body, "Close", {280, 440}, {84, 84}, "Close");
    // The bound must match the entries in kPropHelp. Rows are 144 high and 160 apart, from y 300
    // down to -340, leaving gaps of 16.
    for (int r = 0; r < 5; ++r) {
        const PropHelp& p = kPropHelp[r];
        Image* row = ui::CreateImage(body, std::string("Row_") + std::to_string(r),
                                     UiAnchors::Center(), {0, 300.0f - 160.0f * r}, {560, 144},
                                     kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
        NoTouch(row);
        Transform* t = row->transform;
        kit::Icon(t, "Icon", {-210, 0}, {100, 100}, p.icon);
        Label(t, "Name", {-20, 38}, {260, 44}, p.name, 32, kit::kInk, 0, UiAnchors::Center(),
              TextAlign::MiddleLeft);
        Text* text = Label(t, "Text", {50, -14}, {400, 76}, p.text, 26, kit::kInkSoft, 0,
                           UiAnchors::Center(), TextAlign::MiddleLeft);
        // The longer texts need a second line: 23 full-width characters at size 26 take about 598
        // units, and the box is 400 wide.
        text->wrap = true;
    }
    return root;
}

}  // namespace

// Hands over the builder functions rather than finished trees.
void RegisterLobbyTemplates() {
    Resources::RegisterTemplate(LobbyUIManager::kStartGamePanelPath, BuildStartGamePanel);
    Resources::RegisterTemplate(LobbyUIManager::kPropShuoMingPath, BuildPropShuoMing);
}

}  // namespace lp

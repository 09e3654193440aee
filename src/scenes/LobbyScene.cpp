/*
 * Builds the lobby's whole object tree in code and hands its widgets to the components that run
 * it. BuildLobbyScene creates the platform bridges and the services, then the canvas with its
 * LobbyUIManager, and passes that manager to one builder per screen area; each builder stores the
 * buttons, texts and transforms it makes in the manager's fields. The stamina pill and the start
 * panel get components of their own, filled the same way. Widgets that are not stored in a field
 * can be reached only by name or child index, so names and creation order matter as much as
 * positions.
 */
#include "scenes/LobbyScene.h"

#include <string>

#include "core/AudioSource.h"
#include "core/Canvas.h"
#include "core/CanvasScaler.h"
#include "core/GameObject.h"
#include "core/PopupLayer.h"
#include "core/RectMask.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Toggle.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "lobby/AmusementModelPanel.h"
#include "lobby/LobbyAutomation.h"
#include "lobby/LobbyUIManager.h"
#include "lobby/MapPageLayout.h"
#include "lobby/PhysicalValuesPanel.h"
#include "lobby/SlidingChoiceMap.h"
#include "scenes/LobbyTemplates.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PanelKit.h"
#include "scenes/PlatformBridges.h"
#include "scenes/art/ArtPaths.h"
#include "services/Android_SDkManager.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {

using kit::Label;

constexpr float kTopBarHeight = 100;
// The map page's size in canvas units. The stops, the info strip, the swipe window and the title
// are all placed from it, so a change here moves them together.
constexpr Vec2 kPageSize{570, 760};
constexpr float kMapCentreY = 25;
// Measured from the canvas centre. StartGameBtn and the three mode buttons share this row,
// although they hang under different parents: all those parents stretch over the whole canvas and
// so have the same centre.
constexpr float kModeRowY = -425;

// Lets touches pass through a decorative image to whatever lies behind it. Without it a label's
// plate or a page picture would swallow the taps and swipes meant for the buttons and the
// carousel.
void NoTouch(Image* img) {
    img->raycastTarget = false;
}

Text* Light(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, Color color = Color::White()) {
    return Label(parent, name, pos, size, text, fontSize, color, 2.5f);
}

// Adds a source to `go` and returns it, so that the caller can store it in the manager that will
// use it. One object may hold other components too: the lobby music sits on the canvas object
// itself.
AudioSource* AddAudio(GameObject* go, const char* clip, bool loop = false) {
    auto* audio = go->AddComponent<AudioSource>();
    audio->clip = Resources::LoadAudio(clip);
    audio->loop = loop;
    return audio;
}

void BuildServices() {
    GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    GameObject* soundObj = GameObject::Create("SoundManager");
    auto* sound = soundObj->AddComponent<SoundManager>();
    // Each interface sound has a source on its own child object, so one sound does not have to
    // replace another's clip.
    sound->btnSource =
        AddAudio(GameObject::Create("Button", &soundObj->transform), SoundPaths::kButton);
    sound->winSource = AddAudio(GameObject::Create("Win", &soundObj->transform), SoundPaths::kWin);
    sound->loseSource =
        AddAudio(GameObject::Create("Lose", &soundObj->transform), SoundPaths::kLose);
}

/// A dark pill of the top bar with an icon on its left.
Transform* Pill(Transform* bar, const std::string& name, float x, const std::string& icon) {
    // `x` is the pill's centre from the middle of the 720-wide bar. The icon sticks out 21 units
    // past the left end, so Stamina at -254 starts at -254 - 74 - 32 = -360, exactly the bar's
    // left edge: it cannot move further left.
    Image* pill = ui::CreateImage(bar, name, UiAnchors::Center(), {x, 4}, {170, 58},
                                  kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    NoTouch(pill);
    kit::Icon(pill->transform, "Icon", {-74, 0}, {64, 64}, icon);
    return pill->transform;
}

void BuildTopBar(LobbyUIManager* lobby, Transform* root) {
    RectTransform* top = ui::CreateRect(root, "TopBar", UiAnchors::Top(), {}, {720, kTopBarHeight});
    // With the pivot on the top edge, the -35 below is the gap between the canvas top and the
    // bar's top. With a centred pivot the same value would push the 100-high bar 15 units off the
    // screen.
    top->pivot = {0.5f, 1};
    top->SetAnchoredPosition({0, -35});
    lobby->TopUIRect = top;
    Transform* t = top->transform;

    Transform* stamina = Pill(t, "Stamina", -254, "Heart");
    auto* kt = stamina->gameObject->AddComponent<PhysicalValuesPanel>();
    kt->KTValueText = Light(stamina, "KTValueText", {-2, 2}, {96, 50}, "5/5", 32);
    kt->KTRectTime =
        Light(stamina, "KTRectTime", {-4, -44}, {120, 34}, "20:00", 24, Color::Rgb(255, 244, 200));
    // The countdown starts hidden; PhysicalValuesPanel keeps the pointer and can still reach it.
    // The texts given here are only what stands there until something writes real values.
    kt->KTRectTime->gameObject->SetActive(false);
    lobby->AddKTValue = kit::IconButton(stamina, "AddKTValue", {70, 0}, {50, 50}, "Plus");

    Transform* gold = Pill(t, "Gold", -50, "Coin");
    lobby->GlodText = Light(gold, "GlodText", {10, 2}, {120, 50}, "0", 32, kit::kGold);

    Transform* diamonds = Pill(t, "Diamonds", 148, "Diamond");
    lobby->DiamondText = Light(diamonds, "DiamondText", {-2, 2}, {96, 50}, "0", 32);
    lobby->BuyDismond = kit::IconButton(diamonds, "BuyDismond", {70, 0}, {50, 50}, "Plus");

    lobby->SetBtn = kit::IconButton(t, "SetBtn", {312, 4}, {76, 76}, "Settings");
}

/// One level stop on a page: three looks (passed, open, locked), the number and the stars.
void LevelStop(Transform* stops, int map, int k) {
    // StopUv gives a fraction of the page from its corner, while children are placed from the
    // page's centre, hence the 0.5. A stop at (0.75, 0.5) lands at (142.5, 0) on the 570 by 760
    // page.
    const Vec2 uv = MapPageLayout::StopUv(k);
    const Vec2 pos{(uv.x - 0.5f) * kPageSize.x, (uv.y - 0.5f) * kPageSize.y};
    // The stop is a button: a tap opens the level's start panel with it chosen.
    Button* b = ui::CreateButton(stops, "Stop_" + std::to_string(k + 1), UiAnchors::Center(), pos,
                                 {84, 84}, "", {}, nullptr, Color{1, 1, 1, 0});
    b->pressedScale = 0.9f;
    // All three tints have alpha 0, so the button's own square stays invisible in every state, and
    // a press shows only as the shrink to 0.9.
    b->pressedColor = b->normalColor = b->disabledColor = Color{1, 1, 1, 0};
    Transform* stop = b->transform;
    // All three looks are created on every stop and none is hidden here, because choosing one
    // needs the player's progress, which this builder does not read.
    kit::Icon(stop, "Done", {}, {84, 84}, "LevelNodeDone");
    kit::Icon(stop, "Open", {}, {92, 92}, "LevelNodeCurrent");
    kit::Icon(stop, "Locked", {}, {76, 76}, "LevelNodeLocked");
    // `map` and `k` both count from 0 and a page holds 15 stops: map 2, k 4 shows 35. The object
    // names restart at Stop_1 on each page, so they do not identify a level by themselves.
    Light(stop, "Number", {0, 3}, {80, 50}, std::to_string(map * 15 + k + 1), 30);
    Transform* stars =
        ui::CreateRect(stop, "Stars", UiAnchors::Center(), {0, -44}, {90, 30})->transform;
    const Vec2 at[3] = {{-27, 2}, {0, -4}, {27, 2}};
    // The empty slots come first as children 0 to 2 and the full stars follow as 3 to 5 on the
    // same spots, so hiding a star uncovers the empty one beneath it.
    for (int i = 0; i < 3; ++i)
        kit::Icon(stars, "Slot_" + std::to_string(i), at[i], {28, 28}, "StarEmpty");
    for (int i = 0; i < 3; ++i)
        kit::Icon(stars, "Star_" + std::to_string(i), at[i], {28, 28}, "Star");
}

// Page k sits k spacings to the right of the pages' parent, so shifting that parent left by k
// spacings brings page k to the middle. The numbers noted on the lines below are child indices:
// Stops 0, Info 1, Lock 2. Add new children after these.
Transform* MapPage(Transform* pages, int k) {
    Image* page = ui::CreateImage(pages, "Map_" + std::to_string(k), UiAnchors::Center(),
                                  {LobbyUIManager::kMapPageSpacing * static_cast<float>(k), 0},
                                  kPageSize, Resources::LoadSprite(ArtPaths::MapPage(k)));
    NoTouch(page);
    Transform* p = page->transform;
    Transform* stops = ui::CreateRect(p, "Stops", UiAnchors::Stretch(), {}, {})->transform;  // 0
    for (int i = 0; i < 15; ++i) LevelStop(stops, k, i);

    Image* info = ui::CreateImage(p, "Info", UiAnchors::Center(), {0, kPageSize.y / 2 - 56},
                                  {330, 58}, kit::Ui("ToastBg"), Color::White(),
                                  ImageType::Sliced);  // 1
    NoTouch(info);
    Light(info->transform, "StarText", {-50, 2}, {100, 44}, "0/45", 28, kit::kGold);  // 0
    Light(info->transform, "PassedText", {110, 2}, {100, 44}, "0/15", 28);            // 1
    // The icons are added after the two texts so that StarText and PassedText keep child indices 0
    // and 1.
    kit::Icon(info->transform, "StarIcon", {-124, 2}, {44, 44}, "Star");
    kit::Icon(info->transform, "PassIcon", {40, 2}, {40, 40}, "Check");

    // A half-transparent veil stretched over the page, stops included. It takes no touches itself,
    // so a locked page can still be swiped away.
    Image* lock = ui::CreateImage(p, "Lock", UiAnchors::Stretch(), {}, {}, nullptr,
                                  Color::Rgb(30, 20, 40, 120));  // 2
    NoTouch(lock);
    kit::Icon(lock->transform, "Padlock", {0, 40}, {170, 170}, "Lock");
    Image* note = ui::CreateImage(lock->transform, "Note", UiAnchors::Center(), {0, -90}, {420, 64},
                                  kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    NoTouch(note);
    Light(note->transform, "Text", {0, 2}, {400, 50}, "通关上一张地图后解锁", 28);
    return p;
}

void BuildMapArea(LobbyUIManager* lobby, Transform* root) {
    RectTransform* area = ui::CreateRect(root, "RecruitGameUI", UiAnchors::Stretch(), {}, {});
    lobby->RecruitGameUI = area->gameObject;
    Transform* body =
        ui::CreateRect(area->transform, "MapBody", UiAnchors::Stretch(), {}, {})->transform;

    // The window is one page spacing wide, so with a page at rest in the middle its neighbours
    // fall outside the mask as long as the spacing is at least the page's 570. The extra 20 in
    // height leaves 10 above and below the page.
    RectTransform* view = ui::CreateRect(body, "MapView", UiAnchors::Center(), {0, kMapCentreY},
                                         {LobbyUIManager::kMapPageSpacing, kPageSize.y + 20});
    // Clips the row of pages to the window; without it the neighbouring maps would show beside the
    // current one.
    view->gameObject->AddComponent<RectMask>();
    // The whole carousel takes the swipe.
    ui::CreateImage(view->transform, "SwipeArea", UiAnchors::Stretch(), {}, {}, nullptr,
                    Color{1, 1, 1, 0});
    view->gameObject->AddComponent<SlidingChoiceMap>();
    Transform* pages =
        ui::CreateRect(view->transform, "MapPages", UiAnchors::Center(), {}, kPageSize)->transform;
    for (int k = 0; k < LobbyUIManager::kMapCount; ++k) MapPage(pages, k);
    lobby->MapParentTrans = pages;

    // The title's height is 25 + 380 + 44 = 449, just above the page. BuildStarBadge repeats the
    // same sum to stay level with it.
    Image* title = kit::Ribbon(body, "MapTitle", {0, kMapCentreY + kPageSize.y / 2 + 44}, 380, "");
    // Relies on kit::Ribbon naming its caption child "Text"; the result is used unchecked, so a
    // renamed child there would break the lobby's start.
    lobby->MapNameText = title->transform->Find("Text")->gameObject->GetComponent<Text>();
    // Order matters: the first entry is the button to the previous map, the second the one to the
    // next.
    lobby->SelectMapBtns = {
        kit::IconButton(body, "PrevMap", {-322, kMapCentreY}, {76, 76}, "ArrowLeft"),
        kit::IconButton(body, "NextMap", {322, kMapCentreY}, {76, 76}, "ArrowRight")};
    lobby->StartGameBtn = kit::CandyButton(body, "StartGameBtn", {0, kModeRowY}, {260, 104},
                                           "开始游戏", "Button_Green", "Play");
}

void BuildStarBadge(LobbyUIManager* lobby, Transform* root) {
    Image* badge = ui::CreateImage(root, "StarBadge", UiAnchors::Center(),
                                   {-268, kMapCentreY + kPageSize.y / 2 + 44}, {160, 60},
                                   kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    NoTouch(badge);
    lobby->Starext = Light(badge->transform, "Starext", {18, 2}, {110, 46}, "0/0", 28, kit::kGold);
    kit::Icon(badge->transform, "Icon", {-56, 2}, {52, 52}, "Star");
}

// The row holds -350 to -150, -110 to 110 and 150 to 350, which leaves 40 between the buttons.
// CheckPointBtn has the same centre as StartGameBtn, so only one of the two can be shown without
// overlap.
void BuildModeButtons(LobbyUIManager* lobby, Transform* root) {
    lobby->EveryDayBtn = kit::CandyButton(root, "EveryDayBtn", {-250, kModeRowY}, {200, 96},
                                          "每日挑战", "Button_Blue", "Calendar");
    lobby->EndLessBtn = kit::CandyButton(root, "EndLessBtn", {250, kModeRowY}, {200, 96},
                                         "无尽模式", "Button_Orange", "Trophy");
    lobby->CheckPointBtn = kit::CandyButton(root, "CheckPointBtn", {0, kModeRowY}, {220, 96},
                                            "闯关模式", "Button_Green", "Tab_Game");
    lobby->Checkoppo_more = kit::CandyButton(root, "Checkoppo_more", {0, kModeRowY + 110},
                                             {200, 80}, "更多游戏", "Button_Gray");
    // Hidden as built. BuildLobbyScene passes the manager the channel flag and the action that
    // belong to this button.
    lobby->Checkoppo_more->gameObject->SetActive(false);
}

// --- Daily and endless start panel -------------------------------------------------------------

void PropToggle(AmusementModelPanel* panel, Transform* bg, int i) {
    // Created at the centre on purpose of neither page: the toggles are children of the board
    // itself, shared by the daily and endless pages, and their places are kept in the panel's two
    // position tables.
    Toggle* toggle =
        ui::CreateToggle(bg, "Prop_" + std::to_string(i), UiAnchors::Center(), {}, {124, 124},
                         false, kit::Ui("PropSlot"), kit::Ui("PropSlotSelected"));
    Image* img = toggle->gameObject->GetComponent<Image>();
    img->type = ImageType::Sliced;
    // The toggle's check mark sits on the slot's corner.
    if (auto* mark = static_cast<Image*>(toggle->graphic)) {
        mark->sprite = kit::Ui("Check");
        mark->color = Color::White();
        mark->preserveAspect = true;
        RectTransform* rt = mark->transform->rect();
        // Both anchors are drawn together at the slot's centre so that sizeDelta is the mark's
        // real size. Centred at 40 and 46 wide, it reaches 63, just past the slot's edge at 62.
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->sizeDelta = {46, 46};
        rt->SetAnchoredPosition({40, 40});
        NoTouch(mark);
    }
    Transform* t = toggle->transform;
    kit::Icon(t, "Icon", {0, 4}, {88, 88}, "Prop_" + std::to_string(i));
    panel->OwnerNumber[i] = Light(t, "Count", {30, -42}, {70, 36}, "x0", 26);
    Image* buy = kit::Icon(t, "Buy", {-40, -40}, {44, 44}, "Plus");
    // The plus has to catch its own taps; otherwise they would go to the toggle beneath and select
    // the prop instead of offering to buy it.
    buy->raycastTarget = true;
    panel->BuyPropObj[i] = buy->gameObject;
    panel->PropTrans[i] = t;
    // The arrays above are filled by index but this list by appending, so the toggles must be made
    // once each in the order 0, 1, 2 for the entries to match.
    panel->SelectProps.push_back(toggle->gameObject);
}

// Nothing made here is stored in a field, so the names and child order are the only way to reach
// these widgets; renaming one means changing whoever looks it up.
void BuildEveryDayPage(Transform* bg) {
    Transform* page = ui::CreateRect(bg, "EveryDayUIBg", UiAnchors::Stretch(), {}, {})->transform;
    kit::Ribbon(page, "Title", {0, 372}, 420, "每日挑战");
    kit::Icon(page, "Icon", {0, 235}, {140, 140}, "Calendar");
    Text* goal = Label(page, "ContextText", {0, 125}, {540, 84}, "", 30, kit::kInk);
    goal->wrap = true;
    Toggle* done = ui::CreateToggle(page, "FinishToggle", UiAnchors::Center(), {-120, 50}, {44, 44},
                                    false, kit::Ui("PropSlot"), kit::Ui("Check"));
    // The toggle only displays whether today's challenge is done; the player cannot switch it.
    done->interactable = false;
    done->gameObject->GetComponent<Image>()->type = ImageType::Sliced;
    static_cast<Image*>(done->graphic)->color = Color::White();
    Label(done->transform, "Label", {130, 0}, {200, 44}, "今日已完成", 28, kit::kInkSoft, 0,
          UiAnchors::Center(), TextAlign::MiddleLeft);
    Label(page, "PropCaption", {0, -20}, {300, 40}, "选择道具", 28, kit::kInkSoft);
    // FinishUI and the two start buttons are all centred at (0, -290), so they are alternatives:
    // only one can show at a time without covering another.
    Image* finish = ui::CreateImage(page, "FinishUI", UiAnchors::Center(), {0, -290}, {480, 110},
                                    kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    NoTouch(finish);
    Label(finish->transform, "Text", {0, 0}, {440, 90}, "今天的挑战已完成，明天再来吧！", 30,
          kit::kInk)
        ->wrap = true;
    finish->gameObject->SetActive(false);
    kit::CandyButton(page, "StartBtn", {0, -290}, {300, 104}, "开始挑战", "Button_Green", "Heart");
    kit::CandyButton(page, "StartAdsBtn", {0, -290}, {320, 104}, "免费再战", "Button_Orange",
                     "Video");
}

// Laid out like the daily page, with the shared prop toggles filling the gap under the caption.
// Here the two start buttons stand side by side, from -265 to -15 and from 15 to 265, so both can
// show at once.
void BuildEndLessPage(Transform* bg) {
    Transform* page = ui::CreateRect(bg, "EndLessUIBg", UiAnchors::Stretch(), {}, {})->transform;
    kit::Ribbon(page, "Title", {0, 372}, 420, "无尽模式");
    kit::Icon(page, "Icon", {0, 235}, {140, 140}, "Trophy");
    Label(page, "ContextText", {0, 130}, {540, 56}, "今天挑战次数0/3", 34, kit::kInk);
    Label(page, "BestCaption", {-60, 70}, {160, 50}, "最高得分", 30, kit::kInkSoft, 0,
          UiAnchors::Center(), TextAlign::MiddleRight);
    Label(page, "BestScoreText", {130, 70}, {200, 50}, "0", 38, Color::Rgb(196, 120, 0), 0,
          UiAnchors::Center(), TextAlign::MiddleLeft);
    Label(page, "PropCaption", {0, -20}, {300, 40}, "选择道具", 28, kit::kInkSoft);
    kit::CandyButton(page, "StartBtn", {-140, -290}, {250, 104}, "开始挑战", "Button_Green",
                     "Heart");
    kit::CandyButton(page, "LessStartAdsBtn", {140, -290}, {250, 104}, "免费开始", "Button_Orange",
                     "Video");
    // The daily page is the one left visible as built.
    page->gameObject->SetActive(false);
}

void BuildAmusementModelPanel(Transform* root) {
    RectTransform* holder =
        ui::CreateRect(root, "AmusementModelPanel", UiAnchors::Stretch(), {}, {});
    auto* panel = holder->gameObject->AddComponent<AmusementModelPanel>();
    Image* bg = kit::Board(holder->transform, "Bg", {0, 40}, {620, 800});  // child 0
    Transform* b = bg->transform;
    BuildEveryDayPage(b);
    BuildEndLessPage(b);
    kit::IconButton(b, "WenHaoButton", {262, 312}, {68, 68}, "Help");
    // Made after both pages, as later children of the board, so the toggles are not hidden along
    // with either page.
    for (int i = 0; i < 3; ++i) PropToggle(panel, b, i);
    Image* stamp = ui::CreateImage(b, "YiLingQu", UiAnchors::Center(), {190, 250}, {170, 64},
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    NoTouch(stamp);
    stamp->transform->localEulerAngles = {0, 0, -14};
    Light(stamp->transform, "Text", {0, 2}, {160, 50}, "已完成", 32);
    stamp->gameObject->SetActive(false);
    panel->YiLingQuByEveryDay = stamp->gameObject;
    for (int i = 0; i < 3; ++i) {
        // Gives x = -170, 0 and 170; slots 124 wide leave 46 between them. Both pages get the same
        // places, but the tables are separate, so one page can be rearranged without the other.
        const float x = -170.0f + 170.0f * static_cast<float>(i);
        panel->EveryDayPropPos[i] = {x, -110, 0};
        panel->EndLessPropPos[i] = {x, -110, 0};
    }
    // The board starts at scale 0: invisible, but still active. Whatever opens the panel has to
    // scale it up.
    b->localScale = {0, 0, 0};
}

// --- Bottom bar ----------------------------------------------------------------------------------

Button* Tab(Transform* bar, const std::string& name, int index, const std::string& icon,
            const std::string& caption) {
    // Tabs are 135 apart and centred on the bar: index 0 lies at -270, 2 at 0 and 4 at 270. The
    // plate's image starts with alpha 0, which is the look of a tab that is not chosen.
    Button* tab = ui::CreateButton(bar, name, UiAnchors::Center(), {135.0f * index - 270, 0},
                                   {130, 139}, "", {}, kit::Ui("TabBgSelected"), Color{1, 1, 1, 0});
    tab->gameObject->GetComponent<Image>()->type = ImageType::Sliced;
    tab->pressedScale = 0.95f;
    // Pressed and normal tints are equal, so a press shows only as the shrink to 0.95 and does not
    // disturb the plate's own alpha.
    tab->pressedColor = Color{1, 1, 1, 1};
    tab->normalColor = Color{1, 1, 1, 1};
    kit::Icon(tab->transform, "Icon", {}, {84, 84}, icon);               // 0
    Light(tab->transform, "Caption", {0, -50}, {120, 34}, caption, 24);  // 1
    return tab;
}

void BuildBottomBar(LobbyUIManager* lobby, Transform* root) {
    // 140 high and centred 70 above the bottom edge, so the bar stands exactly on it; width 0
    // means no change from the full stretched width.
    Image* bar = ui::CreateImage(root, "BottomBar", UiAnchors::StretchWidth(0), {0, 70}, {0, 140},
                                 kit::Ui("BottomBar"), Color::White(), ImageType::Sliced);
    Transform* b = bar->transform;
    Transform* tabs = ui::CreateRect(b, "Tabs", UiAnchors::Center(), {}, {720, 139})->transform;
    lobby->SignIn = Tab(tabs, "SignIn", 0, "Tab_SignIn", "签到");
    // Added after Tab has made the icon and the caption, which makes it child 2. It stays hidden
    // until there is something to point out.
    Image* dot =
        kit::Icon(lobby->SignIn->transform, "RedPoint", {40, 44}, {32, 32}, "RedDot");  // 2
    dot->gameObject->SetActive(false);
    lobby->Turntable = Tab(tabs, "Turntable", 1, "Tab_Wheel", "转盘");
    lobby->GameBtn = Tab(tabs, "GameBtn", 2, "Tab_Game", "闯关");
    lobby->UpSkill = Tab(tabs, "UpSkill", 3, "Tab_Upgrade", "升级");
    lobby->StoreBtn = Tab(tabs, "StoreBtn", 4, "Tab_Shop", "商店");
    Image* arrow = kit::Icon(tabs, "SelectJianTou", {0, 68}, {44, 44}, "Arrow");
    lobby->SelectJianTouTrans = arrow->transform;
    // The lobby opens on the game tab.
    Transform* game = lobby->GameBtn->transform;
    // Tab builds each tab in its plain look, so the chosen one is dressed by hand: a wider plate
    // made opaque, and the icon raised and enlarged. GetChild(0) is the icon only while Tab
    // creates it first.
    game->rect()->sizeDelta = {180, 139};
    game->gameObject->GetComponent<Image>()->color = Color::White();
    game->GetChild(0)->localPosition = {0, 10, 0};
    game->GetChild(0)->localScale = {1.2f, 1.2f, 1};
}

// Creation order is child order under the canvas: the background first, then the map, the start
// panel and the bars, then PopPanel, and the toast and ProGressImg last. Put a new widget where it
// belongs in that order, not simply at the end.
void BuildLobbyScene() {
    BuildPlatformBridges();
    BuildServices();
    Canvas* canvas = ui::CreateCanvas("LobbyCanvas", 0);
    GameObject* canvasObj = canvas->gameObject;
    Transform* root = canvas->transform;
    auto* lobby = canvasObj->AddComponent<LobbyUIManager>();
    lobby->mainCanvasScaler = canvasObj->GetComponent<CanvasScaler>();
    lobby->moreGamesChannel = Android_SDkManager::DEFINE_OPPO;
    lobby->debugDiamonds = Android_SDkManager::DEFINE_DEUBG;
    // Looks the bridge up at the moment of the call instead of keeping a pointer from build time;
    // with no bridge present the call does nothing.
    lobby->openMoreGames = [] {
        if (Android_SDkManager* sdk = Android_SDkManager::Ins()) sdk->Goandroid_Oppo_More();
    };

    NoTouch(ui::CreateImage(root, "Background", UiAnchors::Stretch(), {}, {},
                            Resources::LoadSprite(ArtPaths::kLobbyBackground)));
    BuildMapArea(lobby, root);
    BuildAmusementModelPanel(root);
    BuildStarBadge(lobby, root);
    BuildModeButtons(lobby, root);
    BuildTopBar(lobby, root);
    BuildBottomBar(lobby, root);
    lobby->PopPanelTrans =
        ui::CreateRect(root, "PopPanel", UiAnchors::Stretch(), {}, {})->transform;

    Image* toast = ui::CreateImage(root, "ShowLogPanel", UiAnchors::Center(), {}, {520, 96},
                                   kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    NoTouch(toast);
    Light(toast->transform, "Text", {0, 2}, {480, 70}, "", 32);
    toast->gameObject->SetActive(false);
    lobby->ShowLogPanel = toast->transform;

    // Covers the whole canvas but starts fully transparent and takes no touches, so it does not
    // block the lobby beneath it.
    lobby->ProGressImg = ui::CreateImage(root, "ProGressImg", UiAnchors::Stretch(), {}, {}, nullptr,
                                         Color{0, 0, 0, 0});
    NoTouch(lobby->ProGressImg);

    lobby->BGMAudioSource = AddAudio(canvasObj, SoundPaths::kLobbyMusic, true);
    // The coin sound gets an object of its own, which keeps it apart from the looping music source
    // on the canvas object.
    GameObject* coin = GameObject::Create("Coin", root);
    lobby->CoinAudioSource = AddAudio(coin, SoundPaths::kCoin);
}

}  // namespace

// Only registers; nothing is built until the scene manager runs BuildLobbyScene. The templates go
// in first, so they are known before the lobby can be loaded and ask for them.
void RegisterLobbyScene() {
    RegisterLobbyTemplates();
    RegisterMetaPanelTemplates();
    RegisterLobbyAutomation();
    SceneManager::Register(kLobbySceneName, BuildLobbyScene);
}

}  // namespace lp

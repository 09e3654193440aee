// "Prefabs/PopPrefabs/SettingPanel": the tree SettingPanel.h describes.
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Toggle.h"
#include "lobby/SettingPanel.h"
#include "lobby/SettingPanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"

namespace lp {

namespace {

namespace W = SettingPanelWidgets;
using kit::Label;

/// A switch row: the icon, the caption and the switch. The switch (a toggle) shows child 0,
/// the grey "off" switch, while off and child 1, the green "on" switch, while on; the template's
/// switches start on.
Toggle* SwitchRow(Transform* list, const std::string& name, float y, const std::string& icon,
                  const std::string& caption) {
    Image* row = ui::CreateImage(list, name, UiAnchors::Center(), {0, y}, {520, 100},
                                 kit::Ui("PropSlot"), Color::White(), ImageType::Sliced);
    row->raycastTarget = false;
    kit::Icon(row->transform, "Icon", {-200, 0}, {70, 70}, icon);
    Label(row->transform, "Label", {-60, 2}, {200, 60}, caption, 34, kit::kInk, 0,
          UiAnchors::Center(), TextAlign::MiddleLeft);
    Image* hit = ui::CreateImage(row->transform, "Switch", UiAnchors::Center(), {170, 0}, {140, 70},
                                 nullptr, Color{1, 1, 1, 0});
    auto* toggle = hit->gameObject->AddComponent<Toggle>();
    toggle->targetGraphic = hit;
    Image* off = kit::Icon(hit->transform, W::kOffMarkName, {0, 0}, {140, 70}, "ToggleOff");  // 0
    Image* on = kit::Icon(hit->transform, W::kOnMarkName, {0, 0}, {140, 70}, "ToggleOn");     // 1
    off->gameObject->SetActive(false);
    toggle->graphic = on;
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

/// A link: an underlined caption that opens a page (the object's name says which).
GameObject* Link(Transform* parent, const std::string& name, Vec2 pos, const std::string& caption) {
    Image* hit = ui::CreateImage(parent, name, UiAnchors::Center(), pos, {220, 64}, nullptr,
                                 Color{1, 1, 1, 0});
    Label(hit->transform, "Text", {0, 4}, {220, 44}, caption, 28, Color::Rgb(40, 110, 200));
    const float w = kit::TextWidth(caption, 28);
    ui::CreateImage(hit->transform, "Underline", UiAnchors::Center(), {0, -16}, {w, 3}, nullptr,
                    Color::Rgb(40, 110, 200))
        ->raycastTarget = false;
    return hit->gameObject;
}

}  // namespace

GameObject* BuildSettingPanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, SettingPanelWidgets::kName, kit::PopKind::Modal);
    auto* panel = root->AddComponent<SettingPanel>();
    const Vec2 size{600, 800};
    Transform* board = kit::TitledBoard(body, {0, 0}, size, "设置")->transform;
    panel->CloseObj = kit::CornerClose(board, size, "CloseObj")->gameObject;
    // Four rows: sound, music, vibration and the colour-blind marks (off at first).
    Transform* list =
        ui::CreateRect(board, "Switches", UiAnchors::Center(), {0, 90}, {520, 460})->transform;
    panel->bgmToggle = SwitchRow(list, "Music", 180, "Music", "音乐");
    panel->effToggle = SwitchRow(list, "Sound", 60, "Sound", "音效");
    panel->vibrationToggle = SwitchRow(list, "Vibration", -60, "Vibration", "震动");
    panel->colourMarksToggle = SwitchRow(list, "ColourMarks", -180, "ColourMarks", "色盲标记");
    Image* rule = ui::CreateImage(board, "Rule", UiAnchors::Center(), {0, -230}, {500, 3}, nullptr,
                                  Color::Rgb(200, 150, 90, 160));
    rule->raycastTarget = false;
    panel->ServerObj = Link(board, W::kServerName, {-120, -290}, "用户协议");
    panel->PrivacyObj = Link(board, W::kPrivacyName, {120, -290}, "隐私政策");
    panel->SuggestObj = Link(board, W::kSuggestName, {0, -350}, "意见反馈");
    Label(board, "Version", {0, -355}, {400, 34}, "珑珀", 22, kit::kInkSoft);
    return root;
}

}  // namespace lp

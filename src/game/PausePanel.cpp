/*
 * Builds the pause panel from a pooled prefab and wires its widgets to the stored actions and the
 * saved switches. Open closes the previous panel, loads a new one, binds the back key, then slides
 * the body in and hands it to BindSwitches. The handlers capture this object, so it has to outlive
 * the panel they sit on. Widgets that are not found are skipped.
 */
#include "game/PausePanel.h"

#include <string>

#include "core/BackKeyHandler.h"
#include "core/GameObject.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/Toggle.h"
#include "core/Tween.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "game/PausePanelWidgets.h"

namespace lp {

namespace {
/// Binds a press on `go` (if any) to `action`.
void OnPress(GameObject* go, const std::function<void()>& action) {
    // The action is copied into the handler, so a later press does not rely on the caller's
    // reference.
    if (go) EventTriggerListener::Get(go)->onClick = [action](GameObject*) { action(); };
}
}  // namespace

PausePanel::PausePanel(Transform* popLayer, Actions actions)
    : popLayer_(popLayer), actions_(std::move(actions)) {}

GameObject* PausePanel::Open() {
    Close();
    PoolManager* pool = PoolManager::Ins();
    panel_ = pool ? pool->LoadPrefab(popLayer_, PausePanelWidgets::kPath) : nullptr;
    if (!panel_) {
        Log::Warning(std::string("面板模板缺失: ") + PausePanelWidgets::kPath);
        return nullptr;
    }
    auto* back = panel_->GetComponent<BackKeyHandler>();
    // A handler already on the panel is reused, so the panel does not get a second one.
    if (!back) back = panel_->AddComponent<BackKeyHandler>();
    back->onBack = [this] {
        actions_.goOn();
        return true;
    };
    GameObject* bodyObj = ChildObject(&panel_->transform, PausePanelWidgets::kBody);
    // Without a body the panel still opens, with only the back key bound.
    if (!bodyObj) return panel_;
    Transform* body = &bodyObj->transform;
    // The body starts 1000 units up, and the tween brings it to 0 in 0.2 seconds.
    body->localPosition = {0, 1000, 0};
    Tweens::MoveY(body, 0, 0.2f).SetEase(Ease::InFlash);
    BindSwitches(body);
    OnPress(ChildObject(body, PausePanelWidgets::kRestart), actions_.restart);
    OnPress(ChildObject(body, PausePanelWidgets::kContinue), actions_.goOn);
    OnPress(ChildObject(body, PausePanelWidgets::kBadge), actions_.buttonSound);
    return panel_;
}

void PausePanel::Close() {
    if (panel_) GameObject::Destroy(panel_);
    // Clearing the pointer makes a repeated Close do nothing.
    panel_ = nullptr;
}

void PausePanel::BindSwitches(Transform* body) {
    // Toggles: on while the switch is 0; the "off" mark shows when off.
    struct Switch {
        int child;
        int (GameData::*get)() const;
        void (GameData::*set)(int);
        bool music;
    };
    const Switch switches[] = {{PausePanelWidgets::kMusicRow, &GameData::SoundBGMSwitch,
                                &GameData::SetSoundBGMSwitch, true},
                               {PausePanelWidgets::kSoundRow, &GameData::SoundEffSwitch,
                                &GameData::SetSoundEffSwitch, false},
                               {PausePanelWidgets::kVibrationRow, &GameData::VibrationSwitch,
                                &GameData::SetVibrationSwitch, false}};
    for (const Switch& sw : switches) {
        GameObject* row = ChildObject(body, sw.child);
        GameObject* holder =
            row ? ChildObject(&row->transform, PausePanelWidgets::kRowToggle) : nullptr;
        Toggle* toggle = holder ? holder->GetComponent<Toggle>() : nullptr;
        if (!toggle) continue;
        Image* offMark = nullptr;
        if (GameObject* mark = ChildObject(&holder->transform, PausePanelWidgets::kToggleOffMark))
            offMark = mark->GetComponent<Image>();
        const bool on = (GameData::Ins()->*sw.get)() == 0;
        // Set without notifying, so showing the saved state does not write it back or report a
        // music change.
        toggle->SetIsOnWithoutNotify(on);
        if (offMark) offMark->enabled = !on;
        toggle->onValueChanged.RemoveAllListeners();
        // The switch entry is captured by value because the table is a local that is gone when the
        // toggle is turned.
        toggle->onValueChanged.AddListener([this, sw, offMark](bool isOn) {
            if (offMark) offMark->enabled = !isOn;
            (GameData::Ins()->*sw.set)(isOn ? 0 : 1);
            // Called after the setter, so the action can read the new music value.
            if (sw.music) actions_.musicChanged();
        });
    }
}

}  // namespace lp

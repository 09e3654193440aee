#pragma once
// The pause panel of a run: loaded into the HUD's pop-up layer when a running game pauses, it
// slides in with the music, sound and vibration switches set from the save, and offers to go
// on or restart the level. The back key on it goes on, as a phone's back key closes a dialog.
// GameUIManager owns it and hands it the pop-up layer and what its buttons do.
#include <functional>

namespace lp {

class GameObject;
class Transform;

class PausePanel {
public:
    struct Actions {
        std::function<void()> goOn;          ///< "continue" and the back key
        std::function<void()> restart;       ///< "restart"
        std::function<void()> buttonSound;   ///< the badge's press
        std::function<void()> musicChanged;  ///< the music switch was turned
    };

    PausePanel(Transform* popLayer, Actions actions);

    /// Loads the panel (closing one still open) and slides it in; its object, or null (logged)
    /// without a template.
    GameObject* Open();
    void Close();
    GameObject* panel() const { return panel_; }

private:
    void BindSwitches(Transform* body);

    Transform* popLayer_;
    Actions actions_;
    GameObject* panel_ = nullptr;
};

}  // namespace lp

#pragma once
// The watch-a-video buttons of the result panels: a button is armed when its page opens
// (clickable, caption white), a press asks the services for a rewarded video once (the button
// stays unclickable after), and a watched video hides the button and pays. A button whose panel
// goes while its video plays is forgotten, so a late answer pays without touching it.
// GameUIManager owns it and hands it what a watched video pays.
#include <functional>

namespace lp {

class GameObject;
class Transform;

class WatchVideoOffer {
public:
    explicit WatchVideoOffer(std::function<void()> pay);

    /// Shows the button, makes it clickable and binds its press to Press.
    void Arm(Transform* button);
    /// A press on a watch button: one video a button.
    void Press(GameObject* button);
    /// The panel `panel` is going: an awaited button under it is forgotten.
    void ForgetUnder(const GameObject* panel);

private:
    std::function<void()> pay_;
    /// The button whose video is awaited.
    GameObject* awaited_ = nullptr;
};

}  // namespace lp

#pragma once
// The parent of a screen's pop-up panels, as the back key sees it. When a panel is open the
// layer keeps the back key from the screen behind and closes the panel in front (its last
// active child) as the panel's own close button would: the front-most active widget named
// like a close button ("close", "CloseBtn", "awardCloseBtn", ...; failing that "back",
// "BackBtn", "cancel" or "quit") is clicked, its click bubbling up as a player's would. A
// panel with its own BackKeyHandler answers before the layer does; a panel with no way out
// (a result page that wants a choice) just keeps the key.
#include <string>

#include "core/Component.h"

namespace lp {

class PopupLayer : public Component {
public:
    void OnAttach() override;

    /// The panel in front, or null when none is open.
    GameObject* FrontPanel() const;
    /// The widget the back key clicks on `panel`, or null when it has none.
    static GameObject* CloseWidget(GameObject* panel);
    /// Whether an object name reads as a close button (1), a way back (2) or neither (0).
    static int CloseNameKind(const std::string& name);

private:
    bool OnBack();
};

}  // namespace lp

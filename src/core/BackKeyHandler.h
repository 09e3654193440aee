#pragma once
// Something that answers the back key (the phone's back key; Escape on a desktop). A press is
// offered once, in the tick's events phase, to the live handlers from the front of the screen
// backwards: handlers inside canvases first (the highest canvas first, and within a canvas the
// one drawn last first: deeper and later siblings before their parents and earlier siblings),
// then handlers on scene objects outside every canvas, the newest first. The first whose
// `onBack` returns true takes the press; one that returns false lets it pass on.
//
// So a dialog's handler beats the screen under it, a pop-up layer (PopupLayer) closes its
// front panel before the scene sees the key, and a scene-wide handler (pause the game, ask to
// leave) answers only when nothing is open.
#include <functional>
#include <vector>

#include "core/Component.h"

namespace lp {

class BackKeyHandler : public Component {
public:
    ~BackKeyHandler() override;

    /// Returns true when it acted on the key (or keeps it from what lies behind).
    std::function<bool()> onBack;

    void OnAttach() override;

    /// Offers one press to the handlers in front order; true when one took it.
    static bool Dispatch();
    /// The live, active handlers in the order a press is offered to them.
    static std::vector<BackKeyHandler*> FrontToBack();

private:
    uint64_t registration_ = 0;
    bool registered_ = false;
};

}  // namespace lp

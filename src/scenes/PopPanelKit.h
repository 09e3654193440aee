#pragma once
// Pieces shared by the lobby's pop-up templates (MetaPanelTemplates.h): the panel root with its
// dim backdrop and sliding body, the framed board with its title ribbon and close button, the
// item rows of the lists and the reward pop-up shown over a panel.
#include <functional>
#include <string>

#include "scenes/PanelKit.h"

namespace lp::kit {

/// How a pop-up sits over the lobby.
enum class PopKind {
    Page,   ///< a page of the lobby's tab bar: the bars stay in view and take their touches
    Modal,  ///< a dialog: a dim backdrop over everything takes every touch
};
/// The root of a pop-up; child 0 is the body, a full-screen rectangle that slides in. Returns
/// the body.
Transform* PopRoot(GameObject*& root, const std::string& name, PopKind kind);
/// A framed board centred at `pos` with a title ribbon over its top edge.
Image* TitledBoard(Transform* body, Vec2 pos, Vec2 size, const std::string& title,
                   float ribbonWidth = 420);
/// The round close button at the board's top right corner.
Button* CornerClose(Transform* board, Vec2 boardSize, const std::string& name = "CloseBtn");
/// A list row on a slot background: child 0 its picture, child 1 its name (with the line
/// "Desc" under it). `top` is the row's centre measured down from the top of its parent.
Image* ItemRow(Transform* parent, const std::string& name, float top, float width,
               const std::string& icon, const std::string& title, const std::string& desc);
/// A full-screen reward pop-up: child 0 a board and child 1 its button. `fill` puts the
/// reward's pictures on the board before its title ribbon is added (so the board's first
/// texts are the reward's). Hidden. Returns the pop-up; its button through `button`.
GameObject* RewardPopup(Transform* parent, const std::string& name, const std::string& title,
                        const std::function<void(Transform* board)>& fill, Button*& button,
                        Vec2 size = {520, 460});

}  // namespace lp::kit

/*
 * Assembles the common parts of the lobby's pop-ups from the basic PanelKit widgets. A template
 * usually takes a body from PopRoot, puts a titled board on it and adds the close button and rows
 * to that board. Sizes are passed in rather than read back, so the same board size has to go to
 * each helper that needs it.
 */
#include "scenes/PopPanelKit.h"

#include "core/GameObject.h"
#include "core/RectTransform.h"

namespace lp::kit {

Transform* PopRoot(GameObject*& root, const std::string& name, PopKind kind) {
    root = GameObject::Create(name);
    Image* backdrop = Backdrop(root);
    if (kind == PopKind::Page) {
        // The lobby's map is hidden behind a page; touches beside the board reach nothing.
        backdrop->color = Color{0, 0, 0, 0};
        // A clear image would still catch the pointer; this lets the lobby's bars receive their
        // touches.
        backdrop->raycastTarget = false;
    }
    return ui::CreateRect(&root->transform, "Body", UiAnchors::Stretch(), {}, {})->transform;
}

Image* TitledBoard(Transform* body, Vec2 pos, Vec2 size, const std::string& title,
                   float ribbonWidth) {
    Image* board = Board(body, "Board", pos, size);
    Ribbon(board->transform, "Title", {0, size.y * 0.5f - 6}, ribbonWidth, title);
    return board;
}

Button* CornerClose(Transform* board, Vec2 boardSize, const std::string& name) {
    // For a 580 by 680 board the centre is (268, 318), so the 84-unit button reaches 20 units past
    // both edges.
    return IconButton(board, name, {boardSize.x * 0.5f - 22, boardSize.y * 0.5f - 22}, {84, 84},
                      "Close");
}

Image* ItemRow(Transform* parent, const std::string& name, float top, float width,
               const std::string& icon, const std::string& title, const std::string& desc) {
    Image* row = ui::CreateImage(parent, name, UiAnchors::Top(), {0, -top}, {width, 124},
                                 Ui("PropSlot"), Color::White(), ImageType::Sliced);
    row->raycastTarget = false;
    const float left = -width * 0.5f;
    Icon(row->transform, "Icon", {left + 66, 2}, {92, 92}, icon);  // 0
    Text* name0 = Label(row->transform, "Name", {left + 134 + 115, 20}, {230, 44}, title, 32, kInk,
                        0, UiAnchors::Center(), TextAlign::MiddleLeft);  // 1
    // Hangs under the name rather than the row, so the row itself has just two children and
    // anything a caller adds starts at index 2.
    Text* line = Label(name0->transform, "Desc", {0, -38}, {260, 34}, desc, 22, kInkSoft, 0,
                       UiAnchors::Center(), TextAlign::MiddleLeft);
    line->wrap = false;
    return row;
}

GameObject* RewardPopup(Transform* parent, const std::string& name, const std::string& title,
                        const std::function<void(Transform* board)>& fill, Button*& button,
                        Vec2 size) {
    Image* dim = ui::CreatePanel(parent, name, UiAnchors::Stretch(), {}, {}, kDim);
    Image* content = Board(dim->transform, "Content", {0, 30}, size);  // 0
    // An empty function is skipped, since calling one would throw.
    if (fill) fill(content->transform);
    Ribbon(content->transform, "Title", {0, size.y * 0.5f - 6}, 380, title);
    // Straddles the board's bottom edge: at the default height of 460 the edge is at -200 and the
    // button's centre at -210.
    button = CandyButton(dim->transform, "CloseBtn", {0, 30 - size.y * 0.5f - 10}, {260, 92},
                         "领取", "Button_Green", "Check");  // 1
    dim->gameObject->SetActive(false);
    return dim->gameObject;
}

}  // namespace lp::kit

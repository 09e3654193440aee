/*
 * Answers the back key for a layer of panels by finding a widget to click and sending it a made-up
 * pointer click. The handler registered on attach picks the last active child, searches its
 * subtree for the best-named clickable widget and lets the click climb the parents. Nothing is
 * cached, so each key press judges the hierarchy as it stands at that moment.
 */
#include "core/PopupLayer.h"

#include <algorithm>
#include <cctype>

#include "core/BackKeyHandler.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Selectable.h"
#include "core/Transform.h"

namespace lp {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Clickable(const GameObject* go) {
    if (!go->activeInHierarchy() || go->isDestroyed()) return false;
    for (const auto& c : go->components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->IsInteractable())
            return false;
    return true;
}

/// The last clickable object of each kind in draw order (depth first, children after their
/// parent): what is drawn last lies in front.
void FindClose(GameObject* go, GameObject*& close, GameObject*& back) {
    if (!go->activeInHierarchy()) return;
    const int kind = PopupLayer::CloseNameKind(go->name);
    // Later matches overwrite earlier ones, so the front-most wins; a widget that can't be clicked
    // is passed over, but its children are still searched.
    if (kind != 0 && Clickable(go)) (kind == 1 ? close : back) = go;
    for (Transform* child : go->transform.children()) FindClose(child->gameObject, close, back);
}

/// Clicks `go` as the pointer would: up through its parents until a component takes it.
void Click(GameObject* go) {
    const PointerEvent e{{}, {}, {}, go};
    for (Transform* t = &go->transform; t; t = t->parent()) {
        // The pointers are copied first, since a handler may add or remove components and upset a
        // loop over the live list.
        std::vector<Component*> list;
        for (const auto& c : t->gameObject->components()) list.push_back(c.get());
        bool handled = false;
        for (Component* c : list)
            if (c->isActiveAndEnabled() && c->OnPointerClick(e)) handled = true;
        if (handled) return;
    }
}

}  // namespace

void PopupLayer::OnAttach() {
    gameObject->AddComponent<BackKeyHandler>()->onBack = [this] { return OnBack(); };
}

int PopupLayer::CloseNameKind(const std::string& name) {
    const std::string n = Lower(name);
    if (n.find("close") != std::string::npos) return 1;
    // These must match the whole name, so "background" gives 0, while "awardCloseBtn" has already
    // returned 1 above.
    for (const char* back : {"back", "backbtn", "btnback", "cancel", "cancelbtn", "quit"})
        if (n == back) return 2;
    return 0;
}

GameObject* PopupLayer::FrontPanel() const {
    const auto& children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject* go = (*it)->gameObject;
        if (go->activeSelf() && !go->isDestroyed()) return go;
    }
    return nullptr;
}

GameObject* PopupLayer::CloseWidget(GameObject* panel) {
    GameObject* close = nullptr;
    GameObject* back = nullptr;
    if (panel) FindClose(panel, close, back);
    return close ? close : back;
}

bool PopupLayer::OnBack() {
    GameObject* panel = FrontPanel();
    if (!panel) return false;
    if (GameObject* widget = CloseWidget(panel)) {
        Click(widget);
    } else {
        Log::Info("返回键: " + panel->name + " 没有关闭按钮");
    }
    // The key is consumed even when nothing was clicked; it passes on only when no panel is open.
    return true;
}

}  // namespace lp

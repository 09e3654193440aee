/*
 * Builds the quit dialog in code on a canvas of its own and finds it again by object name among
 * the engine's roots, so no pointer to the open dialog is stored. Open wires the back key and the
 * two buttons to Cancel and Confirm. Both destroy the whole dialog object, and Confirm then asks
 * the application to quit.
 */
#include "services/ExitConfirmOverlay.h"

#include "core/AppServices.h"
#include "core/BackKeyHandler.h"
#include "core/Button.h"
#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/UiBuilder.h"

namespace lp {

namespace {

// Skips an object already marked destroyed, so Open after a close builds a new dialog instead of
// returning the old one.
GameObject* FindOpen() {
    if (!Engine::Exists()) return nullptr;
    for (GameObject* go : Engine::Ins().Roots())
        if (go->name == ExitConfirmOverlay::kObjectName && !go->isDestroyed()) return go;
    return nullptr;
}

Button* DialogButton(Transform* parent, const char* name, Vec2 pos, const char* label,
                     Color color) {
    Button* b = ui::CreateButton(parent, name, UiAnchors::Bottom(), pos, {220, 80}, label, {},
                                 nullptr, color);
    if (auto* text = b->gameObject->GetComponentInChildren<Text>()) text->color = Color::White();
    return b;
}

}  // namespace

ExitConfirmOverlay* ExitConfirmOverlay::Open() {
    if (!Engine::Exists()) return nullptr;
    if (GameObject* open = FindOpen()) return open->GetComponent<ExitConfirmOverlay>();
    // Paired with EndBuild below; a return added between the two would leave the build open.
    Engine::Ins().BeginBuild();
    Canvas* canvas = ui::CreateCanvas(kObjectName, kSortingOrder);
    Transform* root = canvas->transform;
    // The handlers below capture this pointer. It stays valid for them because the component sits
    // on the canvas object that also carries the buttons and the back-key handler.
    auto* dialog = canvas->gameObject->AddComponent<ExitConfirmOverlay>();
    // The back key again means "no": the dialog closes and the game stays.
    canvas->gameObject->AddComponent<BackKeyHandler>()->onBack = [dialog] {
        dialog->Cancel();
        return true;
    };
    // Covers the whole canvas and dims the scene behind it: alpha 170 of 255 is about two thirds.
    ui::CreatePanel(root, "Backdrop", UiAnchors::Stretch(), {}, {}, Color::Rgb(0, 0, 0, 170));
    Image* box = ui::CreatePanel(root, "Dialog", UiAnchors::Center(), {}, {560, 320},
                                 Color::Rgb(250, 250, 250));
    Transform* boxT = box->transform;
    ui::CreateText(boxT, "Title", UiAnchors::Top(), {0, -60}, {500, 60}, "退出游戏", 36,
                   Color::Rgb(40, 40, 40));
    ui::CreateText(boxT, "Message", UiAnchors::Center(), {0, 20}, {500, 60}, "确定要退出游戏吗？",
                   30, Color::Rgb(90, 90, 90));
    // The two buttons are 260 apart and 220 wide, which leaves a gap of 40.
    DialogButton(boxT, "Cancel", {-130, 70}, "取消", Color::Rgb(150, 150, 150))
        ->onClick.AddListener([dialog] { dialog->Cancel(); });
    DialogButton(boxT, "Confirm", {130, 70}, "退出", Color::Rgb(230, 80, 70))
        ->onClick.AddListener([dialog] { dialog->Confirm(); });
    Engine::Ins().EndBuild();
    return dialog;
}

bool ExitConfirmOverlay::IsOpen() {
    return FindOpen() != nullptr;
}

void ExitConfirmOverlay::Confirm() {
    Log::Info("宿主: 确认退出游戏");
    GameObject::Destroy(gameObject);
    AppServices::Ins().Quit();
}

void ExitConfirmOverlay::Cancel() {
    GameObject::Destroy(gameObject);
}

}  // namespace lp

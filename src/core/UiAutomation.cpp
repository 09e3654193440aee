/*
 * Gives the automation driver its means to find, describe and uncover widgets. Install hands it
 * three callbacks once per process: Locate turns an object into a touch point, Inspect adds widget
 * state to a report, and the reveal command scrolls the lists around a widget. Locate makes no
 * visibility test, so a row scrolled out of view needs a reveal first.
 */
#include "core/UiAutomation.h"

#include <stdexcept>
#include <string>

#include "core/AutomationDriver.h"
#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Input.h"
#include "core/RectTransform.h"
#include "core/ScrollRect.h"
#include "core/Selectable.h"
#include "core/Slider.h"
#include "core/Text.h"
#include "core/Toggle.h"

namespace lp {

namespace {

void Inspect(GameObject* go, Json& out) {
    if (auto* text = go->GetComponent<Text>()) out["text"] = text->text;
    if (auto* image = go->GetComponent<Image>()) out["fill"] = image->fillAmount;
    if (auto* sel = go->GetComponent<Selectable>()) out["interactable"] = sel->interactable;
    if (auto* toggle = go->GetComponent<Toggle>()) out["isOn"] = toggle->isOn();
    if (auto* slider = go->GetComponent<Slider>()) out["value"] = slider->value();
}

}  // namespace

void UiAutomation::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AutomationDriver::SetWidgetLocator(&UiAutomation::Locate);
    AutomationDriver::RegisterInspector(&Inspect);
    // Scrolls the lists around a widget so that it can be clicked.
    AutomationDriver::RegisterCommand("reveal", [](const Json& cmd) {
        const std::string path = cmd.value("path", std::string());
        GameObject* go = path.empty() ? nullptr : Engine::Ins().Find(path);
        if (!go || !go->transform.rect()) throw std::runtime_error("no widget " + path);
        int scrolled = 0;
        // Starts at the parent and goes to the root, so with nested lists the inner one scrolls
        // before the outer. The count covers each list asked, whether or not it had to move.
        for (Transform* t = go->transform.parent(); t; t = t->parent())
            if (auto* scroll = t->gameObject->GetComponent<ScrollRect>()) {
                scroll->Reveal(go->transform.rect());
                ++scrolled;
            }
        return Json{{"scrolled", scrolled}};
    });
}

bool UiAutomation::Locate(GameObject* go, float& x, float& y) {
    Canvas* canvas = go ? Canvas::Of(&go->transform) : nullptr;
    RectTransform* rt = go ? go->transform.rect() : nullptr;
    if (!canvas || !rt) return false;
    Rect l = rt->localRect();
    Vec3 world = go->transform.TransformPoint({l.x + l.w * 0.5f, l.y + l.h * 0.5f, 0});
    Vec3 c = canvas->transform->InverseTransformPoint(world);
    float scale = canvas->scaleFactor();
    // Canvas units are measured from the middle of the screen. With a width of 720 and a scale of
    // 0.5, c.x = 100 gives 360 + 50 = 410.
    x = Screen::width() * 0.5f + c.x * scale;
    y = Screen::height() * 0.5f + c.y * scale;
    return true;
}

}  // namespace lp

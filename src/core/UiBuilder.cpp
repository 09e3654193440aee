/*
 * Builds ready-to-use widget trees from a few parameters. The public functions open a BuildScope,
 * create the objects through MakeRect and MakeImage, fill in the component fields and return the
 * main component. The scope closes on return, which is when Awake may run, so fields that Awake
 * depends on have to be set before then. Composite widgets also create their children and link
 * them to the main component inside the same scope.
 */
#include "core/UiBuilder.h"

#include "core/Button.h"
#include "core/Canvas.h"
#include "core/CanvasScaler.h"
#include "core/Engine.h"
#include "core/RectMask.h"
#include "core/RectTransform.h"
#include "core/ScrollRect.h"
#include "core/Slider.h"
#include "core/Text.h"
#include "core/Toggle.h"

namespace lp::ui {

namespace {

// Awake waits until the widget's fields are filled in.
struct BuildScope {
    BuildScope() { Engine::Ins().BeginBuild(); }
    ~BuildScope() { Engine::Ins().EndBuild(); }
    // A copy would call EndBuild a second time for a single BeginBuild, so copying is ruled out.
    // Scopes do nest, as when CreateButton calls CreateText.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Opens no BuildScope of its own: the caller must already hold one, or Awake could run before the
// anchors and size are set. The same goes for MakeImage, which builds on this.
RectTransform* MakeRect(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                        Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchors.min;
    rt->anchorMax = anchors.max;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
}

Image* MakeImage(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos, Vec2 size,
                 SpritePtr sprite, Color color) {
    RectTransform* rt = MakeRect(parent, name, anchors, pos, size);
    auto* img = rt->gameObject->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    // Picks Sliced from the sprite itself, so panels, buttons and toggles get it without asking. A
    // null sprite leaves the type at its default.
    if (img->sprite && img->sprite->sliced()) img->type = ImageType::Sliced;
    return img;
}

}  // namespace

Canvas* CreateCanvas(const std::string& name, int sortingOrder, float match, Vec2 reference) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    return canvas;
}

RectTransform* CreateRect(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                          Vec2 size) {
    BuildScope scope;
    return MakeRect(parent, name, anchors, pos, size);
}

Image* CreatePanel(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                   Vec2 size, Color background, SpritePtr sprite) {
    BuildScope scope;
    return MakeImage(parent, name, anchors, pos, size, std::move(sprite), background);
}

Image* CreateImage(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                   Vec2 size, SpritePtr sprite, Color color, ImageType type) {
    BuildScope scope;
    Image* img = MakeImage(parent, name, anchors, pos, size, std::move(sprite), color);
    // The caller's type replaces the one MakeImage chose, so a sliced sprite passed with the
    // default argument ends up Simple. CreatePanel keeps the automatic choice.
    img->type = type;
    return img;
}

Text* CreateText(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos, Vec2 size,
                 const std::string& text, float fontSize, Color color, TextAlign align) {
    BuildScope scope;
    RectTransform* rt = MakeRect(parent, name, anchors, pos, size);
    auto* t = rt->gameObject->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    // Leaves the pointer to whatever lies behind the label, so a press on a button's text can
    // reach the button's image.
    t->raycastTarget = false;
    return t;
}

Button* CreateButton(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, const std::string& label, std::function<void()> onClick,
                     SpritePtr sprite, Color color) {
    BuildScope scope;
    Image* img = MakeImage(parent, name, anchors, pos, size, std::move(sprite), color);
    auto* button = img->gameObject->AddComponent<Button>();
    button->targetGraphic = img;
    button->onClick.AddListener(std::move(onClick));
    // An empty label creates no child at all, so code that looks up "Text" must allow for its
    // absence. Stretched anchors with zero position and size make the label cover the whole
    // button.
    if (!label.empty())
        CreateText(img->transform, "Text", UiAnchors::Stretch(), {}, {}, label, 32, Color::Black());
    return button;
}

Toggle* CreateToggle(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, bool isOn, SpritePtr background, SpritePtr checkmark) {
    BuildScope scope;
    Image* bg = MakeImage(parent, name, anchors, pos, size, std::move(background), Color::White());
    auto* toggle = bg->gameObject->AddComponent<Toggle>();
    toggle->targetGraphic = bg;
    // Under stretched anchors the size is added to the parent's, so a negative one insets the
    // mark. A 100 x 50 toggle with point anchors gives -20 x -10, which leaves a mark of 80 x 40.
    Image* mark = MakeImage(bg->transform, "Checkmark", UiAnchors::Stretch(), {}, size * -0.2f,
                            std::move(checkmark), Color::Rgb(40, 160, 60));
    toggle->graphic = mark;
    // Comes after the graphic is assigned, so the initial state is applied with the checkmark
    // already linked.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider* CreateSlider(Transform* parent, const std::string& name, UiAnchors anchors, Vec2 pos,
                     Vec2 size, float minValue, float maxValue, float value) {
    BuildScope scope;
    RectTransform* root = MakeRect(parent, name, anchors, pos, size);
    auto* slider = root->gameObject->AddComponent<Slider>();
    MakeImage(root->transform, "Background", UiAnchors::Stretch(), {}, {}, nullptr,
              Color::Rgb(60, 60, 60));
    RectTransform* fillArea = MakeRect(root->transform, "Fill Area", UiAnchors::Stretch(), {}, {});
    Image* fill = MakeImage(fillArea->transform, "Fill", UiAnchors::Stretch(), {}, {}, nullptr,
                            Color::Rgb(250, 200, 60));
    // The handle's centre travels between the ends, so the slide area is one handle shorter.
    RectTransform* slideArea =
        MakeRect(root->transform, "Handle Slide Area", UiAnchors::Stretch(), {}, {-size.y, 0});
    // The height of 0 stretches to the slide area's full height and the width equals the slider's
    // height, which makes the handle square. A 300 x 40 slider with point anchors gets a slide
    // area 260 long and a 40 x 40 handle.
    Image* handle = MakeImage(slideArea->transform, "Handle", UiAnchors::StretchHeight(0), {},
                              {size.y, 0}, nullptr, Color::White());
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    // Set last, once the limits and both rectangles are in place, so the value meets the final
    // range and not the default one.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// Nests the content in a masked viewport inside the background image, which carries the
// ScrollRect. The background has zero alpha but is still an image, and that is what receives the
// drag.
ScrollRect* CreateScrollView(Transform* parent, const std::string& name, UiAnchors anchors,
                             Vec2 pos, Vec2 size, float contentLength, bool vertical) {
    BuildScope scope;
    // An invisible background so a drag can start between the rows.
    Image* bg = MakeImage(parent, name, anchors, pos, size, nullptr, Color{1, 1, 1, 0});
    auto* scroll = bg->gameObject->AddComponent<ScrollRect>();
    RectTransform* viewport = MakeRect(bg->transform, "Viewport", UiAnchors::Stretch(), {}, {});
    viewport->gameObject->AddComponent<RectMask>();
    RectTransform* content = nullptr;
    if (vertical) {
        content = MakeRect(viewport->transform, "Content", UiAnchors::StretchWidth(1), {}, {});
        // Anchor line and pivot both sit on the top edge, so the content hangs down from there.
        // With a length of 1000 in a viewport 400 high, the first 400 units show and 600 lie
        // below. The horizontal branch does the same from the left edge.
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, contentLength};
    } else {
        content = MakeRect(viewport->transform, "Content", UiAnchors::StretchHeight(0), {}, {});
        content->pivot = {0, 0.5f};
        content->sizeDelta = {contentLength, 0};
    }
    // MakeRect placed the content while it still had its default pivot and zero size. Placing it
    // again with the final values puts its starting edge on the viewport's edge.
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    return scroll;
}

}  // namespace lp::ui

// Pointer routing: what counts as over a widget, which widget is on top, clicks only when
// press and release land on the same widget, bubbling of presses, presses on world hit areas,
// drags taken over by a scroll view, and presses whose widget goes away.
#include <functional>

#include "core/Button.h"
#include "core/Camera.h"
#include "core/Collider.h"
#include "core/Image.h"
#include "core/RectMask.h"
#include "core/ScrollRect.h"
#include "core/Text.h"
#include "ui/UiTestScene.h"

namespace lp {
namespace {

// Pointer input goes in through the fixture's Down, Move, Up and Tap, which tick a frame per
// event, and the outcome is read from engine.events(), from click counters and from PointerProbe
// components. A probe counts the callbacks it gets, and its takesDown and takesDrag flags are the
// return values that decide whether a press or drag stops there or goes on to the parent. Widgets
// are built on the fixture's canvas, so tests that loop over cases destroy their widget and tick
// before the next case; otherwise the leftover would still be there to be hit.
struct PointerProbe : Component {
    bool takesDown = true;
    bool takesDrag = false;
    int downs = 0, ups = 0, clicks = 0, hitArea = 0, beginDrags = 0;
    bool OnPointerDown(const PointerEvent&) override {
        ++downs;
        return takesDown;
    }
    bool OnPointerUp(const PointerEvent&) override {
        ++ups;
        return true;
    }
    bool OnPointerClick(const PointerEvent&) override {
        ++clicks;
        return true;
    }
    bool OnBeginDrag(const PointerEvent&) override {
        ++beginDrags;
        return takesDrag;
    }
    void OnHitAreaPressed() override { ++hitArea; }
};

using EventRouting = UiTestScene;

TEST_F(EventRouting, PointerOverWidgetOnlyForLiveRaycastTargetsUnderIt) {
    struct Case {
        const char* what;
        std::function<void(Image* img, RectTransform* group)> setup;
        Vec2 offset;  // pointer from the image centre, canvas units
        bool over;
    };
    // The image reaches 50 units from its centre, so 49 is over it and 60 is not. Turned by 45
    // degrees it still reaches only 50 along the diagonal, while (45, 45) lies about 63.6 out. The
    // masked cases rely on the group being 40 x 40: (10, 10) is within its 20 units, but (30, 0)
    // is outside the mask though still inside the image.
    std::vector<Case> cases = {
        {"plain image", [](Image*, RectTransform*) {}, {0, 0}, true},
        {"near its edge", [](Image*, RectTransform*) {}, {49, -49}, true},
        {"beside it", [](Image*, RectTransform*) {}, {60, 0}, false},
        {"raycast target off",
         [](Image* i, RectTransform*) { i->raycastTarget = false; },
         {},
         false},
        {"object inactive",
         [](Image* i, RectTransform*) { i->gameObject->SetActive(false); },
         {},
         false},
        {"parent inactive",
         [](Image*, RectTransform* g) { g->gameObject->SetActive(false); },
         {},
         false},
        {"graphic disabled", [](Image* i, RectTransform*) { i->enabled = false; }, {}, false},
        {"invisible but a target", [](Image* i, RectTransform*) { i->color.a = 0; }, {}, true},
        {"turned 45 degrees, old corner",
         [](Image* i, RectTransform*) { i->transform->localEulerAngles.z = 45; },
         {45, 45},
         false},
        {"inside a mask",
         [](Image*, RectTransform* g) { g->gameObject->AddComponent<RectMask>(); },
         {10, 10},
         true},
        {"clipped by a mask",
         [](Image*, RectTransform* g) { g->gameObject->AddComponent<RectMask>(); },
         {30, 0},
         false},
    };
    for (const Case& c : cases) {
        // The group sits away from the canvas centre, so a hit also depends on the parent's
        // position being applied.
        RectTransform* group =
            ui::CreateRect(canvas->transform, "Group", UiAnchors::Center(), {100, 200}, {40, 40});
        Image* img = ui::CreateImage(group->transform, "Img", UiAnchors::Center(), {}, {100, 100});
        c.setup(img, group);
        // Move ticks a frame, so the setup has to be done before it for the result to reflect the
        // changed widget.
        Move(Px(Vec2{100, 200} + c.offset));
        EXPECT_EQ(engine.events().IsPointerOverWidget(), c.over) << c.what;
        GameObject::Destroy(group->gameObject);
        engine.Tick(kDt);
    }
    Canvas* off = canvas;
    ui::CreateImage(off->transform, "Img", UiAnchors::Center(), {}, {100, 100});
    // The image would be hit at the centre, so a null result can only come from the inactive
    // canvas.
    off->gameObject->SetActive(false);
    EXPECT_EQ(engine.events().RaycastWidget(Px({0, 0})), nullptr) << "canvas inactive";
}

TEST_F(EventRouting, TopmostWidgetWins) {
    Image* back = ui::CreateImage(canvas->transform, "Back", UiAnchors::Center(), {}, {300, 300});
    Image* child = ui::CreateImage(back->transform, "Child", UiAnchors::Center(), {}, {100, 100});
    Image* later =
        ui::CreateImage(canvas->transform, "Later", UiAnchors::Center(), {0, -100}, {100, 100});
    Canvas* popups = ui::CreateCanvas("Popups", 5);
    Image* popup =
        ui::CreateImage(popups->transform, "Popup", UiAnchors::Center(), {100, 0}, {100, 100});
    // This asks the event system directly, without input or a tick, so the new sortingOrder
    // further down must count at once.
    auto hitAt = [&](Vec2 p) { return engine.events().RaycastWidget(Px(p)); };
    EXPECT_EQ(hitAt({0, 0}), child->gameObject);  // a child draws over its parent
    // Back spans -150 to 150 and Child -50 to 50, so x = -120 is over Back alone. In the same way
    // (0, -100) is over Back and Later but below Child, and (100, 0) is over Back and Popup.
    EXPECT_EQ(hitAt({-120, 0}), back->gameObject);
    EXPECT_EQ(hitAt({0, -100}), later->gameObject);  // a later sibling over an earlier one
    EXPECT_EQ(hitAt({100, 0}), popup->gameObject);   // the higher canvas over both
    popups->sortingOrder = -1;
    EXPECT_EQ(hitAt({100, 0}), back->gameObject);
    EXPECT_EQ(hitAt({400, 0}), nullptr);
}

TEST_F(EventRouting, ClickOnlyWhenPressAndReleaseAreOnTheButton) {
    struct Case {
        const char* what;
        Vec2 press;
        std::vector<Vec2> moves;
        Vec2 release;
        int clicks;
    };
    // The button spans x -100 to 100 and y -40 to 40. Leaving it while pressed does not cancel the
    // click, as "wander off and back" shows; what counts is where the release lands, so the slide
    // that ends at 150 gives none.
    std::vector<Case> cases = {
        {"tap", {0, 0}, {}, {0, 0}, 1},
        {"release on its label", {0, 0}, {}, {60, 10}, 1},
        {"release beside it", {0, 0}, {}, {200, 0}, 0},
        {"press beside it", {200, 0}, {}, {0, 0}, 0},
        {"wander off and back", {0, 0}, {{300, 0}, {0, 300}}, {10, 0}, 1},
        {"slide off", {0, 0}, {{50, 0}, {120, 0}}, {150, 0}, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Button* b = ui::CreateButton(canvas->transform, "Btn", UiAnchors::Center(), {}, {200, 80},
                                     "开始", [&] { ++clicks; });
        // With the label as a raycast target the pointer can hit the child object instead of the
        // button, and the click must still reach the button.
        b->transform->Find("Text")->gameObject->GetComponent<Text>()->raycastTarget = true;
        Down(Px(c.press));
        for (Vec2 m : c.moves) Move(Px(m));
        Up(Px(c.release));
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // This holds for the cases without a click too: a release elsewhere must not leave the
        // button looking held.
        EXPECT_FALSE(b->isPressed()) << c.what;
        GameObject::Destroy(b->gameObject);
        engine.Tick(kDt);
    }
}

TEST_F(EventRouting, PressBubblesToTheFirstParentThatTakesIt) {
    RectTransform* grand =
        ui::CreateRect(canvas->transform, "Grand", UiAnchors::Center(), {}, {300, 300});
    RectTransform* parent =
        ui::CreateRect(grand->transform, "Parent", UiAnchors::Center(), {}, {200, 200});
    Image* leaf = ui::CreateImage(parent->transform, "Leaf", UiAnchors::Center(), {}, {100, 100});
    auto* g = grand->gameObject->AddComponent<PointerProbe>();
    auto* p = parent->gameObject->AddComponent<PointerProbe>();
    auto* l = leaf->gameObject->AddComponent<PointerProbe>();
    // The leaf still counts the press but returns false, which passes it on to the parent.
    l->takesDown = false;

    Tap(Px({0, 0}));
    EXPECT_EQ(l->downs, 1);
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(g->downs, 0) << "stopped at the parent that took it";
    EXPECT_EQ(p->ups, 1);
    EXPECT_EQ(p->clicks, 1) << "the press holder gets the click";
    // Counts never go below zero, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(l->ups + l->clicks + g->clicks, 0);

    // Nobody takes the press: the click still bubbles up from the hit object.
    p->takesDown = g->takesDown = false;
    l->clicks = 0;
    // The counters run on from the first tap. The parent's clicks staying at 1 shows that this
    // click stopped at the leaf, whose OnPointerClick returns true.
    Tap(Px({0, 0}));
    EXPECT_EQ(g->downs, 1);
    EXPECT_EQ(l->clicks, 1);
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(EventRouting, HitAreaPressedOnlyWhenNotOverAWidget) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* target = GameObject::Create("Cannon");
    target->AddComponent<Collider>()->radius = 1;
    // The probe shares the collider's object, which is where OnHitAreaPressed is expected to
    // arrive.
    auto* probe = target->AddComponent<PointerProbe>();

    Down(Px({0, 0}));
    EXPECT_FALSE(engine.events().IsPointerOverWidget());
    Up(Px({0, 0}));
    EXPECT_EQ(probe->hitArea, 1);

    Tap(Px({300, 500}));  // no collider there
    EXPECT_EQ(probe->hitArea, 1);

    // The cover lies over the same centre pixel that pressed the hit area before, so the widget is
    // the only thing that changed.
    Image* cover = ui::CreateImage(canvas->transform, "Cover", UiAnchors::Center(), {}, {80, 80});
    auto* widget = cover->gameObject->AddComponent<PointerProbe>();
    Tap(Px({0, 0}));
    EXPECT_EQ(probe->hitArea, 1) << "the widget on top keeps the press";
    EXPECT_EQ(widget->downs, 1);
    EXPECT_EQ(widget->clicks, 1);
}

TEST_F(EventRouting, DragTakenByAScrollViewReleasesTheButtonWithoutAClick) {
    ScrollRect* list =
        ui::CreateScrollView(canvas->transform, "List", UiAnchors::Center(), {}, {400, 400}, 1000);
    int clicks = 0;
    Button* row = ui::CreateButton(list->content->transform, "Row", UiAnchors::Top(), {0, -250},
                                   {380, 80}, "第一行", [&] { ++clicks; });
    // The row is nested in the scrolled content, so its centre is looked up rather than worked out
    // from canvas offsets.
    Vec2 start = Centre(row);
    Down(start);
    EXPECT_TRUE(row->isPressed());
    Move(start + Vec2{0, 5});  // under the threshold: still a press
    EXPECT_TRUE(row->isPressed());
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 0);
    Move(start + Vec2{0, 100});
    EXPECT_FALSE(row->isPressed());
    EXPECT_EQ(engine.events().draggedObject(), list->gameObject);
    // The content ends at 150, the full distance from the press point, so the travel made before
    // the drag was recognised is not lost. The list can scroll by 1000 - 400 = 600, so no clamping
    // interferes.
    Move(start + Vec2{0, 150});
    EXPECT_NEAR(list->content->anchoredPosition().y, 150, 1e-3f)
        << "the content follows the finger";
    // Without this check the missing click could just mean that the release missed the row. It has
    // to be asked before Up, while the drag still holds the content in place.
    ASSERT_EQ(engine.events().RaycastWidget(start + Vec2{0, 150}), row->gameObject)
        << "released over the row, which moved along";
    Up(start + Vec2{0, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(list->isDragging());
}

TEST_F(EventRouting, WidgetDestroyedDuringAPressIsLeftAlone) {
    int clicks = 0;
    Button* b = ui::CreateButton(canvas->transform, "Btn", UiAnchors::Center(), {}, {200, 80}, "",
                                 [&] { ++clicks; });
    Down(Px({0, 0}));
    GameObject::Destroy(b->gameObject);
    engine.Tick(kDt);  // freed at the end of this frame
    // The new button takes the same place and size, so the release lands on it. It adds 10 where
    // the old one adds 1, so a wrong count would tell which of them fired.
    ui::CreateButton(canvas->transform, "Other", UiAnchors::Center(), {}, {200, 80}, "",
                     [&] { clicks += 10; });
    Move(Px({0, 40}));
    Up(Px({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine.events().pressedObject(), nullptr);
}

}  // namespace
}  // namespace lp

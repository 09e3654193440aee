// Widget behaviour under a finger: button feedback and the interactable switch, toggles and
// their groups, slider presses and drags, scroll views clamped to their content and gliding
// after a flick.
#include "core/Button.h"
#include "core/Image.h"
#include "core/ScrollRect.h"
#include "core/Slider.h"
#include "core/Toggle.h"
#include "core/ToggleGroup.h"
#include "ui/UiTestScene.h"

namespace lp {
namespace {

using Widgets = UiTestScene;

// Each test creates a widget with the ui builders, works it with pointer helpers that tick a frame
// per event, and compares its state, its visuals and the events its listeners heard. Steps build
// on one another: a slider value or list position left by one step is the starting point of the
// next, so reordering them changes the expected numbers. SliderTest and ScrollTest extend the
// scene with a widget of known size, so that pointer positions convert to values by simple
// arithmetic.
TEST_F(Widgets, ButtonShowsThePressAndIgnoresClicksWhenNotInteractable) {
    int clicks = 0;
    Button* b = ui::CreateButton(canvas->transform, "Btn", UiAnchors::Center(), {}, {200, 80}, "好",
                                 [&] { ++clicks; });
    b->pressedScale = 0.9f;
    Image* img = b->GetComponent<Image>();
    Down(Px({0, 0}));
    EXPECT_EQ(img->tint, b->pressedColor);
    EXPECT_FLOAT_EQ(b->transform->localScale.x, 0.9f);
    EXPECT_EQ(img->color, Color::White()) << "the authored colour stays";
    Up(Px({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint, b->normalColor);
    EXPECT_FLOAT_EQ(b->transform->localScale.x, 1.0f);

    b->interactable = false;
    Tap(Px({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint, b->disabledColor);
    EXPECT_FLOAT_EQ(b->transform->localScale.x, 1.0f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndGroupsKeepOneOn) {
    // The group exists from the start but is not joined until later, so the first taps test
    // toggles that stand alone.
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = ui::CreateToggle(canvas->transform, "T" + std::to_string(i),
                                     UiAnchors::Center(), {-150.0f + 150 * i, 0}, {80, 80}, i == 0);
        // i is captured by value because the listener runs long after the loop has ended. An entry
        // such as "2+" means that toggle 2 was switched on.
        t->onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    EXPECT_TRUE(toggles[0]->graphic->enabled);
    EXPECT_FALSE(toggles[1]->graphic->enabled);

    Tap(Centre(toggles[1]));  // alone: a plain flip
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[1]->graphic->enabled);
    Tap(Centre(toggles[1]));
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"1+", "1-"}));

    // Clearing before the toggles join means that an event caused by joining would show up in the
    // next comparison. Toggle 0 is the only one on at this point, so the group starts out
    // consistent.
    heard.clear();
    for (Toggle* t : toggles) t->SetGroup(group);
    Tap(Centre(toggles[2]));
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic->enabled);
    Tap(Centre(toggles[2]));  // the one that is on can't be clicked off
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    Tap(Centre(toggles[2]));
    EXPECT_FALSE(group->AnyTogglesOn());

    heard.clear();
    // One check covers both calls: the first changes the state silently, and the second sets the
    // value it already has, which is no change to report.
    toggles[0]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(heard.empty());
}

class SliderTest : public UiTestScene {
protected:
    // 440 x 40 with a 40-wide handle: the handle's centre travels x -200..200.
    void SetUp() override {
        // The handle's 400 units of travel stand for values 0 to 10, so one step of value is 40
        // units.
        slider = ui::CreateSlider(canvas->transform, "Volume", UiAnchors::Center(), {}, {440, 40},
                                  0, 10, 0);
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    float HandleX() const {
        Rect r = slider->handleRect->worldRect();
        return r.x + r.w * 0.5f;
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsThePointerWithinTheRange) {
    Down(Px({0, 0}));
    // The pointer is 200 units into the 400, which gives 5. At x = 100 it is 300 in, which gives
    // 7.5.
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_NEAR(HandleX(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);
    Move(Px({100, 30}));  // off the bar vertically still drags
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    Move(Px({900, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_NEAR(HandleX(), 200, 1e-3f);
    Move(Px({-900, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Up(Px({-900, 0}));
    // Each change is heard once, and the release at the last position adds nothing.
    EXPECT_EQ(heard, (std::vector<float>{5, 7.5f, 10, 0}));
    EXPECT_FLOAT_EQ(slider->fillRect->size().x, 0);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->SetValue(5);
    Down(Px({15, 0}));  // on the handle, 15 right of its centre
    EXPECT_FLOAT_EQ(slider->value(), 5);
    Move(Px({55, 0}));
    // The grab offset of 15 is kept for the whole drag: the pointer at 55 puts the handle's centre
    // at 40, and 240 / 400 * 10 = 6. Without the offset the press alone would have moved the
    // value.
    EXPECT_FLOAT_EQ(slider->value(), 6);
    Up(Px({55, 0}));
}

TEST_F(SliderTest, WholeNumbersAndInteractableAreHonoured) {
    slider->wholeNumbers = true;
    Tap(Px({30, 0}));  // 5.75
    EXPECT_FLOAT_EQ(slider->value(), 6);
    slider->interactable = false;
    // On a working slider this press would set 0, so a value still at 6 shows that it was ignored.
    Tap(Px({-200, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 6);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

class ScrollTest : public UiTestScene {
protected:
    // A 400 x 400 window on a list 1000 long: the content may move up 0..600.
    ScrollRect* MakeList(float length) {
        return ui::CreateScrollView(canvas->transform, "List", UiAnchors::Center(), {}, {400, 400},
                                    length);
    }
    float ContentY(ScrollRect* s) const { return s->content->anchoredPosition().y; }
};

TEST_F(ScrollTest, DraggingIsClampedToTheContent) {
    ScrollRect* list = MakeList(1000);
    // With inertia the list would glide on after each release, and the next drag would start from
    // an unknown place.
    list->inertia = false;
    struct Case {
        Vec2 drag;
        float y;
    };
    // Each drag starts where the last one left the list.
    for (const Case& c : std::vector<Case>{{{0, 300}, 300},
                                           {{0, 500}, 600},
                                           {{0, -100}, 500},
                                           {{80, -1000}, 0},
                                           {{0, 599}, 599}}) {
        // Limits of 0 and 600 give 0 + 300 = 300, then 800 cut to 600, 600 - 100 = 500, -500 cut
        // to 0, and 599 just short of the end.
        Drag(Px({0, 0}), Px(c.drag));
        EXPECT_NEAR(ContentY(list), c.y, 1e-3f) << c.drag.x << "," << c.drag.y;
        EXPECT_FLOAT_EQ(list->content->anchoredPosition().x, 0) << "not a horizontal list";
    }
    list->content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1) << "top";
    list->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentY(list), 600, 1e-3f) << "bottom";
}

TEST_F(ScrollTest, ContentShorterThanTheViewDoesNotMove) {
    // The content is 200 long in a window of 400, so there is no room to scroll and both
    // directions must stay at 0.
    ScrollRect* list = MakeList(200);
    Drag(Px({0, 0}), Px({0, 150}));
    EXPECT_FLOAT_EQ(ContentY(list), 0);
    Drag(Px({0, 0}), Px({0, -150}));
    EXPECT_FLOAT_EQ(ContentY(list), 0);
}

TEST_F(ScrollTest, AFlickGlidesSlowsDownAndStopsInsideTheBounds) {
    struct Case {
        float flick;
        bool reachesTheEnd;
    };
    for (const Case& c : std::vector<Case>{{60, false}, {150, true}}) {
        ScrollRect* list = MakeList(1000);
        // Three steps make the speed differ between cases: 20 units a frame for the short flick
        // and 50 for the long one.
        Drag(Px({0, 0}), Px({0, c.flick}), 3);
        float released = ContentY(list);
        EXPECT_GT(list->velocity.y, 0) << c.flick;
        engine.Run(10, kDt);
        float gliding = ContentY(list);
        EXPECT_GT(gliding, released) << c.flick;
        engine.Run(300, kDt);
        EXPECT_EQ(list->velocity.y, 0) << c.flick;
        EXPECT_LE(ContentY(list), 600) << c.flick;
        // The comparison with 600 is exact on purpose: a list that reaches the end must rest on
        // the bound itself, not near it.
        EXPECT_EQ(ContentY(list) == 600, c.reachesTheEnd)
            << c.flick << " ended at " << ContentY(list);
        // The next case puts its list in the same place, so this one has to be gone first.
        GameObject::Destroy(list->gameObject);
        engine.Tick(kDt);
    }
}

}  // namespace
}  // namespace lp

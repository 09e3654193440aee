// The cannon: the fire gate, swapping by a press on the cannon, the widget guard, misses, the
// next-ball draws and the looks of loaded special balls.
#include <map>

#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Input.h"
#include "core/MeshRenderer.h"
#include "core/RectTransform.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

class CannonTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadPlaying(1);
        Run(0.3f);
        HoldChains();
    }
    /// A finger press and release at a world point, without waiting.
    void Tap(Vec3 world) {
        const Vec2 p = Camera::main()->WorldToScreenPoint(world);
        Input::PointerMove(p);
        Input::PointerDown(p);
        Input::PointerUp(p);
        engine->Tick(kFrame);
        engine->Tick(kFrame);
    }
    /// Taps and tells whether a shot went: the next ball (a colour never on the test levels)
    /// moves up only when one does.
    bool TapFires(Vec3 world) {
        Cannon()->shootColor = {BallColor::red, BallColor::yellow};
        Cannon()->shootType = {BallType::normal, BallType::normal};
        Tap(world);
        return Cannon()->shootColor[0] == BallColor::yellow;
    }
    static int Shots() { return static_cast<int>(Cannon()->shootBallList.size()); }
    /// Makes the supply exhausted and the board hold `colours` (one ball each, in order).
    void BoardOf(const std::vector<BallColor>& colours) {
        BallsFactory* f = Track(0)->factoryManager;
        f->GeneratedBalls = f->GeneratedTotalNumber;
        f->BackBallStack.clear();
        ASSERT_GE(f->BallsList.size(), colours.size());
        for (size_t i = 0; i < f->BallsList.size(); ++i)
            f->BallsList[i]->ballColor = colours[std::min(i, colours.size() - 1)];
    }
    // A point to the lower right with no ball in the way: shots there leave the field.
    const Vec3 kEmptySide{3.0f, -2.0f, 0};
};

TEST_F(CannonTest, APressWithinTheGateDoesNotFire) {
    EXPECT_TRUE(TapFires(kEmptySide));
    EXPECT_FALSE(Cannon()->_canShoot);
    Run(0.2f);
    EXPECT_FALSE(TapFires(kEmptySide)) << "0.2 s after a shot the gate is shut";
    Run(0.2f);
    EXPECT_TRUE(TapFires(kEmptySide)) << "after 0.4 s it is open again";
}

TEST_F(CannonTest, AShotFliesTowardsThePointerFromOneUnitOut) {
    Tap(kEmptySide);
    ASSERT_EQ(Shots(), 1);
    Ball* shot = Cannon()->shootBallList.back();
    EXPECT_EQ(shot->SortingOrder(), 202);
    const Vec3 from = Cannon()->transform->position();
    const Vec3 at = shot->transform->position();
    const Vec3 aim = (kEmptySide - from).Normalized();
    const Vec3 dir = (at - from).Normalized();
    EXPECT_NEAR(dir.x, aim.x, 1e-3f);
    EXPECT_NEAR(dir.y, aim.y, 1e-3f);
    EXPECT_NEAR((at - from).Length(), 1.0f, 1e-3f);
}

TEST_F(CannonTest, AShotLeavingTheFieldIsDroppedAndEndsTheCombo) {
    Gm()->SetComboNumber(3);
    Tap(kEmptySide);
    ASSERT_EQ(Shots(), 1);
    Run(0.2f);
    EXPECT_EQ(Gm()->ComboNumber(), 3) << "still flying";
    Run(0.5f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(Gm()->ComboNumber(), 0);
}

TEST_F(CannonTest, APressOnTheCannonSwapsTheSlotsAndNeitherAimsNorFires) {
    Cannon()->shootColor = {BallColor::red, BallColor::blue};
    const float angle = Cannon()->transform->eulerAngles().z;
    Tap(Cannon()->transform->position() + Vec3{0.1f, 0.1f, 0});
    EXPECT_EQ(Cannon()->shootColor[0], BallColor::blue);
    EXPECT_EQ(Cannon()->shootColor[1], BallColor::red);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FLOAT_EQ(Cannon()->transform->eulerAngles().z, angle);
    Tap(kEmptySide);
    EXPECT_EQ(Shots(), 1) << "the next press aims and fires again";
    EXPECT_EQ(Cannon()->shootBallList.back()->ballColor, BallColor::blue);
}

TEST_F(CannonTest, OnADesktopTheRightButtonAndSpaceSwapAndAHoveringMouseAims) {
    Cannon()->shootColor = {BallColor::red, BallColor::blue};
    Input::SecondaryClick(Camera::main()->WorldToScreenPoint(kEmptySide));
    engine->Tick(kFrame);
    EXPECT_EQ(Cannon()->shootColor[0], BallColor::blue);
    Input::Key(KeyCode::Space);
    engine->Tick(kFrame);
    EXPECT_EQ(Cannon()->shootColor[0], BallColor::red);
    EXPECT_EQ(Shots(), 0) << "a swap never fires";

    // Hovering turns the barrel towards the pointer; the click then fires along that aim.
    for (Vec3 target : {Vec3{-2, 2, 0}, Vec3{2, -2, 0}}) {
        Input::PointerMove(Camera::main()->WorldToScreenPoint(target));
        engine->Tick(kFrame);
        const Vec3 aim = -Cannon()->transform->up();
        const Vec3 from = Cannon()->transform->position();
        const Vec3 to = Vec3{target.x - from.x, target.y - from.y, 0}.Normalized();
        EXPECT_NEAR(aim.x, to.x, 1e-3f);
        EXPECT_NEAR(aim.y, to.y, 1e-3f);
    }
    EXPECT_EQ(Shots(), 0) << "hovering never fires";
}

TEST_F(CannonTest, ATouchThatBeganOnAWidgetDoesNotFire) {
    GameObject* pause = Ui()->StopBtn;
    ASSERT_NE(pause, nullptr);
    Ui()->CanOnClickStopBtn = false;  // the press must not pause the game either
    const Rect r = pause->transform.rect()->worldRect();
    const Vec3 centre{r.x + r.w / 2, r.y + r.h / 2, 0};
    Canvas* canvas = Canvas::Of(&pause->transform);
    ASSERT_NE(canvas, nullptr);
    // Canvas units to screen pixels: the canvas is the screen divided by its scale.
    const float s = canvas->scaleFactor();
    const Vec2 px{centre.x * s + Screen::width() / 2.0f, centre.y * s + Screen::height() / 2.0f};
    // Right after a swap the cannon follows no press; the widget touch must still be let go.
    for (bool afterSwap : {false, true}) {
        Run(0.5f);
        if (afterSwap) Tap(Cannon()->transform->position() + Vec3{0.1f, 0.1f, 0});
        const int before = Shots();
        Input::PointerDown(px);
        Input::PointerUp(px);
        Run(0.1f);
        EXPECT_EQ(Shots(), before) << afterSwap;
        EXPECT_FALSE(Cannon()->isOnClickUI) << "the release clears the guard; " << afterSwap;
        Tap(kEmptySide);
        EXPECT_EQ(Shots(), before + 1) << "the next shot goes; " << afterSwap;
    }
}

TEST_F(CannonTest, WithTheSupplyGoneTheNextBallIsDrawnEvenlyFromTheColoursLeft) {
    // Many red balls and one blue: each colour still comes half of the time.
    Gm()->moveStatusTime[GameManager::kPauseSlot] = 0;
    Run(2.5f);
    HoldChains();
    std::vector<BallColor> board(Track(0)->factoryManager->BallsList.size(), BallColor::red);
    board[7] = BallColor::blue;
    BoardOf(board);
    std::map<BallColor, int> seen;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        Cannon()->RandomNext();
        ++seen[Cannon()->shootColor[1]];
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[BallColor::red] / double(draws), 0.5, 0.04);
    EXPECT_NEAR(seen[BallColor::blue] / double(draws), 0.5, 0.04);
}

TEST_F(CannonTest, AnEmptyBoardGivesGreenPurpleOrRed) {
    std::map<BallColor, int> seen;
    for (int i = 0; i < 600; ++i) {
        Cannon()->GetNextId(1, {});
        ++seen[Cannon()->shootColor[1]];
        EXPECT_EQ(Cannon()->shootType[1], BallType::normal);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[BallColor::green], 0);
    EXPECT_GT(seen[BallColor::purple], 0);
    EXPECT_GT(seen[BallColor::red], 0);
}

TEST_F(CannonTest, RemovalsReplaceSlotColoursThatLeftTheBoardButKeepSpecialSlots) {
    BoardOf({BallColor::yellow});
    Cannon()->shootColor = {BallColor::red, BallColor::normal};
    Cannon()->shootType = {BallType::normal, BallType::bomb};
    Cannon()->UpdateNextBall();
    EXPECT_EQ(Cannon()->shootColor[0], BallColor::yellow);
    EXPECT_EQ(Cannon()->shootType[1], BallType::bomb);
}

TEST_F(CannonTest, SpecialLooksFollowTheSlotThatHoldsThem) {
    GameObject* bomb = Cannon()->BallShootBombEff;
    GameObject* fuse = bomb->transform.GetChild(1)->gameObject;
    Cannon()->ChangeCannonBall(BallType::bomb);
    EXPECT_EQ(Cannon()->shootType[0], BallType::bomb);
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_TRUE(fuse->activeSelf()) << "in slot 0 the fuse burns";
    EXPECT_EQ(bomb->transform.localPosition, Cannon()->ballShootBombEffV3[0]);
    EXPECT_FALSE(Cannon()->BallMeshRenderer[0]->enabled);

    Cannon()->OnHitAreaPressed();  // swap: the bomb is now the next ball
    EXPECT_EQ(bomb->transform.localPosition, Cannon()->ballShootBombEffV3[1]);
    EXPECT_FALSE(fuse->activeSelf());
    EXPECT_TRUE(Cannon()->BallMeshRenderer[0]->enabled);

    Cannon()->ChangeCannonBall(BallType::colours);  // a colour-wild pickup fills both slots
    EXPECT_EQ(Cannon()->shootType[0], BallType::colours);
    EXPECT_EQ(Cannon()->shootType[1], BallType::colours);
    EXPECT_EQ(Cannon()->shootColor[1], BallColor::normal);
    EXPECT_FALSE(bomb->activeSelf());

    Cannon()->ChangeCannonBall(BallType::eliminate);  // a reward replaces slot 0 only
    EXPECT_EQ(Cannon()->shootType[0], BallType::eliminate);
    EXPECT_EQ(Cannon()->shootType[1], BallType::colours);
    EXPECT_TRUE(Cannon()->BallShootEliEff->activeSelf());
}

TEST_F(CannonTest, ABombShotFlyingLeavesTheCannonShowingTheNextBall) {
    Cannon()->ChangeCannonBall(BallType::bomb);
    Tap(kEmptySide);
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(Cannon()->shootBallList.back()->ballType, BallType::bomb);
    EXPECT_FALSE(Cannon()->BallShootBombEff->activeSelf());
    EXPECT_EQ(Cannon()->shootType[0], BallType::normal);
    EXPECT_TRUE(Cannon()->BallMeshRenderer[0]->enabled);
}

}  // namespace
}  // namespace lp::test

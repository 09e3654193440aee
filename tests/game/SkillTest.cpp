// The two skills in play: counts, cooldowns, the back skill, the meteor shower, and the
// controller's field-wide removals over both tracks.
#include "core/Image.h"
#include "core/Text.h"
#include "game/Effect_SkillHuo.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

// Checks the back skill and the meteor shower from the button press to their effect on the chains,
// and the removals that reach across tracks. A press goes through UseSkill, which checks cooldown
// and count before it spends one and starts the skill's timer; tests of the effect alone call the
// manager directly. Removal tests hold the chains first and count the balls in reach beforehand,
// so the expected loss is known exactly.
class SkillTest : public GameSceneTest {
protected:
    static void Own(int back, int meteor) {
        // The skills lie in slots 3 and 4 of the stored counts, but they are buttons 0 and 1.
        GameData::Ins()->SetPropSkillCountArr({0, 0, 0, back, meteor});
    }
    static int StoredCount(int slot) { return GameData::Ins()->GetPropSkillCountArr()[slot]; }
    static GameObject* Button(int i) { return Ui()->PropBtns[i]; }
    /// The count the button shows: its first text.
    static std::string CountText(int i) {
        std::vector<Text*> texts;
        Button(i)->GetComponentsInChildren<Text>(texts, true);
        return texts.empty() ? "" : texts[0]->text;
    }
    /// Plays until both skills are out of their cooldown.
    void ReadyUp() {
        // Gives up after 60 ticks without a word, so a test that depends on a ready skill may have
        // to check the flag itself.
        for (int i = 0; i < 60 && (Ui()->PropCD[0] || Ui()->PropCD[1]); ++i) engine->Tick(kFrame);
    }
    static int BallsWithin(int track, Vec3 p, float r) {
        int n = 0;
        for (Ball* b : Balls(track)) {
            const Vec3 d = b->transform->position() - p;
            // Squared on both sides to avoid a root; a ball exactly on the edge counts as within.
            if (d.x * d.x + d.y * d.y <= r * r) ++n;
        }
        return n;
    }
};

TEST_F(SkillTest, TheBackSkillSpendsOneRollsBackThreeSecondsAndThenCools) {
    Own(1, 0);
    LoadPlaying(1);
    Run(2.0f);
    ReadyUp();
    ASSERT_FALSE(Ui()->PropCD[0]);
    EXPECT_EQ(CountText(0), "1");

    const float front = Track(0)->ballSegmentList.back()->Tail()->progress;
    Ui()->UseSkill(Button(0));
    EXPECT_EQ(StoredCount(3), 0) << "stored at once";
    EXPECT_EQ(CountText(0), "0");
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Skill_Back);
    // Stops one frame short of the 3 s, and the two frames further down step past it, so the end
    // is pinned to within a frame or so.
    Run(3.0f - kFrame);
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Skill_Back);
    EXPECT_LT(Track(0)->ballSegmentList.back()->Tail()->progress, front);
    Run(2 * kFrame);
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Forward);

    Own(5, 0);
    // The HUD keeps its own count besides the stored one, so both are raised to make the cooldown
    // the only reason for a refusal.
    Ui()->SkillCountArr[0] = 5;
    Run(20.0f);
    Ui()->UseSkill(Button(0));
    EXPECT_EQ(Ui()->lastLog2, "道具冷却中！");
    EXPECT_EQ(StoredCount(3), 5) << "a cooling skill costs nothing";
    // The mask shows the part of the 30 s cooldown still to come: after 3 + 20 s that is 7/30,
    // about 0.23.
    EXPECT_NEAR(Ui()->propMaskFill[0], 1.0f - 23.0f / 30.0f, 0.01f);
}

TEST_F(SkillTest, TheCooldownRunsOnlyWhilePlaying) {
    Own(2, 0);
    LoadPlaying(1);
    ReadyUp();
    Ui()->UseSkill(Button(0));
    Run(10.0f);
    Gm()->PauseGame();
    // As long as a whole cooldown; if paused time counted, the next press would be accepted.
    Run(30.0f);
    Gm()->GoOnGame();
    Ui()->UseSkill(Button(0));
    EXPECT_EQ(Ui()->lastLog2, "道具冷却中！");
    Run(19.5f);
    EXPECT_FALSE(Ui()->PropCD[0]) << "about 29.4 s of play";
    Ui()->UseSkill(Button(0));
    // Two were owned and three presses made: the refused one in the middle cost nothing.
    EXPECT_EQ(StoredCount(3), 0);
}

TEST_F(SkillTest, ASkillNotOwnedSaysSo) {
    Own(0, 0);
    LoadPlaying(1);
    ReadyUp();
    Ui()->UseSkill(Button(1));
    EXPECT_EQ(Ui()->lastLog2, "道具不足！");
    // A refused press must not start the skill's timer either.
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Forward);
    EXPECT_EQ(StoredCount(4), 0);
}

TEST_F(SkillTest, TheMeteorShowerHoldsTheChainsAndLandsNineImpacts) {
    Own(0, 1);
    LoadPlaying(6);
    Run(2.0f);
    ReadyUp();
    Ui()->UseSkill(Button(1));
    EXPECT_EQ(StoredCount(4), 0);
    EXPECT_EQ(Gm()->GetMoveStatus(), MoveStatus::Skill_Huo);
    engine->Tick(kFrame);  // the shower starts
    auto* shower = Gm()->gameObject->GetComponentInChildren<Effect_SkillHuo>();
    ASSERT_NE(shower, nullptr);
    ASSERT_EQ(shower->EffectHuo.size(), 9u);
    // A meteor counts as landed once its first child is active.
    auto impacts = [&] {
        int n = 0;
        for (Transform* m : shower->EffectHuo)
            n += m->GetChild(0)->gameObject->activeSelf() ? 1 : 0;
        return n;
    };
    // Taken after the shower's first tick, so the comparison covers only time in which the chains
    // should be held.
    const float fronts[2] = {Track(0)->ballSegmentList.back()->Tail()->progress,
                             Track(1)->ballSegmentList.back()->Tail()->progress};
    Run(0.15f);
    EXPECT_EQ(impacts(), 0);
    EXPECT_FLOAT_EQ(Track(0)->ballSegmentList.back()->Tail()->progress, fronts[0])
        << "both tracks stand still";
    EXPECT_FLOAT_EQ(Track(1)->ballSegmentList.back()->Tail()->progress, fronts[1]);
    // The timer starts at 2 s and has lost the first tick and the 0.15 s run since.
    EXPECT_NEAR(Gm()->moveStatusTime[GameManager::kSkillHuoSlot], 2.0f - 0.15f - kFrame,
                2 * kFrame);
    Run(0.1f);
    EXPECT_EQ(impacts(), 1) << "the first lands at 0.22 s";
    // 0.15 + 0.1 + 1.65 = 1.9 s, just past the last impact.
    Run(1.65f);
    EXPECT_EQ(impacts(), 9) << "the last at 1.82 s";
    // About 4.9 s in all, past the 1.82 + 3 s at which the shower goes.
    Run(3.0f);
    EXPECT_EQ(Gm()->gameObject->GetComponentInChildren<Effect_SkillHuo>(), nullptr)
        << "gone 3 s after the last";
}

TEST_F(SkillTest, OneMeteorAlwaysFallsOnTheHourglassPlace) {
    Own(0, 1);
    LoadPlaying(1);
    // Called on the manager directly, so neither the button nor its cooldown plays a part.
    Gm()->TriggerSkills(1);
    engine->Tick(kFrame);
    auto* shower = Gm()->gameObject->GetComponentInChildren<Effect_SkillHuo>();
    ASSERT_NE(shower, nullptr);
    int pinned = 0;
    // Height is compared with a tolerance because 3.7 has no exact float value. Exactly one target
    // must match, so a second one on the same place fails too.
    for (const Vec3& t : shower->targerV3)
        pinned += (t.x == 0.0f && std::abs(t.y - 3.7f) < 1e-4f) ? 1 : 0;
    EXPECT_EQ(pinned, 1);
}

TEST_F(SkillTest, AMeteorImpactRemovesTheBallsWithinItsReachOnEveryTrack) {
    LoadPlaying(6);
    Run(2.0f);
    HoldChains();
    // Between the two top rows (y 3.7 and 2.5): both tracks are within reach.
    const Vec3 p{0.0f, 3.1f, 0};
    // Both tracks need a ball in reach, or the test would say nothing about one of them.
    ASSERT_GT(BallsWithin(0, p, 1.2f), 0);
    ASSERT_GT(BallsWithin(1, p, 1.2f), 0);
    const int before = BallCount(0) + BallCount(1);
    // Counted before the impact, since the balls are gone afterwards.
    const int hit = BallsWithin(0, p, 1.2f) + BallsWithin(1, p, 1.2f);
    Gm()->totalScore = 0;
    Gm()->CheckSkill_YunShi(p);
    // An exact difference: every ball in reach goes, and none outside it.
    EXPECT_EQ(BallCount(0) + BallCount(1), before - hit);
    EXPECT_EQ(Gm()->totalScore, 10 * hit);
}

TEST_F(SkillTest, ABlastWhereTheTracksRunCloseRemovesBallsOfBoth) {
    // Set before loading; the large radius is what lets one blast reach both tracks.
    GameData::Ins()->SetPropLevelArr({0, 7, 0, 0, 0});  // radius 0.5 + 7 x 0.16 = 1.62
    LoadPlaying(6);
    Run(2.0f);
    HoldChains();
    const Vec3 p{0.0f, 3.1f, 0};
    const float r = GameData::Ins()->GetBombRadius();
    const int hit0 = BallsWithin(0, p, r), hit1 = BallsWithin(1, p, r);
    ASSERT_GT(hit0, 0);
    ASSERT_GT(hit1, 0);
    const int before0 = BallCount(0), before1 = BallCount(1);
    // The second argument names the track that was hit.
    Gm()->BombEliminate(p, 0);
    // The track that was hit removes on its next match test; the other one at once.
    EXPECT_EQ(BallCount(1), before1 - hit1);
    // Called by hand because no tick runs here, and the hit track's balls would otherwise still be
    // in the list.
    Track(0)->CheckEliminate();
    EXPECT_EQ(BallCount(0), before0 - hit0);
}

TEST_F(SkillTest, TheColoursOnTheFieldComeTrackZeroFirst) {
    LoadPlaying(6);
    Run(1.0f);
    HoldChains();
    // Gives the first balls the listed colours in order and all the rest the last one: red and
    // blue make red, blue, blue and so on.
    auto paint = [](int track, std::vector<BallColor> colours) {
        auto& list = Track(track)->factoryManager->BallsList;
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->ballColor = colours[std::min(i, colours.size() - 1)];
    };
    paint(0, {BallColor::red, BallColor::blue});
    paint(1, {BallColor::blue, BallColor::green});
    std::vector<BallColor> got;
    Gm()->GetAllBallsColor(got);
    // Blue is on both tracks but appears once, at the place where track 0 first showed it.
    EXPECT_EQ(got, (std::vector<BallColor>{BallColor::red, BallColor::blue, BallColor::green}));
}

TEST_F(SkillTest, SameColourRemovalReachesBothTracks) {
    LoadPlaying(6);
    Run(2.0f);
    HoldChains();
    auto count = [](int track, BallColor c) {
        int n = 0;
        for (Ball* b : Balls(track)) n += b->ballColor == c ? 1 : 0;
        return n;
    };
    // Picked from track 1 while the removal is started from track 0, so it has to cross over.
    const BallColor c = Balls(1).back()->ballColor;
    ASSERT_GT(count(1, c), 0);
    Gm()->DesSameColor(c, 0);
    // Track 0 removes only on its match test, as with the blast; track 1 needs no such call.
    Track(0)->CheckEliminate();
    EXPECT_EQ(count(1, c), 0);
    // Only a hidden head at the start hole may stay.
    for (Ball* b : Balls(0))
        if (b->ballColor == c) {
            // Any survivor has to be this one ball, and it has to be off screen as well.
            EXPECT_EQ(b, Track(0)->ballSegmentList.front());
            EXPECT_TRUE(Track(0)->OutsideScreen(b->transform));
        }
}

}  // namespace
}  // namespace lp::test

// Points, combo and chain bonuses with their pop-ups, and the floating pickup of every fifth
// combo (through real shots).
#include "core/Resources.h"
#include "core/SpriteRenderer.h"
#include "core/Text.h"
#include "game/ElimGetScores.h"
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

class ScoringTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadPlaying(1);
        Gm()->totalScore = 0;
    }
};

struct BonusCase {
    const char* name;
    int combo;        ///< combo counter when the removals happen
    int chainBefore;  ///< removals already made by this shot
    int removals;     ///< match groups removed now
    int bonus;        ///< points paid in all
    int popUps;       ///< pop-ups shown
    int lastScore;    ///< step of the last pop-up (100 chain, 20 combo)
    int lastNumber;   ///< number it shows
};

TEST_F(ScoringTest, ChainAndComboBonusesAndTheirPopUps) {
    const BonusCase cases[] = {
        {"chain of four, no combo", 0, 0, 4, 100 + 200 + 300, 3, 100, 3},
        {"first matching shot", 1, 0, 1, 0, 0, 0, 0},
        {"second matching shot", 2, 0, 1, 20, 1, 20, 1},
        {"third matching shot", 3, 0, 1, 40, 1, 20, 2},
        {"fifth combo", 5, 0, 1, 80, 1, 20, 4},
        {"sixth combo", 6, 0, 1, 100, 1, 20, 5},
        {"tenth combo", 10, 0, 1, 180, 1, 20, 9},
        {"eleventh combo", 11, 0, 1, 200, 1, 20, 10},
        {"twelfth combo", 12, 0, 1, 200, 1, 20, 10},
        {"sixth and seventh link", 0, 5, 2, 500 + 500, 2, 100, 5},
        {"a combo shot then its chain", 3, 0, 2, 40 + 100, 2, 100, 1},
    };
    for (const auto& c : cases) {
        Gm()->totalScore = 0;
        Gm()->SetComboNumber(c.combo);
        Gm()->SetChainNumber(c.chainBefore);
        const int shownBefore = Fx()->shownScorePopUps;
        for (int i = 0; i < c.removals; ++i) Gm()->ContinuouslyEliminate();
        EXPECT_EQ(Gm()->totalScore, c.bonus) << c.name;
        Run(0.2f + 0.5f * c.popUps + 0.1f);
        EXPECT_EQ(Fx()->shownScorePopUps - shownBefore, c.popUps) << c.name;
        if (c.popUps > 0) {
            EXPECT_EQ(Fx()->lastPopUpScore, c.lastScore) << c.name;
            EXPECT_EQ(Fx()->lastPopUpNumber, c.lastNumber) << c.name;
        }
    }
}

TEST_F(ScoringTest, TheScoreReachesTheHudAndRemovedBallsPayTen) {
    Gm()->UpdateGetScore(10);
    Gm()->UpdateGetScore(10);
    EXPECT_EQ(Gm()->totalScore, 20);
    EXPECT_EQ(Ui()->ScoreText->text, "20");
    EXPECT_NEAR(Ui()->scoreBarValue, 20.0f / 800.0f, 1e-6f)
        << "the bar fills towards the third star";
    Gm()->UpdateGetScore(400);
    EXPECT_TRUE(Ui()->ScoreStars[0]->activeSelf());
    EXPECT_TRUE(Ui()->ScoreStars[1]->activeSelf());
    EXPECT_FALSE(Ui()->ScoreStars[2]->activeSelf());
}

TEST_F(ScoringTest, PopUpsQueueAndShowHalfASecondApart) {
    const int before = Fx()->shownScorePopUps;
    for (int i = 0; i < 3; ++i) Fx()->ContinuouslyEliminate(i + 1, 100);  // three in one frame
    Run(0.25f);
    EXPECT_EQ(Fx()->shownScorePopUps - before, 1);
    Run(0.5f);
    EXPECT_EQ(Fx()->shownScorePopUps - before, 2);
    Run(0.5f);
    EXPECT_EQ(Fx()->shownScorePopUps - before, 3);
    EXPECT_EQ(Fx()->lastPopUpNumber, 3);

    // Two events 0.1 s apart: both are shown (two routines share the queue).
    Run(1.0f);
    const int second = Fx()->shownScorePopUps;
    Fx()->ContinuouslyEliminate(1, 20);
    Run(0.1f);
    Fx()->ContinuouslyEliminate(2, 20);
    Run(1.5f);
    EXPECT_EQ(Fx()->shownScorePopUps - second, 2);
}

TEST_F(ScoringTest, APopUpShowsOneOrTwoDigitsAndItsGraphic) {
    struct Case {
        int score, number, lead, second;
        bool chain, combo;
    };
    const Case cases[] = {
        {20, 10, 1, 0, false, true}, {100, 3, 3, -1, true, false}, {20, 9, 9, -1, false, true}};
    for (const auto& c : cases) {
        GameObject* go = Resources::Instantiate(GameFXManager::kElimGetScoresPath);
        ASSERT_NE(go, nullptr);
        auto* popUp = go->GetComponent<ElimGetScores>();
        popUp->InitScore(c.score, c.number);
        EXPECT_EQ(popUp->shownLeadingDigit, c.lead);
        EXPECT_EQ(popUp->shownSecondDigit, c.second);
        EXPECT_EQ(popUp->Chain->activeSelf(), c.chain);
        EXPECT_EQ(popUp->Combo->activeSelf(), c.combo);
        EXPECT_EQ(popUp->shiWei->gameObject->activeSelf(), c.second >= 0);
        GameObject::Destroy(go);
    }
}

TEST_F(ScoringTest, EveryFifthMatchingShotPlacesAFloatingPickup) {
    Run(2.0f);
    HoldChains();
    BallsFactory* factory = Track(0)->factoryManager;
    struct Step {
        int comboBefore;
        size_t pickupsAfter;
    };
    // The fifth combo places one, the sixth none, the tenth another.
    const Step steps[] = {{4, 1}, {5, 1}, {9, 2}};
    for (const auto& s : steps) {
        Gm()->SetComboNumber(s.comboBefore);
        Ball* target = RunBall(0);
        ASSERT_NE(target, nullptr);
        const Json shot = ShootAt(target->transform->position(), target->ballColor);
        ASSERT_TRUE(shot["fired"].get<bool>()) << shot.dump();
        EXPECT_EQ(Gm()->ComboNumber(), s.comboBefore + 1);
        EXPECT_EQ(factory->FloatBallsList.size(), s.pickupsAfter) << "combo " << s.comboBefore + 1;
    }
}

TEST_F(ScoringTest, AMatchingShotPaysTenABallAndTheComboBonus) {
    Run(2.0f);
    HoldChains();
    Gm()->SetComboNumber(2);
    Gm()->totalScore = 0;
    Ball* target = RunBall(0);
    ASSERT_NE(target, nullptr);
    const int before = BallCount(0);
    ShootAt(target->transform->position(), target->ballColor);
    const int removed = before + 1 - BallCount(0);
    ASSERT_GE(removed, 3);
    // A chain reaction may follow the first removal; it pays its own links.
    const int chains = Gm()->ChainNumber();
    int chainBonus = 0;
    for (int c = 2; c <= chains; ++c) chainBonus += 100 * std::min(c - 1, 5);
    // The hidden head at the start hole is paid when a removal marks it, but it stays.
    EXPECT_GE(Gm()->totalScore, 10 * removed + 40 + chainBonus);
    EXPECT_LE(Gm()->totalScore, 10 * (removed + 1) + 40 + chainBonus);
}

}  // namespace
}  // namespace lp::test

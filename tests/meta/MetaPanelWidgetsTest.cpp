// The lobby pop-up templates and their widget headers agree: every child index and path the
// panels, the automation and the tests reach names the widget it should, so a child added in
// the wrong place or a renamed widget fails here and not as a dead button in the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppServices.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/RecordingAppServices.h"
#include "core/Resources.h"
#include "lobby/GoodReputationPanelWidgets.h"
#include "lobby/SettingPanelWidgets.h"
#include "lobby/ShoppingPanelWidgets.h"
#include "lobby/SigninWeekPanelWidgets.h"
#include "lobby/TurnTablePanelWidgets.h"
#include "lobby/UpgradePanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/art/GameArt.h"

namespace lp {
namespace {

// Instantiates the registered lobby pop-up templates and holds them against the constants in the
// widget headers. One test follows chains of child indices, one loops over the shop rows and
// sign-in days, and one looks widgets up by path with Find. SetUp has to register the art and
// templates first, because Build asks Resources for them by path. The checks in all three compare
// names or presence only, so layout, text and click behaviour are not covered.
class MetaPanelWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppServices::Install(std::make_unique<RecordingAppServices>());
        RegisterGameArt();
        RegisterMetaPanelTemplates();
    }
    // The caller owns the returned root. The two table tests build a fresh one for each case and
    // destroy it before the next.
    static GameObject* Build(const char* path) { return Resources::Instantiate(path); }
    // As a fixture member the engine is constructed before SetUp runs and lives until the test
    // body and TearDown are over, so objects built in a test always have it around them.
    Engine engine;
};

/// The object reached from `root` by child indices.
GameObject* At(GameObject* root, const std::vector<int>& indices) {
    // A null root gives a null result, and an empty index list gives back the root itself.
    Transform* t = root ? &root->transform : nullptr;
    // Once a step yields null the remaining indices are skipped, so a broken chain ends in null
    // and not in a crash.
    for (int i : indices) t = t ? t->GetChild(i) : nullptr;
    return t ? t->gameObject : nullptr;
}

// The chain is walked by index and only the object at its end is compared by name. The inner links
// of the award chains have cases of their own (Body, then the award panel, then its content), so
// the first failing case shows which level has shifted.
TEST_F(MetaPanelWidgetsTest, EveryNamedIndexReachesItsWidget) {
    namespace S = ShoppingPanelWidgets;
    namespace D = SigninWeekPanelWidgets;
    namespace T = SettingPanelWidgets;
    struct Case {
        const char* path;
        std::vector<int> indices;
        std::string name;
    };
    const std::string props = std::string(S::kContent) + "/Props";
    // The longest chains take four steps: body, award panel, content, then child 0 for the gold
    // text or child 1 for the diamond text. Swapping those two children would fail both cases.
    const Case cases[] = {
        {S::kPath, {S::kBody}, S::kBodyName},
        {S::kPath, {S::kBody, S::kBoard}, S::kBoardName},
        {S::kPath, {S::kBody, S::kAward}, S::kAwardName},
        {S::kPath, {S::kBody, S::kAward, S::Award::kContent}, S::Award::kContentName},
        {S::kPath, {S::kBody, S::kAward, S::Award::kClose}, S::Award::kCloseName},
        {S::kPath, {S::kBody, S::kAward, S::Award::kContent, 0}, S::Award::kGoldTextName},
        {S::kPath, {S::kBody, S::kAward, S::Award::kContent, 1}, S::Award::kDiamondTextName},
        {D::kPath, {D::kBody}, D::kBodyName},
        {T::kPath, {T::kBody}, T::kBodyName},
        {TurnTablePanelWidgets::kPath, {0}, TurnTablePanelWidgets::kBodyName},
        {UpgradePanelWidgets::kPath, {0}, UpgradePanelWidgets::kBodyName},
        {GoodReputationPanelWidgets::kPath, {0}, GoodReputationPanelWidgets::kBodyName},
    };
    for (const Case& c : cases) {
        GameObject* root = Build(c.path);
        // A template that cannot be built ends the whole test, while a wrong widget below is only
        // recorded, so one run lists every mismatch.
        ASSERT_NE(root, nullptr) << c.path;
        GameObject* go = At(root, c.indices);
        // The null check comes first so that a missing child is reported as a failure before its
        // name would be read.
        EXPECT_TRUE(go && go->name == c.name) << c.path << " -> " << c.name;
        GameObject::Destroy(root);
    }
}

// Covers the repeated parts, where the expected name depends on the position. Rows and their
// buttons are reached by index, as a child inserted before them would shift them; pages and days
// are found by name.
TEST_F(MetaPanelWidgetsTest, EveryRowAndDayHoldsItsWidgetsAtTheirIndices) {
    namespace S = ShoppingPanelWidgets;
    namespace D = SigninWeekPanelWidgets;
    GameObject* shop = Build(S::kPath);
    // Row counts indexed by page. The loop proves that at least this many rows exist and are in
    // order; extra rows at the end would go unnoticed.
    const int rows[S::kPageCount] = {5, 6, 2};
    for (int p = 0; p < S::kPageCount; ++p) {
        Transform* page = shop->transform.Find(std::string(S::kContent) + "/" + S::kPageNames[p]);
        ASSERT_NE(page, nullptr) << S::kPageNames[p];
        for (int r = 0; r < rows[p]; ++r) {
            Transform* row = page->GetChild(r);
            ASSERT_NE(row, nullptr);
            // The name carries the row's own index, so two rows in swapped order fail here even if
            // their contents look alike.
            EXPECT_EQ(row->gameObject->name, S::kRowPrefix + std::to_string(r));
            Transform* button = row->GetChild(S::Row::kButton);
            ASSERT_NE(button, nullptr);
            // Props have one button name per row. On the gold page rows 0 to 4 use the gold names
            // and row 5 is the free diamond offer. On the stamina page the free row is told apart
            // by its constant and the other row is the purchase.
            std::string expected =
                p == S::kPageProps ? S::kPropButtons[r]
                : p == S::kPageGold
                    ? (r < 5 ? S::kGoldButtons[r] : S::kFreeDiamondButton)
                    : (r == S::kFreeStaminaRow ? S::kFreeStaminaButton : S::kBuyStaminaButton);
            EXPECT_EQ(button->gameObject->name, expected);
            EXPECT_NE(button->Find(S::Row::kCaptionName), nullptr) << expected;
            // Only the props rows are checked for a count label.
            if (p == S::kPageProps) {
                EXPECT_EQ(row->GetChild(S::Row::kCount)->gameObject->name, S::Row::kCountName);
            }
        }
    }
    GameObject* signIn = Build(D::kPath);
    Transform* days = signIn->transform.Find(D::kDays);
    ASSERT_NE(days, nullptr);
    for (int d = 0; d < 7; ++d) {
        Transform* day = days->Find(D::kDayPrefix + std::to_string(d));
        ASSERT_NE(day, nullptr) << d;
        EXPECT_NE(day->Find(D::Day::kCheckName), nullptr) << d;
        // The last day, index 6, is checked for its check mark by name only; the index checks
        // below apply to days 0 to 5.
        if (d == 6) continue;
        EXPECT_EQ(day->GetChild(D::Day::kState)->gameObject->name, D::Day::kStateName);
        EXPECT_EQ(day->GetChild(D::Day::kVideoIcon)->gameObject->name, D::Day::kVideoIconName);
        EXPECT_EQ(day->GetChild(D::Day::kShareIcon)->gameObject->name, D::Day::kShareIconName);
        EXPECT_EQ(day->GetChild(D::Day::kCheck)->gameObject->name, D::Day::kCheckName);
    }
}

// Looks up each path constant from the panel's root, so a renamed parent anywhere along the path
// fails as well as a renamed widget.
TEST_F(MetaPanelWidgetsTest, EveryPathNamesAWidget) {
    namespace W = TurnTablePanelWidgets;
    namespace U = UpgradePanelWidgets;
    namespace T = SettingPanelWidgets;
    namespace G = GoodReputationPanelWidgets;
    namespace S = ShoppingPanelWidgets;
    namespace D = SigninWeekPanelWidgets;
    // The widget is a std::string because some paths are assembled from a group, a prefix and a
    // number.
    struct Case {
        const char* path;
        std::string widget;
    };
    // Numbered families are sampled by one member, such as sector 9, reward 6 or skill row 4. In
    // the skill rows the button carries the row's number too, so row 4 is searched for button 4
    // and then its cost label.
    const Case cases[] = {
        {S::kPath, S::kClose},
        {S::kPath, S::kScrollView},
        {S::kPath, S::kWalletGold},
        {S::kPath, S::kWalletDiamonds},
        {W::kPath, W::kClose},
        {W::kPath, W::kDrawByAds},
        {W::kPath, W::kFreeLuckText},
        {W::kPath, W::kTimeText},
        {W::kPath, W::kVideoIcon},
        {W::kPath, W::kDrawByGold},
        {W::kPath, W::kAward},
        {W::kPath, W::kAwardClose},
        {W::kPath, std::string(W::kSectors) + "/" + W::kSectorPrefix + "9"},
        {W::kPath, std::string(W::kAwardGroup) + "/" + W::kAwardPrefix + "9"},
        {D::kPath, D::kClose},
        {D::kPath, D::kRewardClose},
        {D::kPath, std::string(D::kRewardGroup) + "/" + D::kRewardPrefix + "6"},
        {U::kPath, U::kClose},
        {U::kPath, std::string(U::kSkills) + "/" + U::kRowPrefix + "4/" + U::kButtonPrefix + "4/" +
                       U::kCostName},
        {U::kPath, std::string(U::kSkills) + "/" + U::kRowPrefix + "4/" + U::kBarFill},
        {U::kPath, std::string(U::kSkills) + "/" + U::kRowPrefix + "4/" + U::kLevelName},
        {T::kPath, T::kClose},
        {T::kPath, T::kMusicSwitch},
        {T::kPath, T::kSoundSwitch},
        {T::kPath, T::kVibrationSwitch},
        {T::kPath, T::kColourMarksSwitch},
        {T::kPath, T::kSuggest},
        {T::kPath, T::kServer},
        {T::kPath, T::kPrivacy},
        {T::kPath, std::string(T::kMusicSwitch) + "/" + T::kOffMarkName},
        {G::kPath, G::kClose},
        {G::kPath, G::kComment},
        {G::kPath, G::kSuggest},
    };
    for (const Case& c : cases) {
        GameObject* root = Build(c.path);
        ASSERT_NE(root, nullptr) << c.path;
        EXPECT_NE(root->transform.Find(c.widget), nullptr) << c.path << " / " << c.widget;
        GameObject::Destroy(root);
    }
}

}  // namespace
}  // namespace lp

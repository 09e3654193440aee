// The lobby's templates and its mode panel hold every widget their panels address by path, so
// a builder and its panel cannot drift apart.
#include "helpers/LobbyTestEnv.h"
#include "lobby/AmusementModelLayout.h"
#include "lobby/StartGamePanelLayout.h"

namespace lp::test {
namespace {

using LobbyWidgetsTest = LobbyTest;

// Panels reach their widgets in two ways, and both are checked: by path through Find, where a
// renamed or moved widget gives null, and by child index through GetChild, where a changed sibling
// order gives the wrong widget.
TEST_F(LobbyWidgetsTest, EveryAddressedPathNamesAWidget) {
    namespace S = StartGamePanelLayout;
    namespace A = AmusementModelLayout;
    OpenLobby();
    ASSERT_TRUE(Click(std::string(kMap) + "StartGameBtn"));
    Run(0.3f);
    Transform* start = Find("LobbyCanvas/PopPanel/StartGamePanel")
                           ? &Find("LobbyCanvas/PopPanel/StartGamePanel")->transform
                           : nullptr;
    // The lookups below go through this pointer, so a missing panel has to end the test here.
    ASSERT_NE(start, nullptr);
    std::vector<std::string> paths = {
        S::kBody,   S::kTitleText, S::kClose,    S::kHeaderStars, S::kHeaderPassed, S::kList,
        S::kLevels, S::kDrawer,    S::kStartBtn, S::kStartAdsBtn, S::kClosePropBtn, S::kHelpBtn};
    for (int i = 0; i < 3; ++i) paths.push_back(S::kPropPrefix + std::to_string(i));
    for (int n = 1; n <= 15; ++n) paths.push_back(S::kLevelPrefix + std::to_string(n));
    // EXPECT rather than ASSERT, so one run names every path of the list that fails.
    for (const std::string& p : paths) EXPECT_NE(start->Find(p), nullptr) << p;
    EXPECT_EQ(start->Find(S::kLevels)->childCount(), 15) << "the column holds the levels only";
    Transform* level = start->Find(std::string(S::kLevelPrefix) + "3");
    // Stars and Lock are taken by index, so adding a child in front of them breaks the panel even
    // though their names stay the same.
    EXPECT_EQ(level->GetChild(S::kLevelStars)->gameObject->name, "Stars");
    EXPECT_EQ(level->GetChild(S::kLevelLock)->gameObject->name, "Lock");

    Transform* modes = &Find("LobbyCanvas/AmusementModelPanel")->transform;
    for (const char* p :
         {A::kBg, A::kHelp, A::kEveryDayPage, A::kEndLessPage, A::kEveryDayStart,
          A::kEveryDayVideoStart, A::kEveryDayFinish, A::kEveryDayGoal, A::kEveryDayFinishToggle,
          A::kEndLessStart, A::kEndLessVideoStart, A::kEndLessAttempts, A::kEndLessBest})
        EXPECT_NE(modes->Find(p), nullptr) << p;
    // The background must stay the first child; a widget inserted before it would shift the index.
    EXPECT_EQ(modes->GetChild(0)->gameObject->name, A::kBg);

    ASSERT_TRUE(Click(LevelButton(1)));  // the drawer comes up
    Run(0.3f);
    ASSERT_TRUE(Click(std::string(kStart) + S::kHelpBtn));
    Run(0.3f);
    Transform* sheet = &Find("LobbyCanvas/PopPanel/PropShuoMing")->transform;
    // The sheet's body is likewise expected at index 0, while its close button is found by path.
    EXPECT_EQ(sheet->GetChild(0)->gameObject->name, S::kSheetBody);
    EXPECT_NE(sheet->Find(S::kSheetClose), nullptr);
}

}  // namespace
}  // namespace lp::test

// The panel templates and their widget headers agree: every named child index and path that
// GameUIManager reaches names the widget it should, so a child added in the wrong place or a
// renamed widget fails here and not as a dead button in play.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/AppServices.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/RecordingAppServices.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "game/GameEndPanelWidgets.h"
#include "game/GameOverPanelWidgets.h"
#include "game/PausePanelWidgets.h"
#include "scenes/PanelTemplates.h"
#include "scenes/art/GameArt.h"

namespace lp {
namespace {

// Walks real panel instances by the constants of the widget headers and compares the names it
// arrives at. The fixture installs recording services and registers the art and the panel
// templates before each test, because Resources::Instantiate can only build a panel whose template
// is registered. One test follows child indices down from the panel's root, the other looks up
// path strings with Find. The engine is a member, so it already exists when SetUp runs and is new
// for each test.
class PanelWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppServices::Install(std::make_unique<RecordingAppServices>());
        RegisterGameArt();
        RegisterPanelTemplates();
    }
    Engine engine;
};

TEST_F(PanelWidgetsTest, EveryNamedIndexReachesItsWidget) {
    namespace P = PausePanelWidgets;
    namespace G = GameOverPanelWidgets;
    // One walk: start at the root of the panel built from path, take the child at each index in
    // turn, and expect the last object reached to bear this name.
    struct Case {
        const char* path;
        std::vector<int> indices;
        const char* name;
    };
    // The pause and game over panels each have their own body index; short names keep the two
    // apart in the table.
    const int body = P::kBody;
    const int over = G::kBody;
    // Rows go from a panel's body down to its smallest parts, so the first failing row shows how
    // deep the mismatch begins. For example {body, P::kMusicRow, P::kRowToggle} passes through
    // Body and Music and must end on Toggle. The toggle indices are shared by the rows: the table
    // reaches Toggle through Music, OffMark through Vibration and OnMark through Sound.
    const Case cases[] = {
        {P::kPath, {body}, "Body"},
        {P::kPath, {body, P::kTitle}, "Title"},
        {P::kPath, {body, P::kMusicRow}, "Music"},
        {P::kPath, {body, P::kSoundRow}, "Sound"},
        {P::kPath, {body, P::kRestart}, "Restart"},
        {P::kPath, {body, P::kContinue}, "Continue"},
        {P::kPath, {body, P::kTip}, "Tip"},
        {P::kPath, {body, P::kBadge}, "Badge"},
        {P::kPath, {body, P::kVibrationRow}, "Vibration"},
        {P::kPath, {body, P::kKeys}, "Keys"},
        {P::kPath, {body, P::kMusicRow, P::kRowToggle}, "Toggle"},
        {P::kPath, {body, P::kVibrationRow, P::kRowToggle, P::kToggleOffMark}, "OffMark"},
        {P::kPath, {body, P::kSoundRow, P::kRowToggle, P::kToggleOnMark}, "OnMark"},
        {G::kPath, {over, G::kSucceed}, "Succeed"},
        {G::kPath, {over, G::kFailed}, "Failed"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kDecor}, "Decor"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kRive}, "rive"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kNext}, "next"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kScoreText}, "ScoreText"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kBestScoreText}, "BestScoreText"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kGoldText}, "GoldText"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kStars}, "Stars"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kStars, G::kFirstStar}, "Star_0"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kStars, G::kFirstStar + 2}, "Star_2"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kWatchAds}, "WatchAds"},
        {G::kPath, {over, G::kSucceed, G::Succeed::kRecordBest}, "RecordBest"},
        {G::kPath, {over, G::kFailed, G::Failed::kFrame}, "Frame"},
        {G::kPath, {over, G::kFailed, G::Failed::kFailPage}, "FailPage"},
        {G::kPath, {over, G::kFailed, G::Failed::kRevivePage}, "RevivePage"},
        {G::kPath, {over, G::kFailed, G::Failed::kFailPage, G::FailPage::kScoreText}, "ScoreText"},
        {G::kPath,
         {over, G::kFailed, G::Failed::kFailPage, G::FailPage::kBestScoreText},
         "BestScoreText"},
        {G::kPath, {over, G::kFailed, G::Failed::kFailPage, G::FailPage::kQuit}, "quit"},
        {G::kPath, {over, G::kFailed, G::Failed::kFailPage, G::FailPage::kRive}, "rive"},
        {G::kPath,
         {over, G::kFailed, G::Failed::kRevivePage, G::RevivePage::kDiamond},
         G::RevivePage::kDiamondName},
        {G::kPath,
         {over, G::kFailed, G::Failed::kRevivePage, G::RevivePage::kAdvert},
         G::RevivePage::kAdvertName},
        {G::kPath,
         {over, G::kFailed, G::Failed::kRevivePage, G::RevivePage::kClose},
         G::RevivePage::kCloseName},
        {GameEndPanelWidgets::kPath, {GameEndPanelWidgets::kBody}, "Parent"},
    };
    for (const Case& c : cases) {
        // Each row gets its own instance, so no row depends on what another did to the panel.
        GameObject* panel = Resources::Instantiate(c.path);
        ASSERT_NE(panel, nullptr) << c.path;
        Transform* t = &panel->transform;
        // Stays in place when the walk breaks off, so a missing child is reported as a name
        // mismatch and the remaining rows still run.
        std::string name = "<none>";
        for (int i : c.indices) {
            // Checked before GetChild, so a wrong index ends this walk and not the whole test. The
            // null pointer is what tells the code below that no widget was reached.
            if (i < 0 || i >= t->childCount()) {
                t = nullptr;
                break;
            }
            t = t->GetChild(i);
        }
        if (t) name = t->gameObject->name;
        // Only the last name is compared. A wrong turn higher up shows itself when the final child
        // has another name, or through the row that ends on that parent.
        EXPECT_EQ(name, c.name) << c.path << " at the index path ending " << c.indices.back();
        GameObject::Destroy(panel);
    }
    // The watch-video button's caption and icon, reached by index and by name.
    GameObject* result = Resources::Instantiate(G::kPath);
    // This chain has no range checks of its own; it follows the same indices as the WatchAds row
    // of the table above.
    Transform* watch =
        result->transform.GetChild(over)->GetChild(G::kSucceed)->GetChild(G::Succeed::kWatchAds);
    // The caption is found by its position and must carry a Text, while the icon is found by name.
    // Moving the caption or renaming the icon therefore breaks a different line.
    EXPECT_NE(watch->GetChild(G::kWatchCaption)->gameObject->GetComponent<Text>(), nullptr);
    EXPECT_NE(watch->Find(G::kWatchIconName), nullptr);
}

TEST_F(PanelWidgetsTest, EveryNamedPathOfTheEndPanelExists) {
    namespace E = GameEndPanelWidgets;
    // One instance serves all the paths, since Find only looks and changes nothing.
    GameObject* panel = Resources::Instantiate(E::kPath);
    ASSERT_NE(panel, nullptr);
    // These constants are paths from the panel's root, not indices, so here a renamed parent fails
    // every path that runs through it. The loop goes on after a failure and names each broken
    // path.
    for (const char* path :
         {E::kSucceed, E::kFailed, E::kEveryDayUI, E::kEveryDayContext, E::kEveryDayAward,
          E::kEndLessUI, E::kEndLessRecord, E::kEndLessScore, E::kEndLessBest, E::kEndLessAwards,
          E::kSucceedBack, E::kSucceedWatchAds, E::kFailedEveryDay, E::kFailedEndLess,
          E::kFailedBack})
        EXPECT_NE(panel->transform.Find(path), nullptr) << path;
    // One picture for each rewarded endless tier: tiers 1 to 5 show Award_0 to Award_4.
    EXPECT_EQ(panel->transform.Find(E::kEndLessAwards)->childCount(), 5);
}

}  // namespace
}  // namespace lp

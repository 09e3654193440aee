#pragma once
// The chain controller of one track. It keeps the track's balls as a list of segments (runs of
// touching balls, index 0 nearest the start hole), feeds new balls in at the start hole, drives
// segment 0 forward, rolls the chain back and home, joins touching segments, pulls matching
// segments back, takes balls that reach the end hole and reports a cleared track. It also turns
// shots into chain changes (insertion and the match test) and carries out removals with their
// special-ball effects.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/AudioBackend.h"
#include "core/Component.h"
#include "core/Math.h"
#include "chain/ScoreLabelPlacer.h"
#include "foundation/GameEnums.h"

namespace lp {

class AudioSource;
class Ball;
class BallsCannon;
class BallsFactory;
class ChainHost;
class MapConfig;

class GameLogicManager : public Component {
public:
    /// A bomb or eliminate shot that hit this track, waiting for the next match test.
    struct SpecialHit {
        BallType type = BallType::bomb;
        BallColor color = BallColor::normal;  ///< colour of the ball it hit
        Vec3 position;                        ///< world position of the ball it hit
    };

    static constexpr const char* kBurstTemplatePrefix = "Prefabs/BallPrefabs/BallDes_";
    /// Speed of the opening sprint, progress units per second.
    static constexpr float kSprintSpeed = 60.0f;
    /// Progress before the end hole from which the end zone begins.
    static constexpr float kEndZone = 25.0f;

    BallsFactory* factoryManager = nullptr;
    std::shared_ptr<MapConfig> mapConfig;
    BallsCannon* ballsCannon = nullptr;
    /// Spacing of two touching balls, progress units.
    float ballDistance = 4.27f;
    float normalSpeed = 0;
    float backSpeed = 50;
    float slowSpeed = 0;
    /// Current forward speed of segment 0.
    float moveSpeed = 0;
    /// One entry per segment: its head ball, index 0 nearest the start hole.
    std::vector<Ball*> ballSegmentList;
    /// Balls whose neighbourhood the next match test looks at.
    std::vector<Ball*> searchDestroyList;
    /// Heads of segments being pulled back.
    std::vector<Ball*> fallbackList;
    /// The removal group of the current match test (empty = none).
    std::vector<Ball*> deleteBallsList;
    /// Bubble balls already set off in the current removal pass.
    std::vector<Ball*> bubbleBallsList;
    ChainHost* gameManager = nullptr;
    /// Track number, 0 or 1.
    int m_LogicManagerIndex = 0;
    /// An insertion animation is running.
    bool isInsertIng = false;
    /// Segment that the last shot hit.
    int insertSegmentIndex = 0;
    /// Hit radius of a shot against a track ball.
    float distance = 0.46f;
    /// The last inserted normal or colours shot.
    Ball* insertBall = nullptr;
    /// The pending bomb or eliminate hit.
    std::optional<SpecialHit> specialInsertBall;
    /// Ball nearest the end hole: tail of the last segment.
    Ball* lastOneBall = nullptr;
    /// End-zone control is active (false while an opening sprint runs).
    bool isCheckEndCaveat = false;
    /// Special-ball sounds by type: colours, bomb, eliminate, retard, suspend, retreat, bubble.
    std::vector<AudioClipPtr> SpecialBallAudioClips;
    /// The removal pop, one clip a step rising with the combo and the chain (scene-set; the
    /// burst template's own sound without them).
    std::vector<AudioClipPtr> PopAudioClips;
    AudioSource* SpecialAudioSource = nullptr;
    /// Hit sound: the component's own audio source.
    AudioSource* collisionAudio = nullptr;
    /// The next opening sprint is the long first one.
    bool isFirstSpeedUp = true;
    /// Seconds at slow speed with several segments in the end zone.
    float slowTime = 0;
    float slowSpeedTimer = 2;
    /// Balls removed since the last hit.
    int SingleEliCount = 0;

    // --- Chain motion -----------------------------------------------------------------------
    /// Binds the track, prepares the factory and the cannon.
    void Init(int index, std::shared_ptr<MapConfig> track);
    /// The object's world position lies outside the visible play field.
    bool OutsideScreen(Transform* ballTrans) const;
    /// Re-spaces the segment from `ball` onwards to exactly ballDistance.
    void UpdateBallProgress(Ball* ball);
    /// Joins segments that touch.
    void BallSegmentConnect();
    /// Takes over the controller's new speeds and the factory's new colours (endless).
    void LogicDifficultUpgrade();
    /// The opening sprint; one per controller at a time.
    Routine StartSpeedUp();
    void FirstSegmentMove();
    void ControlRate();
    /// The whole chain rolls back at `speed`.
    void SegmentBack(float speed);
    /// After the game ends: the balls roll into the end hole.
    void GoHome();
    /// Pull-back of matching segments.
    void CheckFallbackBall();
    /// A ball entering the end hole costs a life.
    void CheckGameFail();

    // --- Shot insertion and matching ---------------------------------------------------------
    void ShootBallInsert();
    bool CheckTriggerFloatBall(Ball* shootBall);
    void BallInsert(Ball* insertBall, Ball* fb, int index);
    /// True: insert after (end-hole side); false: before.
    bool InsertDirection(Vec3 collisionV3, float progress) const;
    Routine ShiftBallToAni(Ball* ball);
    /// The match test.
    void SearchDestroy();
    /// Starts pull-backs at seams whose colours match.
    void CheckAdjacentSameColor();

    // --- Removal and special-ball effects -----------------------------------------------------
    /// Marks one ball, scores it and runs its special action.
    void DesSpecialBall(Ball* ball);
    /// The removal pass.
    void CheckEliminate();
    void DestroyBall(Ball* ball, bool isEff);
    /// The burst of a removed ball; `order` counts the balls of the same removal.
    Routine DestroyBallFXCoroutine(GameObject* go, int order, Vec2 labelRise);
    void DesSameColor(BallColor ballColor, int index);
    void DesBubbleList(Vec3 ballPos, int index);
    void DesSkillYunShi(Vec3 pos);
    void PlaySpecialAudio(BallType type);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    /// Which pop (1..PopAudioClips.size()) the current removal plays.
    int PopStep() const;
    long popFrame_ = -1;
    ScoreLabelPlacer labelPlacer_;  ///< keeps the "+10"s of one removal apart
    int labelsThisRemoval_ = 0;
    bool SupplyLeft() const;
    bool SoundOn() const;
    void StartSprint();
    /// Walks from `head` along Next, pushing every ball to at least ballDistance behind its Pre.
    void PushFollowers(Ball* head);
    void RemoveSegmentAt(int index);
    int SegmentIndexOf(const Ball* head) const;
    /// A ball that left the track (removed or back in the start hole) leaves the lists that
    /// would otherwise follow it: match tests, pull-backs towards or of it, the last ball.
    void ForgetBall(Ball* ball);
    /// Steps 1-3 of the removal pass for segment k; returns (removed, removed of the day's colour).
    std::pair<int, int> RemoveMarkedBalls(int k);
    void ReportCleared();

    /// The entries the running match test walks (searchDestroyList is swapped in here).
    std::vector<Ball*> searching_;
    /// Progress of the last ball when it left the track (for the cleared-track report).
    float lastOneBallProgress_ = 0;
};

}  // namespace lp

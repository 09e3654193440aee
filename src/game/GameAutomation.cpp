/*
 * Lets automation read the running game as JSON and fire shots through the same pointer input a
 * player uses. GameStateJson builds its answer from small helpers for balls, tracks, the cannon
 * and the shots, and changes nothing in the game. Aim does change it: it queues a press and a
 * release and runs two engine frames itself before it answers. Both go through LiveController
 * first, which throws when the game scene is not running.
 */
#include "game/GameAutomation.h"

#include <stdexcept>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/AutomationDriver.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/Input.h"
#include "core/SceneManager.h"
#include "core/ServicesBridge.h"
#include "foundation/GameData.h"
#include "foundation/GameModelName.h"
#include "game/GameFXManager.h"
#include "game/GameManager.h"
#include "game/GameUIManager.h"

namespace lp {

namespace {

const char* StateName(GameState s) {
    switch (s) {
        case GameState::Default:
            return "Default";
        case GameState::Stop:
            return "Stop";
        case GameState::Playing:
            return "Playing";
        case GameState::Revive:
            return "Revive";
        case GameState::Fallback:
            return "Fallback";
        case GameState::Failed:
            return "Failed";
        case GameState::Succeed:
            return "Succeed";
    }
    // A value without a case above is still reported, as "?", so the answer keeps its field.
    return "?";
}

const char* StatusName(MoveStatus s) {
    switch (s) {
        case MoveStatus::Forward:
            return "Forward";
        case MoveStatus::Back:
            return "Back";
        case MoveStatus::Pause:
            return "Pause";
        case MoveStatus::Slow:
            return "Slow";
        case MoveStatus::Skill_Huo:
            return "Skill_Huo";
        case MoveStatus::Skill_Back:
            return "Skill_Back";
    }
    return "?";
}

Json Point(Vec3 p) {
    return Json::array({p.x, p.y, p.z});
}

Json BallJson(const Ball* b) {
    return {{"color", static_cast<int>(b->ballColor)},
            {"type", static_cast<int>(b->ballType)},
            {"special", b->isSpecialBall},
            {"progress", b->progress},
            {"position", Point(b->transform->position())},
            {"hittable", b->IsCollision},
            {"order", b->SortingOrder()}};
}

// Unlike BoardView, this reports the game's own values: a ball outside the screen keeps its
// colour, and pickups are listed whether active or not. Without a factory the counts are 0 and the
// pickups empty; without a map the end point is 0.
Json TrackJson(const GameLogicManager* logic, int index) {
    Json segments = Json::array();
    // Segment heads are walked along Next; a guard stops a broken link from looping.
    for (const Ball* head : logic->ballSegmentList) {
        Json balls = Json::array();
        int guard = 0;
        for (const Ball* b = head; b && guard < 10000; b = b->Next, ++guard)
            balls.push_back(BallJson(b));
        // An entry is pushed for every head, so a segment's position here equals its position in
        // ballSegmentList.
        segments.push_back(balls);
    }
    Json pickups = Json::array();
    const BallsFactory* factory = logic->factoryManager;
    if (factory)
        for (const BallFloat* f : factory->FloatBallsList)
            if (f)
                pickups.push_back({{"type", static_cast<int>(f->ballType)},
                                   {"position", Point(f->transform->position())}});
    return {{"index", index},
            {"moveSpeed", logic->moveSpeed},
            {"endPoint", logic->mapConfig ? logic->mapConfig->EndPoint : 0.0f},
            {"inserting", logic->isInsertIng},
            {"generated", factory ? factory->GeneratedBalls : 0},
            {"total", factory ? factory->GeneratedTotalNumber : 0},
            {"supplyLeft", factory ? factory->IsGenerateComplete() : false},
            {"segments", segments},
            {"pickups", pickups}};
}

Json CannonJson(const BallsCannon* cannon) {
    Json slots = Json::array();
    // A slot needs both a colour and a type, so the shorter of the two lists sets the number of
    // slots.
    for (size_t i = 0; i < cannon->shootColor.size() && i < cannon->shootType.size(); ++i)
        slots.push_back({{"color", static_cast<int>(cannon->shootColor[i])},
                         {"type", static_cast<int>(cannon->shootType[i])}});
    return {{"position", Point(cannon->transform->position())},
            {"angle", cannon->transform->eulerAngles().z},
            {"canShoot", cannon->_canShoot},
            {"slots", slots}};
}

Json ShotsJson(const BallsCannon* cannon) {
    Json shots = Json::array();
    for (const Ball* s : cannon->shootBallList)
        if (s)
            shots.push_back({{"color", static_cast<int>(s->ballColor)},
                             {"type", static_cast<int>(s->ballType)},
                             {"position", Point(s->transform->position())}});
    return shots;
}

// Throws instead of returning null, so callers can use the result unchecked. Engine::Exists is
// tested before Engine::Ins is asked for the scene.
GameManager* LiveController() {
    GameManager* gm = GameManager::Ins();
    if (!gm || !Engine::Exists() || Engine::Ins().scenes().activeScene() != "Scenes/GameScene")
        throw std::runtime_error("the game scene is not running");
    return gm;
}

Json Aim(const Json& cmd) {
    GameManager* gm = LiveController();
    // A missing "world" becomes a null Json, which fails the array test below and gives the same
    // error as a malformed one. The reference keeps the temporary alive.
    const Json& w = cmd.contains("world") ? cmd["world"] : Json();
    if (!w.is_array() || w.size() < 2 || !w[0].is_number() || !w[1].is_number())
        throw std::runtime_error("game.aim needs world: [x, y]");
    Camera* cam = Camera::main();
    if (!cam) throw std::runtime_error("no camera");
    const Vec3 target{w[0].get<float>(), w[1].get<float>(), 0};
    const Vec2 screen = cam->WorldToScreenPoint(target);
    BallsCannon* cannon = BallsCannon::Ins();
    // Both values are taken before the input is played, because firing changes the list and may
    // change _canShoot. "ready" thus tells whether the cannon could shoot when the command
    // arrived.
    const size_t before = cannon ? cannon->shootBallList.size() : 0;
    const bool ready = cannon && cannon->_canShoot;
    // A finger: it lands on the point (the cannon turns there), then lifts (the cannon fires).
    Input::PointerMove(screen);
    Input::PointerDown(screen);
    Input::PointerUp(screen);
    const float dt = 1.0f / 60.0f;
    // The input queue plays the press and the release on separate frames, so two ticks are needed:
    // the first turns the cannon, the second fires. The command moves the game on by 2/60 s, about
    // 0.033 s.
    Engine::Ins().Tick(dt);
    // Read between the ticks, while the pointer is still down; it helps explain an answer where
    // "fired" is false.
    const bool overWidget = Engine::Ins().events().IsPointerOverWidget();
    Engine::Ins().Tick(dt);
    // A longer list of shots in flight is the sign of a shot: with one ball in flight before, two
    // afterwards mean it fired.
    const bool fired = cannon && cannon->shootBallList.size() > before;
    return {{"fired", fired},
            {"ready", ready},
            {"overWidget", overWidget},
            {"state", StateName(gm->gameState())},
            {"x", screen.x},
            {"y", screen.y}};
}

}  // namespace

// Throws outside the game scene. The cannon, shots, panel, toast and pop-up fields are added only
// when their owner exists, so a reader must allow for missing keys.
Json GameStateJson() {
    GameManager* gm = LiveController();
    Json tracks = Json::array();
    for (int i = 0; i < gm->m_NumberOfTrack && i < 2; ++i)
        if (const GameLogicManager* logic = gm->LogicManagers[i])
            tracks.push_back(TrackJson(logic, i));
    Json out = {{"state", StateName(gm->gameState())},
                {"stateValue", static_cast<int>(gm->gameState())},
                {"mode", GameModelName(GameData::Ins()->gameModel)},
                {"level", gm->m_Level},
                {"moveStatus", StatusName(gm->GetMoveStatus())},
                {"timers", gm->moveStatusTime},
                {"score", gm->totalScore},
                {"lives", gm->m_LifeValue},
                {"combo", gm->ComboNumber()},
                {"chain", gm->ChainNumber()},
                {"stars", gm->starNum},
                {"gold", gm->totalGold},
                {"difficulty", GameData::Ins()->DifficultyEndLess()},
                {"tracks", tracks}};
    if (BallsCannon* cannon = BallsCannon::Ins()) {
        out["cannon"] = CannonJson(cannon);
        out["shots"] = ShotsJson(cannon);
    }
    // Copies the pickups of all tracks into one list in track order. The copies carry no track
    // number; the lists inside "tracks" show which track a pickup belongs to.
    Json pickups = Json::array();
    for (const Json& t : tracks)
        for (const Json& p : t["pickups"]) pickups.push_back(p);
    out["pickups"] = pickups;
    if (GameUIManager* ui = GameUIManager::Ins()) {
        out["panel"] = ui->OpenPanelName();
        out["lastToast"] = ui->lastLog;
    }
    const ServicesBridge* services = ServicesBridge::Current();
    // Always present, and false when there are no services.
    out["video"] = services && services->VideoShowing();
    if (GameFXManager* fx = GameFXManager::Ins())
        out["popUps"] = {{"shown", fx->shownScorePopUps},
                         {"lastScore", fx->lastPopUpScore},
                         {"lastNumber", fx->lastPopUpNumber}};
    return out;
}

void RegisterGameAutomation() {
    // The wrapper drops the command's arguments, since GameStateJson takes none and is also called
    // directly; Aim already has the handler's form.
    AutomationDriver::RegisterCommand("game.state", [](const Json&) { return GameStateJson(); });
    AutomationDriver::RegisterCommand("game.aim", Aim);
}

}  // namespace lp

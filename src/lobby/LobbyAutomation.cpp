/*
 * Turns the running lobby into one JSON object for the automation driver. LobbyStateJson reads the
 * lobby manager, GameData, the purse and the stamina, while its helpers work out which panel is
 * open and what the two start panels have selected. The object is built afresh on every request.
 * RegisterLobbyAutomation has to run first to tie it to its command name.
 */
#include "lobby/LobbyAutomation.h"

#include <stdexcept>

#include "core/AutomationDriver.h"
#include "core/Engine.h"
#include "core/SceneManager.h"
#include "core/Text.h"
#include "foundation/GameData.h"
#include "foundation/GameModelName.h"
#include "foundation/PlayerAssets.h"
#include "lobby/AmusementModelPanel.h"
#include "lobby/LobbyUIManager.h"
#include "lobby/MetaState.h"
#include "lobby/PhysicalValuesPanel.h"
#include "lobby/StartingLevelPanel.h"

namespace lp {

namespace {

/// The pop-up in front (the last active child of the pop-up layer), else the in-scene start
/// panel's page, else "map" while the map area shows, else "".
std::string OpenPanel(const LobbyUIManager& lobby) {
    if (lobby.PopPanelTrans) {
        const auto& open = lobby.PopPanelTrans->children();
        // Searches backwards, from the front child to the rear. A panel scaled down to 0 is
        // skipped even while active, whereas one still shrinking counts as open.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->gameObject->activeSelf() && (*it)->localScale.x > 0)
                return (*it)->gameObject->name;
    }
    // PageShown turns empty as soon as the mode panel begins to close, so the answer then moves on
    // to the map.
    if (AmusementModelPanel* modes = AmusementModelPanel::Ins())
        if (std::string page = modes->PageShown(); !page.empty()) return page;
    if (lobby.RecruitGameUI && lobby.RecruitGameUI->activeSelf()) return "map";
    return "";
}

Json StartPanelJson() {
    StartingLevelPanel* panel = StartingLevelPanel::Ins();
    // Null tells a reader that the panel is off screen, as opposed to open with no props chosen.
    if (!panel || !panel->gameObject->activeInHierarchy()) return nullptr;
    return {{"map", panel->selectMapIndex},
            {"selectedLevel", panel->selectedLevel},
            {"drawerOpen", panel->DrawerOpen()},
            {"props", Json::array({panel->selectPropsBools[0], panel->selectPropsBools[1],
                                   panel->selectPropsBools[2]})}};
}

Json ModePanelJson() {
    AmusementModelPanel* modes = AmusementModelPanel::Ins();
    // This panel is scaled rather than deactivated, so its page name, not an active flag, tells
    // whether it is up.
    if (!modes || modes->PageShown().empty()) return nullptr;
    return {{"page", modes->PageShown()},
            {"props", Json::array({modes->selectPropsBools[0], modes->selectPropsBools[1],
                                   modes->selectPropsBools[2]})}};
}

}  // namespace

Json LobbyStateJson() {
    LobbyUIManager* lobby = LobbyUIManager::Ins();
    // Engine::Exists is asked before Engine::Ins, so the scene test runs against an engine that is
    // there.
    if (!lobby || !Engine::Exists() || Engine::Ins().scenes().activeScene() != "Scenes/LobbyScene")
        throw std::runtime_error("the lobby scene is not running");
    const GameData& data = *GameData::Ins();
    Json out = {{"mapPage", lobby->seleceMapIndex},
                {"unlockedPage", lobby->seleceMapLock},
                {"stars", lobby->totalStars},
                {"starCapacity", lobby->starCapacity},
                {"gold", PlayerAssets::UserGlodCount()},
                {"diamonds", PlayerAssets::UserDiamondCount()},
                {"stamina", PhysicalValuesPanel::KTValue()},
                {"staminaMax", PhysicalValuesPanel::KTMaxValue()},
                {"panel", OpenPanel(*lobby)},
                {"tab", lobby->activeTab},
                {"mode", GameModelName(data.gameModel)},
                {"level", data.LevelDataIns.m_Level},
                {"chosenProps", Json::array({data.LevelDataIns.Prop1, data.LevelDataIns.Prop2,
                                             data.LevelDataIns.Prop3})},
                {"propCounts", data.GetPropSkillCountArr()},
                {"lastPanelPath", lobby->lastPanelPath},
                {"lastPanelEntry", lobby->lastPanelEntry},
                {"lastToast", lobby->lastLog}};
    // Defaults first, so the three keys are present even without a stamina panel. The stamina
    // values above come from static functions and need no instance.
    Json countdown = {{"shown", false}, {"text", ""}, {"seconds", 0}};
    if (PhysicalValuesPanel* kt = PhysicalValuesPanel::Ins()) {
        countdown["shown"] = kt->CountdownShown();
        countdown["text"] = kt->KTRectTime ? kt->KTRectTime->text : "";
        countdown["seconds"] = kt->time;
    }
    out["countdown"] = countdown;
    out["startPanel"] = StartPanelJson();
    out["modePanel"] = ModePanelJson();
    MetaState::AddTo(out);
    return out;
}

void RegisterLobbyAutomation() {
    // The request's argument is ignored. The exception LobbyStateJson throws outside the lobby
    // passes on to the caller of this handler.
    AutomationDriver::RegisterCommand("lobby.state", [](const Json&) { return LobbyStateJson(); });
}

}  // namespace lp

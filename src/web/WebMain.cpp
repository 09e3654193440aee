// The game in a browser page: the same engine and game as the desktop, with the browser backend
// (WebGL canvas, Web Audio, local storage, fetch). The page passes the query string's flags
// (?level=1&autoplay=1 becomes --level 1 --autoplay), and calls longpo_automation() with the
// desktop's JSON automation commands (the browser test uses it).
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "core/AppServices.h"
#include "core/AutomationDriver.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/WebClient.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "scenes/GameContent.h"
#include "scenes/GameLaunch.h"
#include "scenes/NoticeToast.h"
#include "scenes/art/ColourMarkArt.h"
#include "services/AnalyticsSdk.h"
#include "web/FetchWebClient.h"
#include "web/LocalStorageKeyValueStore.h"
#include "web/WebAppServices.h"
#include "core/Platform.h"
#include "web/WebJs.h"
#include "web/WebPlatform.h"

namespace lp {
namespace {

struct WebGame {
    LaunchOptions options;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<AutomationDriver> driver;
    AutoPlayRecord autoplay;
    double lastSeconds = 0;
};

WebGame* g_game = nullptr;

/// The first scene: a level or mode named in the address, else the scene a player starts in.
bool StartFirstScene(WebGame& g) {
    RegisterGameContent();
    if (g.options.colourMarks) ColourMarkArt::ForceOn();
    NoticeToast::Install();
    if (g.options.level > 0 || !g.options.mode.empty()) {
        if (!LaunchGame(g.options.mode.empty() ? "level" : g.options.mode, g.options.level))
            return false;
        g.engine->Tick(0);
        if (g.options.autoplay) AutoPlayer::Attach(&g.autoplay);
        return true;
    }
    for (const char* scene : {"Scenes/BootScene", "Scenes/LobbyScene", "Scenes/Demo"}) {
        if (!SceneManager::Has(scene)) continue;
        g.engine->scenes().LoadSceneNow(scene);
        return true;
    }
    return false;
}

void Frame() {
    WebGame& g = *g_game;
    const double now = g.platform->RealSeconds();
    const float dt = static_cast<float>(now - g.lastSeconds);
    g.lastSeconds = now;
    g.platform->PollEvents();
    g.engine->Tick(dt);
}

}  // namespace
}  // namespace lp

extern "C" {

EMSCRIPTEN_KEEPALIVE void longpo_feed_input(int kind, double x, double y) {
    lp::Input::Feed(kind, {static_cast<float>(x), static_cast<float>(y)});
}

/// One automation command (docs/automation.md); the answer is a JSON line.
EMSCRIPTEN_KEEPALIVE const char* longpo_automation(const char* line) {
    static std::string answer;
    if (!lp::g_game) return "{\"ok\":false,\"error\":\"the game has not started\"}";
    answer = lp::g_game->driver->HandleLine(line ? line : "");
    return answer.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    using namespace lp;
    std::string error;
    auto options = LaunchOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "longpo: %s\n", error.c_str());
        return 2;
    }
    static WebGame game;
    g_game = &game;
    game.options = *options;
    KeyValueStore::Install(std::make_unique<LocalStorageKeyValueStore>());
    WebClient::Install(std::make_unique<FetchWebClient>());
    AppServices::Install(std::make_unique<WebAppServices>());
    AnalyticsSdk::SetEventLogPath("");  // no file system to keep them in
    if (game.options.seed) Random::Seed(*game.options.seed);
    game.platform = std::make_unique<WebPlatform>();
    if (!game.platform->ok()) {
        std::fprintf(stderr, "longpo: this browser has no WebGL\n");
        return 1;
    }
    game.engine = std::make_unique<Engine>();
    game.engine->SetRenderBackend(game.platform->render());
    game.engine->SetAudioBackend(game.platform->audio());
    game.driver = std::make_unique<AutomationDriver>();
    game.driver->stepFrame = [](float dt) { g_game->engine->Tick(dt); };
    game.driver->screenshot = [](const std::string&) { return false; };
    if (!StartFirstScene(game)) {
        std::fprintf(stderr, "longpo: the game could not start\n");
        return 1;
    }
    lp_input_attach();
    game.lastSeconds = game.platform->RealSeconds();
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

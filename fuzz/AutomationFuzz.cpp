// Automation commands: any lines, answered by the driver (frames are counted, not played, so
// a long step costs nothing). Every answer must be one JSON object with "ok".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/AutomationDriver.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Json.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One world for the whole run, never destroyed: at exit the values that registered for the
    // world's end are already gone, and ending it then would touch them.
    static lp::Engine& engine = *new lp::Engine;
    (void)engine;
    static lp::AutomationDriver driver;
    static bool setUp = [] {
        lp::Log::SetConsoleLevel(lp::LogLevel::Error);
        driver.stepFrame = [](float) {};
        lp::KeyValueStore::Install(std::make_unique<lp::MemoryKeyValueStore>());
        return true;
    }();
    (void)setUp;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        lp::Json answer = lp::Json::parse(driver.HandleLine(line), nullptr, false);
        if (!answer.is_object() || !answer.contains("ok")) std::abort();
    }
    driver.quitRequested = false;
    lp::Clock::UseSystem();
    return 0;
}

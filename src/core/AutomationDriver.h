#pragma once
// Line-based JSON control of a running game: one command per line in, one answer per line out.
// Tests, the autoplayer and bug reports drive the game through it. The protocol is written
// down in docs/automation.md.
#include <functional>
#include <map>
#include <string>

#include "core/Json.h"

namespace lp {

class GameObject;

class AutomationDriver {
public:
    /// A command handler: takes the command object, returns the answer's fields
    /// (ok:true is added). Throwing std::runtime_error answers ok:false with its message.
    using Handler = std::function<Json(const Json& command)>;
    /// Adds fields describing an object to a `find` answer.
    using Inspector = std::function<void(GameObject* go, Json& out)>;
    /// Turns a widget into the screen pixel (y up) a player would touch, or false.
    using WidgetLocator = std::function<bool(GameObject* go, float& x, float& y)>;

    AutomationDriver();

    /// Handles one line; returns the answer line (no newline).
    std::string HandleLine(const std::string& line);

    static void RegisterCommand(const std::string& name, Handler handler);
    static void RegisterInspector(Inspector inspector);
    static void SetWidgetLocator(WidgetLocator locator);

    /// How the driver advances frames (the app installs its own loop step, which also renders).
    std::function<void(float dt)> stepFrame;
    /// Renders the current frame to a PNG; installed by the app when it can draw.
    std::function<bool(const std::string& path)> screenshot;
    /// Set by the "quit" command.
    bool quitRequested = false;
    float defaultDt = 1.0f / 60.0f;

private:
    Json Dispatch(const Json& cmd);
    Json Step(const Json& cmd);
    Json Pointer(const Json& cmd);
    Json Click(const Json& cmd);
    Json Find(const Json& cmd);
    Json Store(const std::string& op, const Json& cmd);
    void Frames(int n, float dt);
};

}  // namespace lp

/*
 * Turns a line of JSON into calls on the engine, input, clock and store, and turns the result or
 * the thrown error into one answer line. HandleLine parses and catches, Dispatch picks the command
 * by name, and commands that touch the scene or the input run frames before they answer, so the
 * answer comes after the game has reacted. Handlers, inspectors and the widget locator are static
 * and shared by all drivers, while the frame step, the default frame time and the quit flag belong
 * to each driver.
 */
#include "core/AutomationDriver.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Camera.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/Time.h"

namespace lp {

namespace {
// Built on first use, so commands can be registered before a driver exists, even while other
// statics are being set up.
std::map<std::string, AutomationDriver::Handler>& Commands() {
    static std::map<std::string, AutomationDriver::Handler> commands;
    return commands;
}
std::vector<AutomationDriver::Inspector>& Inspectors() {
    static std::vector<AutomationDriver::Inspector> inspectors;
    return inspectors;
}
AutomationDriver::WidgetLocator& Locator() {
    static AutomationDriver::WidgetLocator locator;
    return locator;
}

// Throws to HandleLine, which makes the message the answer's error. Being noreturn, it may end a
// function that returns a value.
[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// The reference points into `cmd`, so it is valid only as long as the command object lives.
const std::string& RequireString(const Json& cmd, const char* key) {
    if (!cmd.contains(key) || !cmd[key].is_string())
        Fail(std::string("missing string field '") + key + "'");
    return cmd[key].get_ref<const std::string&>();
}

/// The integer of `j` when it lies in [lo, hi]: JSON integers beyond 64 bits, and unsigned
/// values that would wrap to negative ones, are out of range rather than cut.
std::optional<int64_t> IntegerIn(const Json& j, int64_t lo, int64_t hi) {
    // Tested first because is_number_integer() is true for unsigned values too. The parser stores
    // 5 as unsigned and -5 as signed, so ordinary non-negative numbers take this branch.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX) || static_cast<int64_t>(u) > hi) return {};
        return static_cast<int64_t>(u) >= lo ? std::optional<int64_t>(static_cast<int64_t>(u))
                                             : std::nullopt;
    }
    // Numbers with a fraction part are refused even when whole: 2.0 is not taken as 2.
    if (!j.is_number_integer()) return {};
    const int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) return {};
    return v;
}

/// A screen point from {x,y} in pixels (y up) or {world:[x,y]} through the main camera.
Vec2 PointOf(const Json& cmd) {
    // With both forms given, `world` wins and x and y are not looked at.
    if (cmd.contains("world")) {
        const Json& w = cmd["world"];
        if (!w.is_array() || w.size() < 2 || !w[0].is_number() || !w[1].is_number())
            Fail("world must be [x, y]");
        Camera* cam = Camera::main();
        if (!cam) Fail("no camera");
        return cam->WorldToScreenPoint({w[0].get<float>(), w[1].get<float>(), 0});
    }
    if (!cmd.contains("x") || !cmd.contains("y") || !cmd["x"].is_number() || !cmd["y"].is_number())
        Fail("pointer needs x and y (screen pixels) or world");
    return {cmd["x"].get<float>(), cmd["y"].get<float>()};
}
}  // namespace

AutomationDriver::AutomationDriver() {
    // By default a frame is a plain engine tick, so a driver works without an app loop.
    stepFrame = [](float dt) { Engine::Ins().Tick(dt); };
}

void AutomationDriver::RegisterCommand(const std::string& name, Handler handler) {
    // A second registration of a name replaces the first. Built-in names cannot be replaced, since
    // Dispatch compares them before it looks here.
    Commands()[name] = std::move(handler);
}
void AutomationDriver::RegisterInspector(Inspector inspector) {
    Inspectors().push_back(std::move(inspector));
}
void AutomationDriver::SetWidgetLocator(WidgetLocator locator) {
    Locator() = std::move(locator);
}

std::string AutomationDriver::HandleLine(const std::string& line) {
    Json answer;
    try {
        Json cmd = Json::parse(line);
        if (!cmd.is_object()) Fail("a command is a JSON object");
        answer = Dispatch(cmd);
        // A command that returns {} gives null, which cannot hold fields, so `seed` answers with
        // value null and ok true.
        if (!answer.is_object()) answer = Json{{"value", answer}};
        answer["ok"] = true;
    } catch (const Json::exception& e) {
        // This type derives from std::exception, so it has to be caught first. A field of the
        // wrong type read by a command ends here too, not only a line that fails to parse.
        answer = Json{{"ok", false}, {"error", std::string("bad JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        answer = Json{{"ok", false}, {"error", e.what()}};
    }
    if (answer.is_object() && !answer.contains("ok")) answer["ok"] = true;
    // Indent -1 keeps the answer on one line. Bytes that are not valid UTF-8, say from a stored
    // string, are replaced, as dump would otherwise throw outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AutomationDriver::Frames(int n, float dt) {
    // The flag is checked before each frame, so a quit raised during a long step ends it early,
    // and later steps run no frames.
    for (int i = 0; i < n && !quitRequested; ++i) stepFrame(dt);
}

Json AutomationDriver::Dispatch(const Json& cmd) {
    const std::string& name = RequireString(cmd, "cmd");
    if (name == "step") return Step(cmd);
    if (name == "scene") {
        const std::string& scene = RequireString(cmd, "name");
        if (!SceneManager::Has(scene)) Fail("no scene " + scene);
        // The name was checked above, and one frame runs before the active scene is read for the
        // answer.
        Engine::Ins().scenes().LoadScene(scene);
        Frames(1, defaultDt);
        return {{"scene", Engine::Ins().scenes().activeScene()}};
    }
    if (name == "pointer") return Pointer(cmd);
    if (name == "click") return Click(cmd);
    if (name == "key") {
        if (RequireString(cmd, "key") != "back") Fail("only the back key exists");
        Input::BackKey();
        Frames(1, defaultDt);
        return {};
    }
    // rfind from position 0 is a prefix test: "store.get" goes on as "get".
    if (name.rfind("store.", 0) == 0) return Store(name.substr(6), cmd);
    if (name == "clock.set") {
        // A missing field and a value out of range both come out empty and share one error. A
        // missing offset, by contrast, means 0.
        auto utc = cmd.contains("utc") ? IntegerIn(cmd["utc"], Clock::kMinUtc, Clock::kMaxUtc)
                                       : std::nullopt;
        if (!utc) Fail("clock.set needs integer utc seconds within the years 1..9999");
        auto offset = cmd.contains("offset")
                          ? IntegerIn(cmd["offset"], -Clock::kMaxOffset, Clock::kMaxOffset)
                          : std::optional<int64_t>(0);
        if (!offset) Fail("offset must be integer seconds within -18..18 hours");
        Clock::Set(*utc, *offset);
        // Set before the date is read below, so the answer already uses the new pattern.
        if (cmd.contains("pattern") && cmd["pattern"].is_string())
            Clock::SetShortDatePattern(cmd["pattern"]);
        return {{"today", Clock::TodayShortDate()}};
    }
    if (name == "seed") {
        // -1 and 1.5 are refused, while the whole unsigned 64-bit range is accepted.
        if (!cmd.contains("value") || !cmd["value"].is_number_unsigned())
            Fail("seed needs a non-negative integer value");
        Random::Seed(cmd["value"].get<uint64_t>());
        return {};
    }
    if (name == "find") return Find(cmd);
    if (name == "screenshot") {
        const std::string& file = RequireString(cmd, "file");
        if (!screenshot) Fail("this run cannot draw");
        if (!screenshot(file)) Fail("could not write " + file);
        return {{"file", file}};
    }
    if (name == "quit") {
        quitRequested = true;
        return {};
    }
    // Reached only when no built-in name matched. What the handler throws travels up to
    // HandleLine.
    auto it = Commands().find(name);
    if (it == Commands().end()) Fail("unknown command " + name);
    return it->second(cmd);
}

Json AutomationDriver::Step(const Json& cmd) {
    int frames = 1;
    if (cmd.contains("frames")) {
        // 0 is allowed and reads the frame count and time without advancing. Frames 60 with dt 0.5
        // asks for 60 ticks of half a second each.
        auto n = IntegerIn(cmd["frames"], 0, 1000000);
        if (!n) Fail("frames must be an integer 0..1000000");
        frames = static_cast<int>(*n);
    }
    float dt = defaultDt;
    if (cmd.contains("dt")) {
        if (!cmd["dt"].is_number() || cmd["dt"].get<float>() < 0 || cmd["dt"].get<float>() > 1)
            Fail("dt must be 0..1 seconds");
        dt = cmd["dt"].get<float>();
    }
    Frames(frames, dt);
    return {{"frame", Time::frameCount()}, {"time", Time::time()}};
}

Json AutomationDriver::Pointer(const Json& cmd) {
    const std::string& action = RequireString(cmd, "action");
    // The point is worked out before the action is compared, so a bad point or action fails with
    // no input sent and no frame run.
    Vec2 p = PointOf(cmd);
    if (action == "down")
        Input::PointerDown(p);
    else if (action == "move")
        Input::PointerMove(p);
    else if (action == "up")
        Input::PointerUp(p);
    else
        Fail("action is down, move or up");
    Frames(1, defaultDt);
    return {{"x", p.x}, {"y", p.y}};
}

Json AutomationDriver::Click(const Json& cmd) {
    const std::string& path = RequireString(cmd, "path");
    GameObject* go = Engine::Ins().Find(path);
    if (!go) Fail("no object " + path);
    if (!go->activeInHierarchy()) Fail(path + " is not active");
    float x = 0, y = 0;
    // The locator is tested before the call because calling an empty std::function throws.
    if (!Locator() || !Locator()(go, x, y)) Fail(path + " is not a widget on a canvas");
    // The press must land on the widget itself (or inside it), as a finger would.
    GameObject* hit = Engine::Ins().events().RaycastWidget({x, y});
    bool inside = false;
    // Walks from the hit object up to the root, so a hit on a label inside a button counts as the
    // button, but a hit on the button's parent does not.
    for (Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
        if (t->gameObject == go) inside = true;
    if (!inside)
        Fail(path + " is covered by " +
             (hit ? hit->transform.Path() : std::string("nothing that takes touches")));
    // Press and release are both sent before any frame runs.
    Input::PointerDown({x, y});
    Input::PointerUp({x, y});
    Frames(2, defaultDt);
    return {{"x", x}, {"y", y}};
}

Json AutomationDriver::Find(const Json& cmd) {
    const std::string& path = RequireString(cmd, "path");
    GameObject* go = Engine::Ins().Find(path);
    // A missing object is a normal answer here, unlike in Click, so a script can poll until it
    // appears.
    if (!go) return {{"found", false}};
    Vec3 p = go->transform.position();
    Json children = Json::array();
    for (Transform* c : go->transform.children()) children.push_back(c->gameObject->name);
    Json out = {{"found", true},
                {"name", go->name},
                {"active", go->activeInHierarchy()},
                {"activeSelf", go->activeSelf()},
                {"position", {p.x, p.y, p.z}},
                {"children", children}};
    // Run last and in order of registration, so an inspector sees the fields above and can add to
    // them or overwrite them.
    for (auto& inspect : Inspectors()) inspect(go, out);
    return out;
}

Json AutomationDriver::Store(const std::string& op, const Json& cmd) {
    KeyValueStore& store = KeyValueStore::Ins();
    // Read before the operation is looked at, so each store command needs a key.
    const std::string& key = RequireString(cmd, "key");
    if (op == "has") return {{"has", store.HasKey(key)}};
    if (op == "delete") {
        if (!store.DeleteKey(key)) Fail("the store could not delete " + key);
        return {};
    }
    if (op == "get") {
        // Asked first, so an absent key can be told from a stored 0 or empty string.
        if (!store.HasKey(key)) return {{"has", false}};
        // Without a type, or with one other than "int", the value is read as a string.
        std::string type = cmd.value("type", "string");
        if (type == "int") return {{"has", true}, {"value", store.GetInt(key)}};
        return {{"has", true}, {"value", store.GetString(key)}};
    }
    if (op == "set") {
        if (!cmd.contains("value")) Fail("store.set needs a value");
        const Json& v = cmd["value"];
        bool written = false;
        if (v.is_number_integer()) {
            // The store takes an int, so 3000000000 is refused rather than cut to 32 bits.
            auto n = IntegerIn(v, INT32_MIN, INT32_MAX);
            if (!n) Fail("value out of int range");
            written = store.SetInt(key, static_cast<int>(*n));
        } else if (v.is_string()) {
            written = store.SetString(key, v.get<std::string>());
        } else {
            // Fractions, booleans, null, arrays and objects end here, before anything is written.
            Fail("value must be an integer or a string");
        }
        if (!written) Fail("the store could not write " + key);
        return {};
    }
    Fail("unknown store command " + op);
}

}  // namespace lp

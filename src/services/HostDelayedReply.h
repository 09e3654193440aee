#pragma once
// A callback the stand-in host sends a moment after a call (a login that takes a second).
// One object per pending reply; it lives in the running scene and goes with it.
#include <string>

#include "core/Component.h"

namespace lp {

class HostDelayedReply : public Component {
public:
    static constexpr const char* kObjectName = "HostDelayedReply";

    /// Sends `method` to the game's bridge after `seconds` of game time.
    static void Schedule(float seconds, const std::string& method);
    /// Drops every pending reply.
    static void CancelAll();

    std::string method;
    float seconds = 0;

    void Start() override;
};

}  // namespace lp

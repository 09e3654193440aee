/*
 * Delays a message to the game by giving it an object of its own, whose timer destroys the object
 * and then sends the message.
 */
#include "services/HostDelayedReply.h"

#include "core/Engine.h"
#include "services/AndroidHost.h"

namespace lp {

void HostDelayedReply::Schedule(float seconds, const std::string& method) {
    if (!Engine::Exists()) return;
    auto* reply = GameObject::Create(kObjectName)->AddComponent<HostDelayedReply>();
    reply->method = method;
    reply->seconds = seconds;
}

void HostDelayedReply::CancelAll() {
    if (!Engine::Exists()) return;
    for (GameObject* go : Engine::Ins().Roots())
        if (go->name == kObjectName && !go->isDestroyed()) GameObject::Destroy(go);
}

void HostDelayedReply::Start() {
    Invoke("Reply", seconds, [this] {
        // Copied because the object that holds the name is destroyed before the message is sent.
        const std::string m = method;
        GameObject::Destroy(gameObject);
        AndroidHost::SendMessageToGame(m);
    });
}

}  // namespace lp

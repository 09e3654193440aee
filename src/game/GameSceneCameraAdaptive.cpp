/*
 * Sets the orthographic size once, in Awake, from the device's screen class.
 */
#include "game/GameSceneCameraAdaptive.h"

#include "core/Camera.h"
#include "foundation/CommandMethod.h"

namespace lp {

float GameSceneCameraAdaptive::SizeOfScreenClass(int screenClass) {
    switch (screenClass) {
        case 1:
            return 6.2f;
        case 2:
            return 4.6f;
        default:
            return 5.6f;
    }
}

void GameSceneCameraAdaptive::Awake() {
    // A camera on this object wins over the main one; with neither, nothing changes.
    Camera* cam = GetComponent<Camera>();
    if (!cam) cam = Camera::main();
    if (cam) cam->orthographicSize = SizeOfScreenClass(CommandMethod::GetIphoneDevice());
}

}  // namespace lp

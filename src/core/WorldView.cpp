/*
 * Copies the camera's position and scale and the screen size, so later changes to them need a new
 * WorldView.
 */
#include "core/WorldView.h"

#include "core/Camera.h"
#include "core/Input.h"

namespace lp {

WorldView WorldView::FromCamera(const Camera& camera) {
    Vec3 c = camera.transform->position();
    return {{c.x, c.y},
            camera.pixelsPerUnit(),
            static_cast<float>(Screen::width()),
            static_cast<float>(Screen::height())};
}

}  // namespace lp

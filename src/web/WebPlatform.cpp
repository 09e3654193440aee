/*
 * Opens the render backend at construction and copies its pixel size to Screen then and at each
 * poll, so layout follows the canvas.
 */
#include "web/WebPlatform.h"

#include "core/Input.h"
#include "web/WebJs.h"

namespace lp {

// render_ is declared before opened_, so it is already built when Open runs on it.
WebPlatform::WebPlatform() : opened_(render_.Open()) {
    if (opened_) Screen::SetSize(render_.pixelWidth(), render_.pixelHeight());
}

bool WebPlatform::PollEvents() {
    render_.FollowCanvasSize();
    Screen::SetSize(render_.pixelWidth(), render_.pixelHeight());
    return true;
}

double WebPlatform::RealSeconds() const {
    return lp_now_seconds();
}

}  // namespace lp

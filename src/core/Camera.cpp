/*
 * Converts between screen pixels and world units around the camera's position, and keeps a list of
 * live cameras from which main() is picked.
 */
#include "core/Camera.h"

#include "core/Input.h"

namespace lp {

std::vector<Camera*>& Camera::Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::Camera() {
    Live().push_back(this);
}

Camera::~Camera() {
    std::erase(Live(), this);
}

Camera* Camera::main() {
    // When the newest camera is destroyed, the one created before it takes over.
    return Live().empty() ? nullptr : Live().back();
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // A half height of 5.6 on a 1120-pixel-high screen gives 1120 / 11.2 = 100 pixels per unit.
    return Screen::height() / (2.0f * orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    float ppu = pixelsPerUnit();
    Vec3 c = transform->position();
    return {c.x + (s.x - Screen::width() * 0.5f) / ppu, c.y + (s.y - Screen::height() * 0.5f) / ppu,
            0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    float ppu = pixelsPerUnit();
    Vec3 c = transform->position();
    return {(w.x - c.x) * ppu + Screen::width() * 0.5f,
            (w.y - c.y) * ppu + Screen::height() * 0.5f};
}

}  // namespace lp

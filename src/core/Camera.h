#pragma once
// Orthographic camera looking down -z at the play plane. The main camera is the last one
// created that is still alive.
#include <vector>

#include "core/Component.h"

namespace lp {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    static Camera* main();

    /// Half the visible height in world units.
    float orthographicSize = 5.6f;
    Color backgroundColor = Color::Rgb(20, 24, 32);

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screenPx) const;  ///< screen origin bottom-left
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Pixels per world unit at the current screen size.
    float pixelsPerUnit() const;

private:
    static std::vector<Camera*>& Live();
};

}  // namespace lp

#pragma once
// Sets the main camera's size for the screen's shape when created.
#include "core/Component.h"

namespace lp {

class GameSceneCameraAdaptive : public Component {
public:
    void Awake() override;
    /// Orthographic size for a screen class: 1 tall 6.2, 2 tablet-like 4.6, else 5.6.
    static float SizeOfScreenClass(int screenClass);
};

}  // namespace lp

#pragma once
// Background set 2: the cannon base decoration on some levels, and two side pieces hidden on
// levels where they would cover a track.
#include "core/Component.h"

namespace lp {

class SceneBG_FX_2 : public Component {
public:
    GameObject* RightObj = nullptr;
    GameObject* RightDownObj = nullptr;
    Transform* PaoTaiZuoTrans = nullptr;
    void Start() override;
};

}  // namespace lp

#pragma once
// Background set 0: the mountain piece shows on levels 1 and 2 only.
#include "core/Component.h"

namespace lp {

class SceneBG_FX_0 : public Component {
public:
    GameObject* ShanObj = nullptr;
    void Start() override;
};

}  // namespace lp

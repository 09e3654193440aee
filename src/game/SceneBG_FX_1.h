#pragma once
// Background set 1: activates its own child whose index is the level number.
#include "core/Component.h"

namespace lp {

class SceneBG_FX_1 : public Component {
public:
    void Start() override;
};

}  // namespace lp

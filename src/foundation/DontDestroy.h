#pragma once
// Keeps its object alive across scene loads.
#include "core/Component.h"

namespace lp {

class DontDestroy : public Component {
public:
    void Awake() override;
};

}  // namespace lp

#pragma once
// Removes its object `Delay` seconds after it starts.
#include "core/Component.h"

namespace lp {

class SelfDestroying : public Component {
public:
    float Delay = 0;  ///< seconds

    void Start() override;

private:
    Routine DestroyLater();
};

}  // namespace lp

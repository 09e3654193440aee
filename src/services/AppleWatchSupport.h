#pragma once
// The iOS build's watch bridge: nothing to do on this platform.
#include <string>

#include "core/Component.h"

namespace lp {

class AppleWatchSupport : public Component {
public:
    void Init() {}
    void UpdateContext(const std::string&, const std::string&) {}
    void ShowContextChange() {}
    bool IsSupported() const { return false; }
};

}  // namespace lp

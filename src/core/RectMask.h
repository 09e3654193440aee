#pragma once
// Clips everything below its object to its RectTransform: drawing is cut to the rectangle
// and the pointer can't hit the clipped parts. Scroll views put one on their viewport.
#include "core/Component.h"

namespace lp {

class RectMask : public Component {
public:
    /// Gives the object a RectTransform when it has none yet.
    void OnAttach() override;
};

}  // namespace lp

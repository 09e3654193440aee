#pragma once
// Draws every renderer on its object and below as one unit: against other renderers the
// group's layer and order count, inside the group the renderers' own. The ball templates put
// one on each ball root so a ball's mesh and icon never interleave with a neighbour's.
// The nearest group up the hierarchy is the one that counts.
#include <cstdint>
#include <vector>

#include "core/Component.h"

namespace lp {

class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayer = 0;
    int sortingOrder = 0;

    uint64_t creationIndex() const { return creationIndex_; }
    /// Every group alive, in no particular order.
    static const std::vector<SortingGroup*>& All();

private:
    static std::vector<SortingGroup*>& Registry();
    uint64_t creationIndex_;
    size_t registryIndex_;
};

}  // namespace lp

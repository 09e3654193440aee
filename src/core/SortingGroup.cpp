/*
 * Keeps the list of live groups, in which each group knows its own slot and can leave without a
 * search.
 */
#include "core/SortingGroup.h"

#include "core/Renderer.h"

namespace lp {

std::vector<SortingGroup*>& SortingGroup::Registry() {
    static std::vector<SortingGroup*> all;
    return all;
}

const std::vector<SortingGroup*>& SortingGroup::All() {
    return Registry();
}

SortingGroup::SortingGroup()
    : creationIndex_(Renderer::NextCreationIndex()), registryIndex_(Registry().size()) {
    Registry().push_back(this);
}

SortingGroup::~SortingGroup() {
    auto& all = Registry();
    SortingGroup* last = all.back();
    // The last group fills the freed slot, so its index must follow; when this group is the last,
    // both assignments change nothing.
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

}  // namespace lp

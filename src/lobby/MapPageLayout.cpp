/*
 * Turns the pass array into the look of one map page's stops; a missing page, stop list or child
 * is skipped.
 */
#include "lobby/MapPageLayout.h"

#include "core/GameObject.h"

namespace lp::MapPageLayout {

namespace {
void Show(Transform* parent, int child, bool shown) {
    if (Transform* t = parent ? parent->GetChild(child) : nullptr) t->gameObject->SetActive(shown);
}
}  // namespace

void PaintLevelStops(Transform* page, int map, const std::vector<int>& pass) {
    Transform* stops = page ? page->GetChild(kStops) : nullptr;
    if (!stops) return;
    for (int i = 0; i < stops->childCount(); ++i) {
        const int index = map * 15 + i;
        // Map 2, stop 4 reads entry 34. An entry past the array's end counts as 0, so that stop
        // shows as locked.
        const int entry = index < static_cast<int>(pass.size()) ? pass[index] : 0;
        Transform* stop = stops->GetChild(i);
        Show(stop, kStopDone, entry > 0);
        Show(stop, kStopOpen, entry == -1);
        Show(stop, kStopLocked, entry == 0);
        Show(stop, kStopNumber, entry != 0);
        Transform* stars = stop->GetChild(kStopStars);
        Show(stop, kStopStars, entry > 0);
        // With entry 2, children 3 and 4 show and 5 hides.
        for (int j = 0; j < 3; ++j) Show(stars, 3 + j, entry > j);
    }
}

}  // namespace lp::MapPageLayout

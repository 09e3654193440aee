/*
 * Fills in the chain or combo pop-up. Awake finds the graphics and digit renderers among the
 * children, and InitScore then picks the graphic, the sound and the digits, so Awake must have run
 * first.
 */
#include "game/ElimGetScores.h"

#include "core/AudioSource.h"
#include "core/SpriteRenderer.h"

namespace lp {

namespace {
SpriteRenderer* DigitRenderer(Transform* t, int index) {
    GameObject* go = ChildObject(t, index);
    return go ? go->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void ElimGetScores::Awake() {
    Chain = ChildObject(transform, 0);
    Combo = ChildObject(transform, 1);
    Transform* digits = transform->childCount() > 2 ? transform->GetChild(2) : nullptr;
    geWei = DigitRenderer(digits, 0);
    shiWei = DigitRenderer(digits, 1);
}

void ElimGetScores::SetDigit(SpriteRenderer* r, int digit) {
    // A digit outside 0 to 9 would index past NumberSprites, so the renderer is left as it is.
    if (!r || digit < 0 || digit > 9) return;
    r->gameObject->SetActive(true);
    r->sprite = NumberSprites[digit];
}

void ElimGetScores::InitScore(int Score, int scoreNum) {
    if (Chain) Chain->SetActive(Score == 100);
    if (Combo) Combo->SetActive(Score == 20);
    if (auto* audio = GetComponent<AudioSource>()) {
        const AudioClipPtr& clip = Score == 100 ? ChainClip : ComboClip;
        if (clip) audio->clip = clip;
    }
    if (scoreNum > 9) {
        // 42 shows 4 in geWei and 2 in shiWei. Only the last two digits are used: 123 shows 2 and
        // 3.
        shownLeadingDigit = (scoreNum / 10) % 10;
        shownSecondDigit = scoreNum % 10;
        SetDigit(shiWei, shownSecondDigit);
        SetDigit(geWei, shownLeadingDigit);
    } else {
        shownLeadingDigit = scoreNum < 0 ? 0 : scoreNum;
        // -1 records that no second digit is shown.
        shownSecondDigit = -1;
        SetDigit(geWei, shownLeadingDigit);
        if (shiWei) shiWei->gameObject->SetActive(false);
    }
}

}  // namespace lp

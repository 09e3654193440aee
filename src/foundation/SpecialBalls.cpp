/*
 * Answers lookups on special ball kinds from one constant table. Find and Name go through IndexOf,
 * while TotalDrawWeight and Draw walk the same rows, so a changed weight affects the roll range
 * and the result together.
 */
#include "foundation/SpecialBalls.h"

#include <algorithm>

namespace lp {

namespace {
constexpr float kTimedEffectSeconds = 2.0f;

// Row order matters: IndexOf returns the position, and Draw gives out roll ranges from top to
// bottom.
constexpr SpecialBall kTable[] = {
    {BallType::colours, "colours", "Sprites/Ball/BallProp_1", "Audio/Special/Colours",
     SpecialEffect::Shot, 0, 0},
    {BallType::bomb, "bomb", "Sprites/Ball/BallProp_2", "Audio/Special/Bomb", SpecialEffect::Shot,
     0, 0},
    {BallType::eliminate, "eliminate", "Sprites/Ball/BallProp_10", "Audio/Special/Eliminate",
     SpecialEffect::ArmEliminate, 0, 1},
    {BallType::suspend, "suspend", "Sprites/Ball/BallProp_11", "Audio/Special/Suspend",
     SpecialEffect::PauseChain, kTimedEffectSeconds, 1},
    {BallType::retreat, "retreat", "Sprites/Ball/BallProp_12", "Audio/Special/Retreat",
     SpecialEffect::BackChain, kTimedEffectSeconds, 1},
    {BallType::retard, "retard", "Sprites/Ball/BallProp_13", "Audio/Special/Retard",
     SpecialEffect::SlowChain, kTimedEffectSeconds, 1},
    {BallType::bubble, "bubble", "Sprites/Ball/BallProp_14", "Audio/Special/Bubble",
     SpecialEffect::Blast, 0, 1},
};
}  // namespace

std::span<const SpecialBall> SpecialBalls::All() {
    return kTable;
}

// The pointer refers to the static table, so it stays valid for the whole program and must not be
// freed.
const SpecialBall* SpecialBalls::Find(BallType type) {
    const int index = IndexOf(type);
    return index < 0 ? nullptr : &kTable[index];
}

int SpecialBalls::IndexOf(BallType type) {
    const auto* row = std::find_if(std::begin(kTable), std::end(kTable),
                                   [type](const SpecialBall& b) { return b.type == type; });
    return row == std::end(kTable) ? -1 : static_cast<int>(row - std::begin(kTable));
}

const char* SpecialBalls::Name(BallType type) {
    const SpecialBall* row = Find(type);
    return row ? row->name : "normal";
}

int SpecialBalls::TotalDrawWeight() {
    int total = 0;
    for (const SpecialBall& b : kTable) total += b.drawWeight;
    return total;
}

// Each row takes as many rolls as its weight. The weights 0, 0, 1, 1, 1, 1, 1 sum to 5: roll 0
// draws eliminate, and roll 3 drops to 2, 1, then 0 and draws retard. A roll of 5 or more runs off
// the table and gives normal. The roll must not be negative, or it would match the first row
// despite its zero weight.
BallType SpecialBalls::Draw(int roll) {
    for (const SpecialBall& b : kTable) {
        if (roll < b.drawWeight) return b.type;
        roll -= b.drawWeight;
    }
    return BallType::normal;
}

}  // namespace lp

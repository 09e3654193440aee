#pragma once
// The mode's name in run reports and automation answers.
#include "foundation/GameEnums.h"

namespace lp {

/// "level", "everyday" or "endless".
constexpr const char* GameModelName(GameModel m) {
    switch (m) {
        case GameModel::EveryDay:
            return "everyday";
        case GameModel::EndLess:
            return "endless";
        case GameModel::CheckPoint:
            break;
    }
    return "level";
}

}  // namespace lp

/*
 * Sets three optional decorations by level number, skipping each whose pointer is null.
 */
#include "game/SceneBG_FX_2.h"

#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"

namespace lp {

void SceneBG_FX_2::Start() {
    const int level = GameData::Ins()->LevelDataIns.m_Level;
    if (PaoTaiZuoTrans) {
        const bool shown = (level >= 31 && level <= 35) || level == 37;
        PaoTaiZuoTrans->gameObject->SetActive(shown);
        // A shown base moves to the shoot position scaled by 0.01: x 200 gives 2.06 with the
        // offset, and z is unscaled. Without a position it stays put.
        if (shown)
            if (auto s = CommandMethod::GetShootPosByLevel())
                PaoTaiZuoTrans->SetPosition(
                    {(*s)[0] * 0.01f + 0.06f, (*s)[1] * 0.01f, static_cast<float>((*s)[2])});
    }
    if (RightDownObj) {
        const bool hidden = level == 33 || level == 38 || level == 39 || level == 41 || level == 44;
        RightDownObj->SetActive(!hidden);
    }
    if (RightObj) RightObj->SetActive(level != 41);
}

}  // namespace lp

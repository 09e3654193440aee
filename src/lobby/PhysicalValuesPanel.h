#pragma once
// The lobby's stamina widget. Stamina (体力) is what a paid start costs: one point, refunded
// when a numbered level is won. It comes back one point every `timer` seconds up to the
// maximum, also while the game is closed: the start of the running regeneration is stored,
// and every lobby entry credits the whole intervals since then. A countdown beside the counter
// shows the time to the next point.
#include <string>

#include "core/Singleton.h"

namespace lp {

class Text;

class PhysicalValuesPanel : public Singleton<PhysicalValuesPanel> {
public:
    // --- Scene references ---
    /// Stamina, "/" and the maximum.
    Text* KTValueText = nullptr;
    /// The countdown; its object shows only while a point is being regenerated.
    Text* KTRectTime = nullptr;

    /// Regeneration interval in seconds.
    int timer = 1200;
    /// Seconds left in the running countdown.
    int time = 0;
    std::string pushLabelString = "珑珀体力推送标签";
    bool isToSettingPanel = false;

    /// Stored stamina (5 when absent) and maximum (5 when absent, at most 30).
    static int KTValue();
    static void SetKTValue(int value);
    static int KTMaxValue();
    static void SetKTMaxValue(int value);

    void Start() override;

    /// A paid start: false with no stamina (nothing changes); else one point is spent and the
    /// regeneration starts now unless it runs already.
    bool StartGameExpendKT();
    /// Settles the last paid game: a win gives the point back, a loss keeps it spent.
    void GameOverallBack(bool isSuccess);
    /// Credits the intervals elapsed since the stored start and sets up the countdown.
    void KTValueInit();
    /// One step of the countdown, once a second.
    void DaoJiShi();
    void KTChangeByText();
    /// One point from the shop (up to the maximum).
    void AddKTAndUpdateText();
    bool IsFullEnergy() const;
    void TiXingToggleFun(bool isOn);
    void PushSwitch(bool) {}
    void SetPushContext() {}
    void PushMessageUpdate() {}

    /// Whether the countdown is showing (for the automation and tests).
    bool CountdownShown() const;

private:
    void SetCountdownShown(bool shown);
    void ShowValue();
};

}  // namespace lp

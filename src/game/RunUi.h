#pragma once
// What the run controller asks of the game scene's HUD and panels: the score, progress and
// lives shown, and the end of the run. GameUIManager implements it and registers itself while
// it lives, so the controller never includes the UI and the UI alone depends on the controller.
#include <string>

namespace lp {

class RunUi {
public:
    /// The scene's HUD, or null (a chain test has none); cleared when the HUD ends.
    static RunUi* Current() { return current_; }

    virtual void UpdateScoreProgress(int totalScore) = 0;
    virtual void UpdateGameUIProgress(int ballsNum) = 0;
    virtual void UpdateTitleDisplay(const std::string& context) = 0;
    virtual void InitHealthLeft() = 0;
    virtual void AddHealth() = 0;
    virtual void ReducedHealth() = 0;
    virtual void GameUISucceed(int totalScore, int starNum, int gold) = 0;
    virtual void GameUIFailed() = 0;
    virtual void SuccessByEveryDay() = 0;
    virtual void FailByModel(bool isEveryDay) = 0;
    virtual void SuccessByEndLess(int totalScore) = 0;
    /// The level cannot be set up: tell the player `text` and take them back to the lobby.
    virtual void LevelCannotStart(const std::string& text) = 0;

protected:
    RunUi() { current_ = this; }
    virtual ~RunUi() {
        if (current_ == this) current_ = nullptr;
    }
    RunUi(const RunUi&) = delete;
    RunUi& operator=(const RunUi&) = delete;

private:
    static inline RunUi* current_ = nullptr;
};

}  // namespace lp

#pragma once
// The weekly sign-in, a pop-up of the lobby: a calendar of the current week, Monday to Sunday.
// The player signs in once a day for that day's reward; once today is signed, earlier days of
// the week that were missed can be signed afterwards ("补签") for a rewarded video. The record
// is cleared when the panel is first opened in a later week.
//
// Its template and widgets: SigninWeekPanelWidgets.h.
#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/Sprite.h"
#include "lobby/SigninWeekPanelWidgets.h"

namespace lp {

class Button;
class Image;
class Text;
struct DateTime;

class SigninWeekPanel : public Singleton<SigninWeekPanel> {
public:
    static constexpr const char* kPath = SigninWeekPanelWidgets::kPath;
    static constexpr int kDayCount = 7, kSunday = 6;
    // Sprites of the day buttons.
    static constexpr int kSpriteNormal = 0, kSpriteToday = 1, kSpriteMakeUp = 2;

    // --- Scene references (set by the template) ---
    std::array<Image*, kDayCount> SignBtns{};
    Button* CloseBtn = nullptr;
    GameObject* SigninSuccessObj = nullptr;
    Transform* SigninGroup = nullptr;
    Button* CloseAwardBtn = nullptr;
    std::array<SpritePtr, 3> SignInBtnBgSprites{};

    // --- Own state ---
    int weekToday = 0;
    std::array<Text*, 6> SignInBtnText{};
    std::array<GameObject*, 6> SignInBtnImage{};
    std::array<GameObject*, 6> SignInBtnImage_web{};
    GameObject* gotemp = nullptr;

    void OnDestroy() override;

    void CreateSigninPanel();
    void Init();
    /// Clears the record when the last sign-in was in an earlier week.
    void AlreadyByWeek();
    /// Today is signed already.
    static bool AlreadyByToDay();
    /// Day index (Monday 0 .. Sunday 6) of a date.
    static int GetDateWeek(const DateTime& date);
    /// Day index of a date written as a day stamp; -1 when the text is not a date.
    static int GetDateWeek(const std::string& strYMD);
    /// The Monday of the week of a date.
    static DateTime GetMondayDate(const DateTime& date);
    void UpdateSignInBtn();
    void OnClickSingInBtn(GameObject* go);
    void SignInSuccess(int weekId);
    /// Grants a day's reward.
    static void UpdateRewardedData(int weekId);
    void CloseSingFun();
    void CloseSingSucFun();

    /// Days signed this week, in signing order (read from and written to the store).
    static std::vector<int> WeeSignRecord();
    static void SetWeeSignRecord(const std::vector<int>& record);
    /// Day index of a day button from its name ("Day_3" -> 3); -1 when it has none.
    static int DayOfButton(const std::string& name);

private:
    bool Signed(int day) const;
    /// The check mark over a signed day.
    void ShowCheck(int day, bool shown);

    std::vector<int> _weeSignRecord;
};

}  // namespace lp

/*
 * Shows the seven day buttons of the week, decides which of them can be signed and pays the
 * rewards. Two stored keys carry the state, the date of the last sign-in and the list of signed
 * days; _weeSignRecord is the panel's working copy of that list. Opening the panel runs Init,
 * which first drops a record from another week, then loads what is left and draws the buttons. A
 * click leads to SignInSuccess, directly for today or through a video for a missed day, and that
 * saves the day, redraws the buttons and grants the reward.
 */
#include "lobby/SigninWeekPanel.h"

#include <algorithm>

#include "core/Button.h"
#include "core/Clock.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "lobby/LobbyLink.h"

namespace lp {

namespace W = SigninWeekPanelWidgets;

namespace {

// A zero amount or an empty list means the day gives nothing of that sort.
struct DayReward {
    int gold = 0;
    int diamonds = 0;
    std::vector<int> props;  ///< indices into the stored prop counts, one each
};

// Indexed Monday first, so day 4 (Friday) gives 10 diamonds. The index is not checked here; the
// caller must pass 0..6.
const DayReward& RewardOf(int day) {
    static const std::array<DayReward, SigninWeekPanel::kDayCount> rewards = {{
        {100, 0, {}},
        {0, 0, {3}},
        {300, 0, {}},
        {0, 0, {4}},
        {0, 10, {}},
        {0, 0, {0}},
        {500, 0, {1, 3, 4}},
    }};
    return rewards[day];
}

std::string LastCheckKey() {
    return KeyName(PlayerKey::SigninLastCheckTime);
}
std::string RecordKey() {
    return KeyName(PlayerKey::SigninAlreadyDaysList);
}

/// The date with its day of the week worked out (a parsed date carries none).
DateTime WithDayOfWeek(const DateTime& date) {
    // The round trip through epoch seconds makes Clock fill in dayOfWeek; the time is set to
    // midnight so only the calendar day counts.
    DateTime d = date;
    d.hour = d.minute = d.second = 0;
    return Clock::FromEpochSeconds(Clock::ToEpochSeconds(d));
}

}  // namespace

void SigninWeekPanel::OnDestroy() {
    Unregister();
}

void SigninWeekPanel::CreateSigninPanel() {
    CommandMethod::OpenPanelAni(transform->GetChild(W::kBody), 1000, 0);
    Init();
}

// Runs on each opening, so it must leave no trace of the previous one: listeners are removed
// before being added, or one click would fire several times.
void SigninWeekPanel::Init() {
    if (CloseBtn) {
        CloseBtn->onClick.RemoveAllListeners();
        CloseBtn->onClick.AddListener([this] { CloseSingFun(); });
    }
    if (CloseAwardBtn) {
        CloseAwardBtn->onClick.RemoveAllListeners();
        CloseAwardBtn->onClick.AddListener([this] { CloseSingSucFun(); });
    }
    if (SigninSuccessObj) SigninSuccessObj->SetActive(false);
    // Clicks are judged against this stored index, and UpdateSignInBtn below needs it too.
    weekToday = GetDateWeek(Clock::LocalNow());
    // Must come before the record is read, or last week's days would be loaded as signed.
    AlreadyByWeek();
    _weeSignRecord = WeeSignRecord();
    for (int i = 0; i < kDayCount; ++i) {
        Image* day = SignBtns[i];
        if (!day) continue;
        EventTriggerListener::Get(day->gameObject)->onClick = [this](GameObject* go) {
            OnClickSingInBtn(go);
        };
        // Sunday's card has no state text or icons, and the three arrays filled below hold only
        // six entries.
        if (i >= kSunday) continue;
        Transform* t = day->transform;
        GameObject* text =
            t->GetChild(W::Day::kState) ? t->GetChild(W::Day::kState)->gameObject : nullptr;
        SignInBtnText[i] = text ? text->GetComponent<Text>() : nullptr;
        SignInBtnImage[i] =
            t->GetChild(W::Day::kVideoIcon) ? t->GetChild(W::Day::kVideoIcon)->gameObject : nullptr;
        SignInBtnImage_web[i] =
            t->GetChild(W::Day::kShareIcon) ? t->GetChild(W::Day::kShareIcon)->gameObject : nullptr;
        // Both icons start hidden; UpdateSignInBtn shows the video icon again on days that can be
        // made up.
        if (SignInBtnImage[i]) SignInBtnImage[i]->SetActive(false);
        if (SignInBtnImage_web[i]) SignInBtnImage_web[i]->SetActive(false);
        day->sprite = SignInBtnBgSprites[kSpriteNormal];
        if (SignInBtnText[i]) SignInBtnText[i]->text = Signed(i) ? "已签到" : "未签到";
    }
    for (int i = 0; i < kDayCount; ++i) ShowCheck(i, Signed(i));
    UpdateSignInBtn();
}

void SigninWeekPanel::AlreadyByWeek() {
    KeyValueStore& store = KeyValueStore::Ins();
    if (!store.HasKey(LastCheckKey())) return;
    const std::string last = store.GetString(LastCheckKey());
    const std::optional<DateTime> lastDate = Clock::ParseShortDate(last);
    if (!lastDate) {
        // The record stays; signing today writes a readable day again.
        Log::Warning("签到日期无法解析: " + last);
        return;
    }
    // Two dates lie in the same week exactly when their Mondays match, which also holds across a
    // month or year boundary.
    const std::string thisMonday = Clock::ShortDate(GetMondayDate(Clock::LocalNow()));
    const std::string lastMonday = Clock::ShortDate(GetMondayDate(*lastDate));
    if (thisMonday == lastMonday || last == Clock::TodayShortDate()) return;
    _weeSignRecord.clear();
    // The date and the list go together, so neither outlives the other.
    store.DeleteKey(LastCheckKey());
    store.DeleteKey(RecordKey());
    Log::Info("新的一周重置签到信息... 本周周一:" + thisMonday + " 上次签到周一:" + lastMonday);
}

bool SigninWeekPanel::AlreadyByToDay() {
    KeyValueStore& store = KeyValueStore::Ins();
    return store.HasKey(LastCheckKey()) &&
           store.GetString(LastCheckKey()) == Clock::TodayShortDate();
}

// Turns the Sunday-first number into a Monday-first one: Wednesday 3 becomes 2, Sunday 0 becomes
// 6.
int SigninWeekPanel::GetDateWeek(const DateTime& date) {
    const int dow = WithDayOfWeek(date).dayOfWeek;  // 0 Sunday .. 6 Saturday
    return dow == 0 ? kSunday : dow - 1;
}

int SigninWeekPanel::GetDateWeek(const std::string& strYMD) {
    const std::optional<DateTime> date = Clock::ParseShortDate(strYMD);
    return date ? GetDateWeek(*date) : -1;
}

// The day index is also the number of days since Monday: a Thursday has index 3 and goes back
// three days.
DateTime SigninWeekPanel::GetMondayDate(const DateTime& date) {
    return Clock::AddDays(WithDayOfWeek(date), -GetDateWeek(date));
}

bool SigninWeekPanel::Signed(int day) const {
    return std::find(_weeSignRecord.begin(), _weeSignRecord.end(), day) != _weeSignRecord.end();
}

// Before today is signed, only today's button is highlighted; afterwards the days up to today show
// as signed or open to make up.
void SigninWeekPanel::UpdateSignInBtn() {
    if (!AlreadyByToDay()) {
        // Sunday has no entry in SignInBtnText, so its card stays as Init drew it.
        if (weekToday == kSunday) return;
        if (Image* today = SignBtns[weekToday]) today->sprite = SignInBtnBgSprites[kSpriteToday];
        if (Text* text = SignInBtnText[weekToday]) text->text = "点击签到";
        return;
    }
    // With weekToday 3 and days 0 and 3 signed, days 1 and 2 turn into make-up buttons and days 4
    // and 5 are left alone. On Sunday the loop ends at day 5.
    for (int i = 0; i < kSunday && i <= weekToday; ++i) {
        const bool signedDay = Signed(i);
        if (SignBtns[i])
            SignBtns[i]->sprite = SignInBtnBgSprites[signedDay ? kSpriteNormal : kSpriteMakeUp];
        if (SignInBtnText[i]) SignInBtnText[i]->text = signedDay ? "已签到" : "可补签";
        if (SignInBtnImage[i]) SignInBtnImage[i]->SetActive(!signedDay);
        if (signedDay && SignInBtnImage_web[i]) SignInBtnImage_web[i]->SetActive(false);
        ShowCheck(i, signedDay);
    }
    ShowCheck(kSunday, Signed(kSunday));
}

void SigninWeekPanel::ShowCheck(int day, bool shown) {
    Image* button = day >= 0 && day < kDayCount ? SignBtns[day] : nullptr;
    if (!button) return;
    Transform* check = day == kSunday ? button->transform->Find(W::Day::kCheckName)
                                      : button->transform->GetChild(W::Day::kCheck);
    if (check) check->gameObject->SetActive(shown);
}

void SigninWeekPanel::OnClickSingInBtn(GameObject* go) {
    LobbyLink::PlayBTNSound();
    gotemp = go;
    const int d = DayOfButton(go ? go->name : "");
    if (d < 0 || d >= kDayCount) return;
    // Today has to be signed first; until then a click on a missed day only reaches the log line
    // at the end.
    const bool todaySigned = Signed(weekToday);
    if (d == weekToday && !todaySigned) {
        LobbyLink::SetShowRedPoint(false);
        SignInSuccess(d);
        return;
    }
    if (!Signed(d) && todaySigned && d < weekToday) {
        // The callback captures just the day number and looks the panel up again when it runs,
        // since the panel may be gone by then.
        LobbyLink::RequestVideo([d] {
            if (SigninWeekPanel* panel = Ins()) panel->SignInSuccess(d);
        });
        return;
    }
    Log::Info("当前日期不可签到~ , weekToday:" + std::to_string(weekToday) +
              " 点击:" + std::to_string(d) + " 今日未签:" + (todaySigned ? "false" : "true"));
}

// The Signed check keeps a day from being paid twice, for instance if a video callback arrives for
// a day already in the record.
void SigninWeekPanel::SignInSuccess(int weekId) {
    if (weekId < 0 || weekId >= kDayCount || Signed(weekId)) return;
    LobbyLink::PlayCoinSound();
    // A make-up stores today's date as well, not that of the missed day, so AlreadyByToDay stays
    // true.
    KeyValueStore::Ins().SetString(LastCheckKey(), Clock::TodayShortDate());
    _weeSignRecord.push_back(weekId);
    SetWeeSignRecord(_weeSignRecord);
    UpdateSignInBtn();
    LobbyLink::PlayBTNSound();
    if (SigninSuccessObj) SigninSuccessObj->SetActive(true);
    // The child index in the group is the day index, so exactly the picture of this day is shown.
    if (SigninGroup)
        for (int i = 0; i < SigninGroup->childCount(); ++i)
            SigninGroup->GetChild(i)->gameObject->SetActive(i == weekId);
    UpdateRewardedData(weekId);
}

void SigninWeekPanel::UpdateRewardedData(int weekId) {
    if (weekId < 0 || weekId >= kDayCount) return;
    const DayReward& reward = RewardOf(weekId);
    if (reward.gold) PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + reward.gold);
    if (reward.diamonds)
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + reward.diamonds);
    if (!reward.props.empty()) {
        // The counts are changed in a local vector and written back in one call. Day 6 adds one
        // each to props 1, 3 and 4.
        std::vector<int> counts = GameData::Ins()->GetPropSkillCountArr();
        for (int prop : reward.props) counts[prop] += 1;
        GameData::Ins()->SetPropSkillCountArr(counts);
    }
    LobbyLink::UpdatePlayerAssetText();
}

void SigninWeekPanel::CloseSingFun() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    CommandMethod::ClosePanelAni(transform->GetChild(W::kBody), gameObject);
}

void SigninWeekPanel::CloseSingSucFun() {
    LobbyLink::PlayBTNSound();
    if (SigninSuccessObj) SigninSuccessObj->SetActive(false);
}

// A missing key or unreadable text gives an empty list. Otherwise the signing order is kept while
// bad entries drop out: [2, 9, 2, 0] becomes {2, 0}.
std::vector<int> SigninWeekPanel::WeeSignRecord() {
    KeyValueStore& store = KeyValueStore::Ins();
    if (!store.HasKey(RecordKey())) return {};
    const std::string text = store.GetString(RecordKey());
    std::optional<std::vector<int>> days = CommandMethod::JsonToIntList(text);
    if (!days) {
        Log::Warning("签到记录无法解析: " + text);
        return {};
    }
    // Only days of the week count; a day signed twice counts once.
    std::vector<int> out;
    for (int d : *days)
        if (d >= 0 && d < kDayCount && std::find(out.begin(), out.end(), d) == out.end())
            out.push_back(d);
    return out;
}

void SigninWeekPanel::SetWeeSignRecord(const std::vector<int>& record) {
    KeyValueStore::Ins().SetString(RecordKey(), CommandMethod::IntListToJson(record));
}

int SigninWeekPanel::DayOfButton(const std::string& name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore + 1 >= name.size()) return -1;
    const std::string digits = name.substr(underscore + 1);
    // At most two digits pass, so std::stoi cannot overflow. "Day_12" still yields 12, which the
    // click handler rejects by range.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 2)
        return -1;
    return std::stoi(digits);
}

}  // namespace lp

/*
 * Keeps one toast object alive across scenes and shows texts on it. Show finds or creates the
 * toast through Install and displays at once, while Update drains the store's notices and hides
 * the text when its time is up.
 */
#include "scenes/NoticeToast.h"

#include "core/Canvas.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/UiBuilder.h"
#include "scenes/PanelKit.h"

namespace lp {

namespace {
const char* TextOf(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::RunningOnMemory:
            return NoticeToast::kRunningOnMemoryText;
        case StoreNotice::WriteFailed:
            return NoticeToast::kWriteFailedText;
    }
    return "";
}
}  // namespace

// Returns null without an engine. Otherwise it looks for a live root with the right name and
// component, and builds a new one only if none is found.
NoticeToast* NoticeToast::Install() {
    if (!Engine::Exists()) return nullptr;
    for (GameObject* go : Engine::Ins().Roots())
        if (go->name == kObjectName && !go->isDestroyed())
            if (auto* toast = go->GetComponent<NoticeToast>()) return toast;
    Engine::Ins().BeginBuild();
    Canvas* canvas = ui::CreateCanvas(kObjectName, kSortingOrder);
    GameObject::DontDestroyOnLoad(canvas->gameObject);
    auto* toast = canvas->gameObject->AddComponent<NoticeToast>();
    // Low on the screen, clear of the score bar and of the panels' buttons.
    Image* box = ui::CreateImage(canvas->transform, "Box", UiAnchors::Center(), {0, -380},
                                 {600, 96}, kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    box->raycastTarget = false;
    toast->box_ = box->gameObject;
    toast->label_ = kit::Label(box->transform, "Text", {}, {560, 76}, "", 30, Color::White(), 2);
    // Only the box is hidden; the root stays active so that Update keeps running and can pick up
    // notices.
    toast->box_->SetActive(false);
    Engine::Ins().EndBuild();
    return toast;
}

void NoticeToast::Show(const std::string& text) {
    if (NoticeToast* toast = Install()) toast->Display(text);
}

void NoticeToast::Update() {
    // If several notices arrive in one frame, each is logged and counted but the last stays on
    // show.
    for (StoreNotice notice : KeyValueStore::TakeNotices()) Display(TextOf(notice));
    if (!text_.empty() && Time::time() >= hideAt_) Hide();
}

void NoticeToast::Display(const std::string& text) {
    Log::Info("提示：" + text);
    text_ = text;
    ++shownCount_;
    // Each new text restarts the timer: shown at 10.0, it goes at the first update from 12.5 on.
    hideAt_ = Time::time() + kShowSeconds;
    if (label_) label_->text = text;
    if (box_) box_->SetActive(true);
}

void NoticeToast::Hide() {
    text_.clear();
    if (box_) box_->SetActive(false);
}

}  // namespace lp

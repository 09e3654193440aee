#pragma once
// A short message over whatever scene is showing, for news the player must hear wherever they
// are: the save cannot be used this run, or progress could not be saved. It lives for the
// whole run (kept across scene loads), shows one text at a time for a few seconds and takes
// no touches. It picks up the store's notices by itself.
#include <string>

#include "core/Component.h"

namespace lp {

class Text;

class NoticeToast : public Component {
public:
    static constexpr const char* kObjectName = "NoticeToast";
    static constexpr int kSortingOrder = 1002;
    static constexpr float kShowSeconds = 2.5f;
    static constexpr const char* kRunningOnMemoryText = "存档暂时打不开，本次进度不会保存";
    static constexpr const char* kWriteFailedText = "进度没能保存，请检查存储空间";

    /// The toast of this engine, made on the first call.
    static NoticeToast* Install();
    /// Shows `text` now, replacing any text on show.
    static void Show(const std::string& text);

    void Update() override;

    /// The text on show, empty when the toast is hidden.
    const std::string& text() const { return text_; }
    /// How many texts have been shown (each store notice once).
    int shownCount() const { return shownCount_; }

private:
    void Display(const std::string& text);
    void Hide();

    Text* label_ = nullptr;
    GameObject* box_ = nullptr;
    std::string text_;
    double hideAt_ = 0;  ///< game time
    int shownCount_ = 0;
};

}  // namespace lp

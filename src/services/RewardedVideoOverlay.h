#pragma once
// The stand-in host's rewarded video: a full-screen overlay of its own canvas (above the
// game's) that plays a short advert with a countdown. Watched to the end it runs the
// completion and closes; the close button ends it early with nothing reported.
#include <functional>

#include "core/Component.h"

namespace lp {

class Image;
class Text;

class RewardedVideoOverlay : public Component {
public:
    static constexpr const char* kObjectName = "HostVideoOverlay";
    static constexpr int kSortingOrder = 1000;

    /// Opens the overlay in the running scene (one at a time: an open one is closed first,
    /// silently). `onWatched` runs once the countdown has run out.
    static RewardedVideoOverlay* Open(float seconds, std::function<void()> onWatched);
    /// Closes the open overlay without running its completion; false when none is open.
    static bool CloseOpen();
    static bool IsOpen();

    float secondsLeft = 0;
    float totalSeconds = 0;
    std::function<void()> onWatched;
    Text* countdownText = nullptr;
    Text* hintText = nullptr;
    Image* progressFill = nullptr;
    Transform* spinner = nullptr;
    Transform* pulse = nullptr;

    void Update() override;
    void Close();

private:
    void Refresh();
    void Finish();

    bool finished_ = false;
};

}  // namespace lp

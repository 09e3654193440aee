#pragma once
// The stand-in host's answer to "ExitGame": a dialog of its own canvas asking whether to
// quit. "退出" asks the application to quit (AppServices::Quit), "取消" or the back key closes
// the dialog.
#include "core/Component.h"

namespace lp {

class ExitConfirmOverlay : public Component {
public:
    static constexpr const char* kObjectName = "HostExitDialog";
    static constexpr int kSortingOrder = 1001;

    /// Opens the dialog unless one is open already.
    static ExitConfirmOverlay* Open();
    static bool IsOpen();

    void Confirm();
    void Cancel();
};

}  // namespace lp

#pragma once
// The iOS build's local-notification bridge: only registers itself; the notification's texts
// and time are scene values.
#include <string>

#include "core/Component.h"

namespace lp {

class LocalNotification_IOS : public Component {
public:
    static LocalNotification_IOS* Instance() { return instance_; }

    std::string titleStr;
    std::string subtitleStr;
    std::string contentStr;
    int time = 0;
    std::string identifier;

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline LocalNotification_IOS* instance_ = nullptr;
};

}  // namespace lp

#pragma once
// The bridge to the analytics SDK: starts it with the app key and the channel "umeng" (its
// own logging off) and reports levels: start, failure, completion and the stars earned.
#include <string>

#include "core/Singleton.h"

namespace lp {

class UmengGameUApp : public Singleton<UmengGameUApp> {
public:
    static constexpr const char* kChannel = "umeng";

    /// The analytics app key (setting "UmengAppKey").
    std::string uMengAppKey;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartLevel(int level);
    void FailLevel(int level);
    void FinishLevel(int level);
    void LevelStar(int level, int star);

    /// "level_" and the level with three digits: 7 gives "level_007".
    static std::string LevelEventId(int level);
};

}  // namespace lp

#include "services/QNGoodReputationSDK_IOS.h"

#include "core/Log.h"
#include "foundation/GameData.h"
#include "services/NativeParamMessage.h"

namespace lp {

namespace {
/// Replaces `limit` with the parameter `name` when it is present and an integer.
void ApplyLimit(const NativeParamMessage& message, const char* name, int& limit) {
    const auto it = message.params.find(name);
    if (it == message.params.end()) return;
    if (auto value = NativeParamMessage::ParseInt(it->second)) {
        limit = *value;
        return;
    }
    Log::Warning(std::string("在线参数 ") + name + " 不是整数: " + it->second);
}
}  // namespace

void QNGoodReputationSDK_IOS::OnDestroy() {
    if (Ins() == this) ResetInstance();
}

void QNGoodReputationSDK_IOS::GetParamBack(const std::string& msg) {
    Log::Warning("获取在线参数 ==>  " + msg);
    const NativeParamMessage message = NativeParamMessage::Parse(msg);
    // A name given again (here or in an earlier message) takes the latest value.
    for (const auto& [name, value] : message.params) GameData::Ins()->OnLineParam[name] = value;
    ApplyLimit(message, "QNAdgameByOnDay", QNAdgameByOnDay);
    ApplyLimit(message, "QNAdgameByVersions", QNAdgameByVersions);
}

}  // namespace lp

// The native parameter message the host hands the game: any text, read by the game's parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Log.h"
#include "services/NativeParamMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (lp::Log::SetConsoleLevel(lp::LogLevel::Error), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lp::NativeParamMessage::Parse(text);
    lp::NativeParamMessage::ParseInt(text);
    return 0;
}

// The parameter server's answer: any body, read by the game's parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Log.h"
#include "services/ParamServerAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (lp::Log::SetConsoleLevel(lp::LogLevel::Error), true);
    (void)quiet;
    lp::ParamServerAnswer::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

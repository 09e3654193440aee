// Text with a font file that is there but cannot be read: the game draws without text and
// says so once.
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "helpers/ScratchDirectory.h"
#include "platform/SdlTextRenderer.h"

namespace lp {
namespace {

int LinesContaining(const std::string& fragment) {
    int n = 0;
    for (const auto& line : Log::Captured()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

TEST(FontThatFailsToOpenIsTriedOnce, EveryTextAndSizeAfterTheFirstIsQuiet) {
    ScratchDirectory dir;
    auto fontPath = dir.WriteFile("broken.ttf", std::string(4096, '\x5a'));
    Log::StartCapture();
    {
        SdlTextRenderer text(nullptr, fontPath.string());
        for (int i = 0; i < 18; ++i) {
            const float px = 12.0f + static_cast<float>(i % 6) * 4.0f;
            Vec2 size = text.Measure("第" + std::to_string(i) + "关", px);
            EXPECT_GT(size.x, 0.0f);  // a rough box still keeps the layout in place
            text.Layout("珑珀 " + std::to_string(i), static_cast<int>(px), 100.0f);
        }
        EXPECT_FALSE(text.hasFont());
    }
    EXPECT_EQ(LinesContaining("字体打开失败"), 1);
    Log::StopCapture();
}

}  // namespace
}  // namespace lp

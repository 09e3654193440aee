// The shipped font draws every character the game can show: a text added with a character the
// font subset lacks fails here (run scripts/subset-font.sh) instead of showing a box on screen.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/SdlRenderBackend.h"
#include "tools/fontsubset/UsedCharacters.h"

namespace lp {
namespace {

TEST(FontCoverage, ShippedFontHasEveryCharacterTheGameShows) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(SdlRenderBackend::DefaultFontPath().c_str(), 24);
    ASSERT_NE(font, nullptr) << SdlRenderBackend::DefaultFontPath();
    std::string missing;
    int count = 0;
    for (const auto& [c, file] : fontsubset::UsedCharacters(LONGPO_SOURCE_DIR)) {
        if (TTF_GlyphIsProvided32(font, c)) continue;
        ++count;
        missing += "  U+" + std::to_string(static_cast<uint32_t>(c)) + " '" +
                   fontsubset::ToUtf8(c) + "' in " + file + "\n";
    }
    TTF_CloseFont(font);
    TTF_Quit();
    EXPECT_EQ(count, 0) << "characters the font cannot draw (run scripts/subset-font.sh):\n"
                        << missing;
}

TEST(FontCoverage, OnlyLiteralsOfTheSourcesCount) {
    const std::string source =
        "// 注释里的字不显示\n"
        "const char* a = \"开始\\\"游戏\"; /* 块注释 */ char b = '\\'';\n"
        "const char* url = \"https://例.子\"; int n = 1'000; const char* c = \"好\";\n";
    std::u32string got;
    for (char32_t ch : fontsubset::LiteralCharacters(source))
        if (ch > 0x7F) got += ch;
    EXPECT_EQ(got, std::u32string(U"例好始子开戏游")) << "sorted by code point";
}

}  // namespace
}  // namespace lp

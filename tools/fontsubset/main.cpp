// longpo_textchars SOURCE_ROOT: prints every character the game can show, as UTF-8 text
// (scripts/subset-font.sh makes the shipped font subset from it).
#include <cstdio>

#include "tools/fontsubset/UsedCharacters.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: longpo_textchars SOURCE_ROOT\n");
        return 2;
    }
    std::string text;
    for (const auto& [c, file] : lp::fontsubset::UsedCharacters(argv[1]))
        text += lp::fontsubset::ToUtf8(c);
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

// longpo_icon SIZE FILE.png: writes the game's icon (the desktop package installs it).
#include <cstdio>
#include <cstdlib>

#include "platform/PngFile.h"
#include "scenes/art/AppIconArt.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: longpo_icon SIZE FILE.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "longpo_icon: SIZE is 16 to 1024\n");
        return 2;
    }
    auto icon = lp::AppIconArt::Make(size);
    return lp::PngFile::Write(argv[2], icon->pixels(), size, size) ? 0 : 1;
}

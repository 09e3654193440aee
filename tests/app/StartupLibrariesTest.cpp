// What the longpo binary loads at every start: each shared library costs mapping and
// relocation before main. SDL is opened by the first window, picture or sound, the web library
// by the first request, and there is no codec or image library at all (the mixer and the PNG
// writer are the game's own).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "helpers/ScratchDirectory.h"
#include "platform/CurlWebClient.h"

namespace lp {
namespace {

/// The dynamic loader's list of what the binary needs, as `ldd` prints it.
std::string Output(const std::string& cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (pipe && fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

std::string LoadedAtStart() {
    return Output(std::string("LD_TRACE_LOADED_OBJECTS=1 ") + LONGPO_BINARY + " 2>&1");
}

TEST(StartupLibraries, TheGameStartsWithoutWebCodecOrImageLibraries) {
    const std::string loaded = LoadedAtStart();
    ASSERT_NE(loaded.find("libsqlite3"), std::string::npos) << loaded;  // the list is real
    for (const char* lib : {"libSDL2-2.0", "libSDL2_ttf", "libcurl", "libSDL2_mixer",
                            "libSDL2_image", "libfluidsynth"})
        EXPECT_EQ(loaded.find(lib), std::string::npos) << lib << " is loaded at start";
}

TEST(StartupLibraries, AHeadlessRunOpensSdlOnlyForAPicture) {
    // the loader names every library it opens, at start or by dlopen
    ScratchDirectory dir;
    auto opened = [&](const std::string& args) {
        return Output("LD_DEBUG=files SDL_AUDIODRIVER=dummy " + std::string(LONGPO_BINARY) +
                      " --headless --data-dir " + (dir / "data").string() + " " + args +
                      " 2>&1 >/dev/null");
    };
    const std::string plain = opened("--frames 3");
    ASSERT_NE(plain.find("libsqlite3"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("libSDL2-2.0"), std::string::npos) << "SDL opened without a picture";
    const std::string picture = opened("--frames 3 --screenshot " + (dir / "shot.png").string());
    EXPECT_NE(picture.find("libSDL2-2.0"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

TEST(StartupLibraries, AWebClientThatMakesNoRequestNeverOpensLibcurl) {
    {
        CurlWebClient client;
        client.Poll();
        EXPECT_EQ(client.PendingCount(), 0);
    }
    void* curl = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(curl, nullptr);
    if (curl) dlclose(curl);
}

}  // namespace
}  // namespace lp

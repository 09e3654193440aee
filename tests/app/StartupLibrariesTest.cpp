// What the longpo binary loads at every start: each shared library costs mapping and
// relocation before main. The web library is opened by the first request, and there is no
// codec or image library at all (the mixer and the PNG writer are the game's own).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/CurlWebClient.h"

namespace lp {
namespace {

/// The dynamic loader's list of what the binary needs, as `ldd` prints it.
std::string LoadedAtStart() {
    const std::string cmd = std::string("LD_TRACE_LOADED_OBJECTS=1 ") + LONGPO_BINARY + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (pipe && fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

TEST(StartupLibraries, TheGameStartsWithoutWebCodecOrImageLibraries) {
    const std::string loaded = LoadedAtStart();
    ASSERT_NE(loaded.find("libSDL2-2.0"), std::string::npos) << loaded;  // the list is real
    for (const char* lib : {"libcurl", "libSDL2_mixer", "libSDL2_image", "libfluidsynth"})
        EXPECT_EQ(loaded.find(lib), std::string::npos) << lib << " is loaded at start";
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

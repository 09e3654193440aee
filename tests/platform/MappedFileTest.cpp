// A mapped file holds exactly the file's bytes, and nothing for a file that is missing or
// empty.
#include <gtest/gtest.h>

#include <string>

#include "helpers/ScratchDirectory.h"
#include "platform/MappedFile.h"

namespace lp {
namespace {

TEST(MappedFile, HoldsTheBytesOfTheFile) {
    ScratchDirectory dir;
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    MappedFile file(dir.WriteFile("font.ttc", bytes).string());
    ASSERT_EQ(file.size(), bytes.size());
    EXPECT_EQ(std::string(file.data(), file.size()), bytes);
}

TEST(MappedFile, IsEmptyForAMissingFileAnEmptyOneOrAFolder) {
    ScratchDirectory dir;
    for (const std::string& path : {(dir / "missing.ttc").string(),
                                    dir.WriteFile("empty.ttc", "").string(), dir.path().string()}) {
        MappedFile file(path);
        EXPECT_TRUE(file.empty()) << path;
        EXPECT_EQ(file.data(), nullptr) << path;
    }
}

}  // namespace
}  // namespace lp

// The synthesized sounds are audible, short, unclipped and repeatable; the music loops in
// stereo, for longer than one short loop.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/audio/GameSounds.h"
#include "scenes/audio/MusicComposer.h"

namespace lp {
namespace {

// Calls the sound and music makers directly and judges the clips by their 16-bit samples. Rms
// measures loudness, and ZeroCrossings stands in for pitch when two pops are compared. The effects
// go through one table of names, makers and longest lengths, while the music is read as
// interleaved pairs, one sample for each side.
double Rms(const AudioClip& c) {
    double s = 0;
    // Summed as double, because a few full-scale squares of about a thousand million each would
    // overflow an int.
    for (int16_t v : c.samples) s += static_cast<double>(v) * v;
    return std::sqrt(s / std::max<size_t>(1, c.samples.size()));
}

// Counts sign changes between neighbouring samples, with zero taken as positive. A tone crosses
// twice a cycle: 440 Hz at 22050 samples a second gives about 60 in 1500 samples. The window is
// cut short at the clip's end.
int ZeroCrossings(const AudioClip& c, size_t first, size_t count) {
    int n = 0;
    for (size_t i = first + 1; i < std::min(c.samples.size(), first + count); ++i)
        if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++n;
    return n;
}

TEST(GameSounds, EffectsAreAudibleAndShort) {
    // Each maker takes no arguments, so a plain function pointer is enough and a new effect needs
    // only one more row.
    struct Case {
        const char* name;
        AudioClipPtr (*make)();
        float maxSeconds;
    };
    const Case cases[] = {
        {"button", GameSounds::Button, 0.2f},
        {"win", GameSounds::Win, 2.5f},
        {"lose", GameSounds::Lose, 2.5f},
        {"coin", GameSounds::Coin, 0.8f},
        {"star", GameSounds::Star, 1.0f},
        {"start", GameSounds::GameStart, 1.5f},
        {"shoot", GameSounds::Shoot, 0.4f},
        {"swap", GameSounds::Swap, 0.3f},
        {"hit", GameSounds::Hit, 0.3f},
        {"combo", GameSounds::Combo, 1.0f},
        {"chain", GameSounds::Chain, 1.0f},
        {"meteor", GameSounds::Meteor, 2.0f},
        {"back", GameSounds::SkillBack, 1.5f},
        {"hourglass", GameSounds::Hourglass, 1.5f},
        {"warning", GameSounds::Warning, 1.0f},
        {"ribbon", GameSounds::Ribbon, 2.5f},
        {"score", GameSounds::Score100, 0.5f},
        {"colours", GameSounds::SpecialColours, 1.5f},
        {"bomb", GameSounds::SpecialBomb, 1.5f},
        {"eliminate", GameSounds::SpecialEliminate, 1.5f},
        {"retard", GameSounds::SpecialRetard, 1.5f},
        {"suspend", GameSounds::SpecialSuspend, 1.5f},
        {"retreat", GameSounds::SpecialRetreat, 1.5f},
        {"bubble", GameSounds::SpecialBubble, 1.0f},
    };
    for (const Case& c : cases) {
        AudioClipPtr clip = c.make();
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->sampleRate, 22050) << c.name;
        EXPECT_GT(clip->lengthSeconds(), 0.03f) << c.name;
        EXPECT_LE(clip->lengthSeconds(), c.maxSeconds) << c.name;
        // 600 is a little under 2 percent of full scale.
        EXPECT_GT(Rms(*clip), 600) << c.name << " is too quiet";
        int peak = 0;
        for (int16_t v : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // Full scale is 32767, so this leaves some headroom above the loudest sample.
        EXPECT_LT(peak, 32000) << c.name << " clips";
        // starts and ends without a click
        EXPECT_LT(std::abs(clip->samples.front()), 3000) << c.name;
        EXPECT_LT(std::abs(clip->samples.back()), 3000) << c.name;
    }
}

TEST(GameSounds, PopsRiseWithTheChain) {
    AudioClipPtr low = GameSounds::Pop(1), high = GameSounds::Pop(10);
    // Compares the first 1500 samples, about 68 ms. If the low pop crosses zero 50 times there,
    // the high one needs more than 70.
    EXPECT_GT(ZeroCrossings(*high, 0, 1500), ZeroCrossings(*low, 0, 1500) * 1.4);
}

TEST(GameSounds, SynthesisIsRepeatable) {
    // Compares sample by sample, so any noise in the synthesis must run the same way on every
    // call.
    EXPECT_EQ(GameSounds::SpecialBomb()->samples, GameSounds::SpecialBomb()->samples);
    EXPECT_EQ(MusicComposer::GameLoop()->samples, MusicComposer::GameLoop()->samples);
}

TEST(MusicComposer, LoopsAreLongerThanFifteenSecondsStereoAndSeamless) {
    for (AudioClipPtr clip : {MusicComposer::LobbyLoop(), MusicComposer::GameLoop()}) {
        // The pairwise steps below depend on two channels, so a mono clip stops the test here.
        ASSERT_EQ(clip->channels, 2) << clip->name;
        EXPECT_GT(clip->lengthSeconds(), 15.0f) << clip->name << ": more than one short loop";
        EXPECT_LT(clip->lengthSeconds(), 40.0f) << clip->name;
        EXPECT_GT(Rms(*clip), 1500) << clip->name;
        const std::vector<int16_t>& v = clip->samples;
        // An even count keeps v[i + 1] in range for the last pair.
        ASSERT_EQ(v.size() % 2, 0u);
        long apart = 0;
        for (size_t i = 0; i < v.size(); i += 2) apart += std::abs(v[i] - v[i + 1]);
        // The mean gap between the two sides; the same signal copied to both would give 0.
        EXPECT_GT(apart / static_cast<long>(v.size() / 2), 200) << clip->name << ": two sides";
        for (size_t side = 0; side < 2; ++side) {
            // the end runs into the start: no jump larger than the music's own steps
            int maxStep = 0;
            // Neighbours on one side are two apart, so the walk starts at the side's second
            // sample.
            for (size_t i = side + 2; i < v.size(); i += 2)
                maxStep = std::max(maxStep, std::abs(v[i] - v[i - 2]));
            // Compares the side's first sample with its last: among 8 values, side 1 sets v[1]
            // against v[7]. The jump at the loop point may equal the largest step inside the clip
            // but not exceed it.
            EXPECT_LE(std::abs(v[side] - v[v.size() - 2 + side]), maxStep) << clip->name;
        }
    }
}

}  // namespace
}  // namespace lp

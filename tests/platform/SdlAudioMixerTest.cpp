// The audio backend's own mixer, heard through SDL's "disk" driver (the device output lands
// in a file), and offline: a clip comes out at its volume on both channels and for its length,
// voices add up and the master bus bends them under full scale instead of clipping or
// wrapping, a stereo clip keeps its sides, a looping voice runs until it is stopped, and a
// device put away plays nothing until it is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "helpers/ScratchDirectory.h"
#include "platform/SdlAudioBackend.h"

namespace lp {
namespace {

AudioClip Level(int value, float seconds) {
    AudioClip clip;
    clip.name = "level " + std::to_string(value);
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate),
                        static_cast<int16_t>(value));
    return clip;
}

class SdlAudioMixer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        backend = std::make_unique<SdlAudioBackend>();
        ASSERT_FALSE(backend->silent());
    }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// Waits (at most a few seconds of real time) until the voice has finished.
    void WaitUntilDone(int voice) {
        for (int i = 0; i < 300 && backend->IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(backend->IsPlaying(voice));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a buffer of silence after
    }
    /// Closes the device and reads what it played: interleaved left, right values.
    std::vector<int16_t> Output() {
        backend.reset();
        std::string bytes = ScratchDirectory::ReadFile(out);
        std::vector<int16_t> values(bytes.size() / sizeof(int16_t));
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(int16_t));
        return values;
    }

    ScratchDirectory scratch;
    std::string out = (scratch / "device.raw").string();
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioMixer, AClipPlaysAtItsVolumeOnBothChannelsForItsLength) {
    AudioClip clip = Level(10000, 0.2f);
    WaitUntilDone(backend->Play(clip, 0.5f, false));
    std::vector<int16_t> v = Output();
    ASSERT_EQ(v.size() % 2, 0u);
    size_t sounding = 0, steady = 0;
    for (size_t i = 0; i < v.size(); i += 2) {
        EXPECT_EQ(v[i], v[i + 1]) << "frame " << i / 2;
        if (v[i] != 0) ++sounding;
        if (std::abs(v[i] - 5000) <= 60) ++steady;
    }
    // 0.2 s at the device's 44100 frames a second, within the resampler's edges
    EXPECT_NEAR(static_cast<double>(sounding), 8820, 200);
    EXPECT_GT(steady, 8000u);
}

TEST_F(SdlAudioMixer, VoicesAddUpUnderFullScaleOnTheDevice) {
    AudioClip quiet = Level(6000, 0.2f), loud = Level(30000, 0.2f);
    int a = backend->Play(quiet, 1.0f, false);
    int b = backend->Play(loud, 1.0f, false);
    WaitUntilDone(a);
    WaitUntilDone(b);
    std::vector<int16_t> v = Output();
    const auto [lowest, highest] = std::minmax_element(v.begin(), v.end());
    EXPECT_LT(*highest, 32767);  // 36000 does not fit: the master bus bends it under
    EXPECT_GT(*highest, 30000);  // and keeps it loud
    EXPECT_GT(*lowest, -2000);   // and does not wrap round to a negative value
}

/// The mixer without a device, frame by frame as a game records its sound.
struct OfflineMix {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::CreateOffline();
    std::vector<int16_t> out;
    void Seconds(float s) { backend->Render(static_cast<size_t>(s * 44100), out); }
};

TEST(SdlAudioMasterBus, QuietMixesPassUntouchedAndLoudOnesBendUnderFullScale) {
    struct Case {
        int value, voices;
        bool touched;
    };
    const Case cases[] = {
        {5000, 1, false}, {7000, 3, false}, {30000, 2, true}, {32000, 8, true}, {-32000, 8, true}};
    for (const auto& c : cases) {
        OfflineMix mix;
        AudioClip clip = Level(c.value, 0.3f);
        for (int i = 0; i < c.voices; ++i) mix.backend->Play(clip, 1.0f, false);
        mix.Seconds(0.4f);
        const int sum = c.value * c.voices;
        int steady = 0, clipped = 0, peak = 0;
        for (size_t i = 2000; i < 44100 * 25 / 100; ++i) {
            const int v = mix.out[i];
            peak = std::max(peak, std::abs(v));
            if (std::abs(v) >= 32767) ++clipped;
            if (std::abs(v - sum) <= 40 * c.voices) ++steady;  // the resampler's ripple
        }
        EXPECT_EQ(clipped, 0) << c.value << " x " << c.voices;
        if (c.touched) {
            EXPECT_GT(peak, 30000) << c.value << " x " << c.voices << ": still loud";
            EXPECT_EQ(mix.out[4000] > 0, c.value > 0) << "no wrap round";
        } else {
            EXPECT_GT(steady, 8000) << c.value << " x " << c.voices << ": passes as it was";
        }
    }
}

TEST(SdlAudioMasterBus, AStereoClipKeepsItsSidesApart) {
    OfflineMix mix;
    AudioClip clip;
    clip.channels = 2;
    clip.sampleRate = 44100;
    for (int i = 0; i < 4410; ++i) clip.samples.insert(clip.samples.end(), {8000, -3000});
    EXPECT_NEAR(clip.lengthSeconds(), 0.1f, 1e-4f);
    mix.backend->Play(clip, 1.0f, false);
    mix.Seconds(0.2f);
    EXPECT_EQ(mix.out[2000], 8000);
    EXPECT_EQ(mix.out[2001], -3000);
    EXPECT_EQ(mix.out[2 * 6000], 0) << "over after its 0.1 s";
}

// A loading screen has clips converted ahead on a thread: they play as they would converted
// at their first play, and a clip whose samples changed since plays its new ones.
TEST(SdlAudioMasterBus, AClipConvertedAheadPlaysAsAtItsFirstPlay) {
    AudioClip ramp;
    ramp.name = "ramp";
    for (int i = 0; i < 6000; ++i) ramp.samples.push_back(static_cast<int16_t>(i * 3 - 9000));
    OfflineMix atFirstPlay, ahead;
    atFirstPlay.backend->Play(ramp, 1.0f, false);
    atFirstPlay.Seconds(0.4f);
    ahead.backend->Prepare(ramp);
    ahead.backend->Play(ramp, 1.0f, false);
    ahead.Seconds(0.4f);
    EXPECT_EQ(ahead.out, atFirstPlay.out);

    OfflineMix changed;
    AudioClip clip = Level(5000, 0.2f);
    changed.backend->Prepare(clip);
    clip.samples.assign(clip.samples.size(), 9000);
    changed.backend->Play(clip, 1.0f, false);
    changed.Seconds(0.2f);
    EXPECT_NEAR(changed.out[4000], 9000, 40);
}

TEST_F(SdlAudioMixer, ALoopingVoicePlaysOnUntilStopped) {
    AudioClip clip = Level(8000, 0.05f);
    int voice = backend->Play(clip, 1.0f, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(backend->IsPlaying(voice));  // six times its length
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    std::vector<int16_t> v = Output();
    const size_t sounding =
        static_cast<size_t>(std::count_if(v.begin(), v.end(), [](int16_t x) { return x > 4000; }));
    EXPECT_GT(sounding / 2, 44100u * 25 / 100);  // at least 0.25 s of it came out
}

// A game put away (minimised) costs no audio thread: a paused SDL device would go on playing
// silence buffer after buffer into the disk file. The voice keeps its place and sounds again
// once the game is back.
TEST_F(SdlAudioMixer, PutAwayTheDeviceStopsAndTheLoopCarriesOnWhenBack) {
    AudioClip clip = Level(8000, 0.05f);
    int voice = backend->Play(clip, 1.0f, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    backend->SetPaused(true);
    const auto putAway = std::filesystem::file_size(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(std::filesystem::file_size(out), putAway);  // ten buffers' time, nothing played
    EXPECT_TRUE(backend->IsPlaying(voice));

    backend->SetPaused(false);  // the device opens again (the disk driver starts a new file)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->Stop(voice);
    std::vector<int16_t> v = Output();
    EXPECT_GT(std::count_if(v.begin(), v.end(), [](int16_t x) { return x > 4000; }), 44100 / 10);
}

// Opening the device (and later waiting for it to drain on closing) is paid only by a run
// that plays something.
TEST(SdlAudioDevice, OpensWithTheFirstSoundPlayed) {
    ScratchDirectory scratch;
    const auto out = scratch / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        SdlAudioBackend quiet;
        quiet.Stop(1);
        EXPECT_FALSE(quiet.IsPlaying(1));
        AudioClip empty;
        EXPECT_EQ(quiet.Play(empty, 1, false), 0);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_FALSE(std::filesystem::exists(out));

        AudioClip clip = Level(1000, 0.05f);
        EXPECT_NE(quiet.Play(clip, 1, false), 0);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_TRUE(std::filesystem::exists(out));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // closed with the backend
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace lp

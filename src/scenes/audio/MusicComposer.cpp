/*
 * Holds the two background tunes as note data and renders them to stereo clips. LobbyLoop and
 * GameLoop fill a Song with a tempo, one chord per bar and one melody list per bar, and pass it to
 * Render. Render walks the bars and adds pad, bass, lead and drums to a StereoMix, which splits
 * each note between a left and a right synth. Echo is added after the last bar, and then the two
 * sides are joined into one clip.
 */
#include "scenes/audio/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/audio/SoundPaths.h"
#include "scenes/audio/SoundSynth.h"

namespace lp {

namespace {

using Wave = SoundSynth::Wave;
using Voice = SoundSynth::Voice;

// Positions are in beats, so the tempo scales them. At 112 bpm a beat is 0.536 s, and {1.5, 0.5,
// 81} starts 0.80 s into its bar and lasts 0.27 s. Nothing trims a note at the bar line; beat plus
// length should stay within 4.
struct Note {
    float beat;    ///< from the start of the bar
    float length;  ///< beats
    float midi;
};

// The number of chords sets the number of bars, and the melody is read with the same index, so it
// needs at least as many lists. An empty list is a bar without lead. The tempo is a divisor and
// must be above zero.
struct Song {
    float bpm;
    /// Root (MIDI) and whether the chord is minor, one per bar.
    std::vector<std::pair<float, bool>> chords;
    /// Melody, one list per bar.
    std::vector<std::vector<Note>> melody;
    // Also selects the busier drum pattern.
    bool drivingBass;  ///< eighth notes instead of half notes
};

// The voices of a song. Each names only what differs from a plain voice.
constexpr Voice kLead{.wave = Wave::Sine,
                      .gain = 0.26f,
                      .attack = 0.01f,
                      .decay = 0.35f,
                      .sustain = 0.35f,
                      .release = 0.06f,
                      .vibratoHz = 5.0f,
                      .vibratoCents = 6,
                      .harmonic2 = 0.35f,
                      .harmonic3 = 0.15f};
constexpr Voice kBass{.wave = Wave::Triangle,
                      .gain = 0.34f,
                      .attack = 0.005f,
                      .decay = 0.25f,
                      .sustain = 0.3f,
                      .release = 0.04f,
                      .cutoffHz = 700};
// Three pad notes sound through each bar, so the gain is kept very low.
constexpr Voice kPad{.wave = Wave::Saw,
                     .gain = 0.05f,
                     .attack = 0.08f,
                     .decay = 0.6f,
                     .sustain = 0.6f,
                     .release = 0.15f,
                     .cutoffHz = 1100,
                     .vibratoHz = 4.5f,
                     .vibratoCents = 5};
// Names no wave and so takes the Voice default; the thud comes from the fall from 150 to 45 Hz in
// AddDrums.
constexpr Voice kKick{.gain = 0.45f, .attack = 0.001f, .decay = 0.08f};
constexpr Voice kHat{.wave = Wave::Noise, .gain = 0.06f, .attack = 0.001f, .decay = 0.02f};
constexpr Voice kBusyHat{.wave = Wave::Noise, .gain = 0.09f, .attack = 0.001f, .decay = 0.02f};
constexpr Voice kSnare{.wave = Wave::Noise, .gain = 0.2f, .attack = 0.001f, .decay = 0.07f};

/// The two sides of the mix: every part is placed by its pan (-1 left .. 1 right) with a
/// constant-power law, so nothing gets louder as it moves.
class StereoMix {
public:
    // Equal lengths let the two sides line up when they are joined.
    explicit StereoMix(float seconds) : left_(seconds, true), right_(seconds, true) {}
    void Add(float start, float duration, float hz, const Voice& v, float pan) {
        Add(start, duration, hz, hz, v, pan);
    }
    void Add(float start, float duration, float fromHz, float toHz, Voice v, float pan) {
        // Maps pan -1, 0, 1 to angles 0, pi/4, pi/2. The factor of root two keeps a centred note
        // at its own gain on both sides. At pan 0.6 the left gets about 0.44 and the right 1.34
        // times the gain, and the squares still add up to 2.
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
        // Saved first because v.gain is overwritten for the left side and would otherwise be
        // scaled twice for the right.
        const float gain = v.gain;
        v.gain = gain * std::cos(angle) * kSqrt2;
        left_.AddNote(start, duration, fromHz, toHz, v);
        v.gain = gain * std::sin(angle) * kSqrt2;
        right_.AddNote(start, duration, fromHz, toHz, v);
    }
    /// Echoes of different lengths on the two sides widen the room.
    void Echo(float beat) {
        left_.AddEcho(beat * 0.75f, 0.18f);
        right_.AddEcho(beat * 0.5f, 0.16f);
    }
    /// Peaks at 0.8: the lobby's loop reads -16.4 LUFS on its own, the drum hits just over the
    /// master bus's knee are bent a little.
    AudioClipPtr ToClip(const char* name) const {
        return SoundSynth::ToStereoClip(left_, right_, name, 0.8f);
    }

private:
    static constexpr float kPi = 3.14159265f;
    static constexpr float kSqrt2 = 1.41421356f;
    SoundSynth left_, right_;
};

void AddDrums(StereoMix& s, float bar, float beatSec, bool busy) {
    const Voice& hat = busy ? kBusyHat : kHat;
    // Kick on beats 0 and 2, snare on 1 and 3, and a hat halfway through each beat. The busy
    // pattern adds a hat on the beat as well, making steady eighths.
    for (int b = 0; b < 4; ++b) {
        float t = bar + b * beatSec;
        if (b % 2 == 0) s.Add(t, 0.18f, 150, 45, kKick, 0);
        if (b % 2 == 1) s.Add(t, 0.15f, 1800, 1200, kSnare, -0.15f);
        s.Add(t + beatSec * 0.5f, 0.05f, 3400, 3400, hat, 0.45f);
        if (busy) s.Add(t, 0.04f, 3400, 3400, hat, 0.3f);
    }
}

AudioClipPtr Render(const Song& song, const char* name) {
    const float beat = 60.0f / song.bpm;
    const float barSec = beat * 4;
    const int bars = static_cast<int>(song.chords.size());
    // The length is a whole number of bars, so a repeat falls on the beat: 16 bars take about 34.3
    // s at 112 bpm and 30 s at 128.
    StereoMix s(barSec * bars);
    for (int i = 0; i < bars; ++i) {
        const float bar = i * barSec;
        const auto [root, minor] = song.chords[i];
        // A minor third is 3 semitones and a major one 4. The chord {57, true} gives 57, 60, 64,
        // which the pad plays an octave up as 69, 72, 76.
        const float third = root + (minor ? 3 : 4), fifth = root + 7;
        // chord: a soft pad spread across the sides
        const float pans[3] = {-0.6f, 0.1f, 0.6f};
        const float chord[3] = {root + 12, third + 12, fifth + 12};
        for (int k = 0; k < 3; ++k) s.Add(bar, barSec, SoundSynth::Midi(chord[k]), kPad, pans[k]);
        // bass in the middle
        if (song.drivingBass) {
            for (int e = 0; e < 8; ++e) {
                // The fourth and eighth notes jump to the fifth: root 57 gives 45, 45, 45, 52,
                // twice per bar. Each lasts 0.45 of a beat in a half-beat slot, which leaves a gap
                // between them.
                float n = (e % 4 == 3) ? root - 12 + 7 : root - 12;
                s.Add(bar + e * beat * 0.5f, beat * 0.45f, SoundSynth::Midi(n), kBass, 0);
            }
        } else {
            s.Add(bar, beat * 1.9f, SoundSynth::Midi(root - 12), kBass, 0);
            // Drops below the root for the second half of the bar: with root 60 the bass goes from
            // 48 to 43.
            s.Add(bar + beat * 2, beat * 1.9f, SoundSynth::Midi(fifth - 24), kBass, 0);
        }
        for (const Note& n : song.melody[i])
            s.Add(bar + n.beat * beat, n.length * beat, SoundSynth::Midi(n.midi), kLead, -0.2f);
        AddDrums(s, bar, beat, song.drivingBass);
    }
    // Delays follow the beat, so the echoes stay in time at any tempo.
    s.Echo(beat);
    return s.ToClip(name);
}

}  // namespace

AudioClipPtr MusicComposer::LobbyLoop() {
    Song song;
    song.bpm = 112;
    song.drivingBass = false;
    // A (eight bars), then B: a turn to the subdominant and a climb back home.
    song.chords = {{60, false}, {57, true},  {53, false}, {55, false}, {60, false}, {57, true},
                   {53, false}, {55, false}, {53, false}, {55, false}, {52, true},  {57, true},
                   {50, true},  {53, false}, {55, false}, {55, false}};
    // One row per bar, in chord order, with lengths adding up to 4 beats (the first is 1 + 0.5 +
    // 0.5 + 1 + 1). The last two bars stay on the chord of 55, which leads back to the opening
    // chord of 60 when the loop repeats.
    song.melody = {
        {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1, 79}, {3, 1, 76}},
        {{0, 1, 72}, {1, 0.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 69}},
        {{0, 0.5f, 69}, {0.5f, 0.5f, 72}, {1, 1, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 67}, {1, 0.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 74}},
        {{0, 0.5f, 76}, {0.5f, 0.5f, 76}, {1, 1, 79}, {2, 1, 81}, {3, 1, 84}},
        {{0, 1, 81}, {1, 1, 79}, {2, 2, 76}},
        {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 74}, {1, 1, 67}, {2, 2, 74}},
        {{0, 1, 77}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}},
        {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 0.5f, 77}, {2, 2, 79}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 67}},
        {{0, 2, 69}, {2, 0.5f, 72}, {2.5f, 0.5f, 74}, {3, 1, 76}},
        {{0, 1, 77}, {1, 1, 74}, {2, 1, 69}, {3, 1, 74}},
        {{0, 1, 72}, {1, 0.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 77}},
        {{0, 1, 79}, {1, 1, 77}, {2, 1, 76}, {3, 1, 74}},
        {{0, 1, 71}, {1, 1, 74}, {2, 2, 79}},
    };
    return Render(song, SoundPaths::kLobbyMusic);
}

AudioClipPtr MusicComposer::GameLoop() {
    Song song;
    song.bpm = 128;
    song.drivingBass = true;
    // A (eight bars), then B: up to the relative major's colour and a dominant turn back.
    song.chords = {{57, true},  {53, false}, {60, false}, {55, false}, {57, true},  {53, false},
                   {60, false}, {55, false}, {53, false}, {55, false}, {60, false}, {57, true},
                   {50, true},  {53, false}, {52, false}, {52, false}};
    // Rows match the chords bar by bar. The 80 and 68 near the end are the major third of the
    // closing chord on 52, so that chord has to stay major; it pulls back to the minor chord on 57
    // that opens the loop.
    song.melody = {
        {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 1, 76}, {3, 1, 74}},
        {{0, 1, 72}, {1, 1, 69}, {2, 0.5f, 72}, {2.5f, 1.5f, 74}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 74}},
        {{0, 2, 74}, {2, 1, 72}, {3, 1, 74}},
        {{0, 1, 81}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 76}},
        {{0, 1.5f, 72}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 1, 79}},
        {{0, 1.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 74}},
        {{0, 0.5f, 77}, {0.5f, 0.5f, 76}, {1, 1, 74}, {2, 1, 72}, {3, 1, 74}},
        {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 0.5f, 79}, {2, 2, 83}},
        {{0, 1, 84}, {1, 0.5f, 83}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 79}},
        {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 72}},
        {{0, 1, 74}, {1, 1, 77}, {2, 1, 81}, {3, 1, 77}},
        {{0, 1.5f, 72}, {1.5f, 0.5f, 74}, {2, 1, 77}, {3, 1, 81}},
        {{0, 1, 80}, {1, 1, 76}, {2, 1, 71}, {3, 1, 68}},
        {{0, 1.5f, 71}, {1.5f, 0.5f, 74}, {2, 2, 76}},
    };
    return Render(song, SoundPaths::kGameMusic);
}

}  // namespace lp

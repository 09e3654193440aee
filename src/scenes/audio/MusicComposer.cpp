#include "scenes/audio/MusicComposer.h"

#include <vector>

#include "scenes/audio/SoundPaths.h"
#include "scenes/audio/SoundSynth.h"

namespace lp {

namespace {

using Wave = SoundSynth::Wave;
using Voice = SoundSynth::Voice;

struct Note {
    float beat;    ///< from the start of the bar
    float length;  ///< beats
    float midi;
};

struct Song {
    float bpm;
    /// Root (MIDI) and whether the chord is minor, one per bar.
    std::vector<std::pair<float, bool>> chords;
    /// Melody, one list per bar.
    std::vector<std::vector<Note>> melody;
    bool drivingBass;  ///< eighth notes instead of half notes
};

Voice Lead() {
    Voice v;
    v.wave = Wave::Sine;
    v.gain = 0.26f;
    v.attack = 0.01f;
    v.decay = 0.35f;
    v.sustain = 0.35f;
    v.release = 0.06f;
    v.harmonic2 = 0.35f;
    v.harmonic3 = 0.15f;
    v.vibratoHz = 5.0f;
    v.vibratoCents = 6;
    return v;
}

Voice Bass() {
    Voice v;
    v.wave = Wave::Triangle;
    v.gain = 0.34f;
    v.attack = 0.005f;
    v.decay = 0.25f;
    v.sustain = 0.3f;
    v.release = 0.04f;
    v.cutoffHz = 700;
    return v;
}

Voice Pad() {
    Voice v;
    v.wave = Wave::Saw;
    v.gain = 0.05f;
    v.attack = 0.08f;
    v.decay = 0.6f;
    v.sustain = 0.6f;
    v.release = 0.15f;
    v.cutoffHz = 1100;
    v.vibratoHz = 4.5f;
    v.vibratoCents = 5;
    return v;
}

void AddDrums(SoundSynth& s, float bar, float beatSec, bool busy) {
    Voice kick;
    kick.gain = 0.45f;
    kick.attack = 0.001f;
    kick.decay = 0.08f;
    Voice hat;
    hat.wave = Wave::Noise;
    hat.gain = busy ? 0.09f : 0.06f;
    hat.attack = 0.001f;
    hat.decay = 0.02f;
    Voice snare = hat;
    snare.gain = 0.2f;
    snare.decay = 0.07f;
    for (int b = 0; b < 4; ++b) {
        float t = bar + b * beatSec;
        if (b % 2 == 0) s.AddNote(t, 0.18f, 150, 45, kick);
        if (b % 2 == 1) s.AddNote(t, 0.15f, 1800, 1200, snare);
        s.AddNote(t + beatSec * 0.5f, 0.05f, 3400, 3400, hat);
        if (busy) s.AddNote(t, 0.04f, 3400, 3400, hat);
    }
}

AudioClipPtr Render(const Song& song, const char* name) {
    const float beat = 60.0f / song.bpm;
    const float barSec = beat * 4;
    const int bars = static_cast<int>(song.chords.size());
    SoundSynth s(barSec * bars, true);
    for (int i = 0; i < bars; ++i) {
        const float bar = i * barSec;
        const auto [root, minor] = song.chords[i];
        const float third = root + (minor ? 3 : 4), fifth = root + 7;
        // chord: a soft pad plus off-beat stabs
        for (float n : {root + 12, third + 12, fifth + 12})
            s.AddNote(bar, barSec, SoundSynth::Midi(n), Pad());
        // bass
        if (song.drivingBass) {
            for (int e = 0; e < 8; ++e) {
                float n = (e % 4 == 3) ? root - 12 + 7 : root - 12;
                s.AddNote(bar + e * beat * 0.5f, beat * 0.45f, SoundSynth::Midi(n), Bass());
            }
        } else {
            s.AddNote(bar, beat * 1.9f, SoundSynth::Midi(root - 12), Bass());
            s.AddNote(bar + beat * 2, beat * 1.9f, SoundSynth::Midi(fifth - 24), Bass());
        }
        for (const Note& n : song.melody[i])
            s.AddNote(bar + n.beat * beat, n.length * beat, SoundSynth::Midi(n.midi), Lead());
        AddDrums(s, bar, beat, song.drivingBass);
    }
    s.AddEcho(beat * 0.75f, 0.18f);
    return s.ToClip(name, 0.7f);
}

}  // namespace

AudioClipPtr MusicComposer::LobbyLoop() {
    Song song;
    song.bpm = 112;
    song.drivingBass = false;
    song.chords = {{60, false}, {57, true}, {53, false}, {55, false},
                   {60, false}, {57, true}, {53, false}, {55, false}};
    song.melody = {
        {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1, 79}, {3, 1, 76}},
        {{0, 1, 72}, {1, 0.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 69}},
        {{0, 0.5f, 69}, {0.5f, 0.5f, 72}, {1, 1, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 67}, {1, 0.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 74}},
        {{0, 0.5f, 76}, {0.5f, 0.5f, 76}, {1, 1, 79}, {2, 1, 81}, {3, 1, 84}},
        {{0, 1, 81}, {1, 1, 79}, {2, 2, 76}},
        {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 74}, {1, 1, 67}, {2, 2, 74}},
    };
    return Render(song, SoundPaths::kLobbyMusic);
}

AudioClipPtr MusicComposer::GameLoop() {
    Song song;
    song.bpm = 128;
    song.drivingBass = true;
    song.chords = {{57, true}, {53, false}, {60, false}, {55, false},
                   {57, true}, {53, false}, {60, false}, {55, false}};
    song.melody = {
        {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 1, 76}, {3, 1, 74}},
        {{0, 1, 72}, {1, 1, 69}, {2, 0.5f, 72}, {2.5f, 1.5f, 74}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 74}},
        {{0, 2, 74}, {2, 1, 72}, {3, 1, 74}},
        {{0, 1, 81}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 76}},
        {{0, 1.5f, 72}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 1, 79}},
        {{0, 1.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 74}},
    };
    return Render(song, SoundPaths::kGameMusic);
}

}  // namespace lp

/*
 * Builds the game's sound effects in code. A typical builder makes a SoundSynth of fixed length,
 * layers enveloped tones, bells and noise into it, and turns the result into a clip named by its
 * path. Register binds those paths to the builders through RegisterLazy, which delays the work
 * twice: Resources gets a loader, the loader returns a clip without samples, and the samples are
 * computed when that clip's make function is called. The builders share no mutable state, so they
 * can run in any order. Times are in seconds and pitches in hertz, with Midi converting note
 * numbers.
 */
#include "scenes/audio/GameSounds.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "foundation/SpecialBalls.h"
#include "scenes/audio/MusicComposer.h"
#include "scenes/audio/SoundPaths.h"
#include "scenes/audio/SoundSynth.h"

namespace lp {

namespace {
/// Path of a special kind's sound, from the special-ball table.
const char* SpecialSound(BallType type) {
    // The kind must have a row in the special-ball table, because the result of Find is
    // dereferenced directly. Register and the Special builders both come through here, so a clip's
    // name and its registered path stay the same.
    return SpecialBalls::Find(type)->sound;
}

using Wave = SoundSynth::Wave;
using Voice = SoundSynth::Voice;

// Leaving sustain at 0 gives a struck sound that dies away by its decay; held sounds pass a
// sustain level. Fields not set here, such as cutoff and vibrato, keep the Voice defaults until
// the caller changes them on the returned copy.
Voice Make(Wave wave, float gain, float attack, float decay, float sustain = 0,
           float release = 0.02f) {
    Voice v;
    v.wave = wave;
    v.gain = gain;
    v.attack = attack;
    v.decay = decay;
    v.sustain = sustain;
    v.release = release;
    return v;
}

/// A soft mallet note: sine with a touch of the octave, quick fall.
Voice Mallet(float gain, float decay) {
    // Sustain stays 0, so the decay argument decides how quickly the note fades.
    Voice v = Make(Wave::Sine, gain, 0.003f, decay);
    v.harmonic2 = 0.3f;
    v.harmonic3 = 0.1f;
    return v;
}

// Equal temperament: 12 steps double the frequency, so 520 Hz becomes 1040, and negative steps go
// down.
float Semitones(float hz, float steps) {
    return hz * std::pow(2.0f, steps / 12.0f);
}

}  // namespace

// A short tone dropping from 1250 to 820 Hz, with a few milliseconds of noise at the front as the
// click.
AudioClipPtr GameSounds::Button() {
    SoundSynth s(0.09f);
    s.AddNote(0, 0.08f, 1250, 820, Mallet(0.7f, 0.025f));
    Voice click = Make(Wave::Noise, 0.25f, 0.001f, 0.006f);
    s.AddNote(0, 0.02f, 3000, 3000, click);
    return s.ToClip(SoundPaths::kButton, 0.6f);
}

AudioClipPtr GameSounds::Win() {
    SoundSynth s(1.7f);
    const float notes[] = {72, 76, 79, 84};  // C E G C
    // The bells start at 0, 0.12, 0.24 and 0.36 s and last 0.9 s each, so they ring over one
    // another. The chord below enters at 0.48 s, the next step of the same rhythm.
    for (int i = 0; i < 4; ++i) s.AddBell(i * 0.12f, 0.9f, SoundSynth::Midi(notes[i]), 0.35f);
    // a held major chord under the last note
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) {
        // Five of these sound together, hence the low gain: 5 x 0.16 is 0.8 before harmonics.
        Voice pad = Mallet(0.16f, 0.6f);
        pad.vibratoHz = 5.5f;
        pad.vibratoCents = 8;
        pad.release = 0.4f;
        s.AddNote(0.48f, 1.2f, SoundSynth::Midi(n), pad);
    }
    s.AddEcho(0.11f, 0.25f);
    return s.ToClip(SoundPaths::kWin, 0.75f);
}

AudioClipPtr GameSounds::Lose() {
    SoundSynth s(1.6f);
    const float notes[] = {67, 66, 65};
    // Each note lasts 0.32 s but the next starts after 0.3 s, and the small overlap keeps the
    // falling line connected.
    for (int i = 0; i < 3; ++i) {
        Voice v = Make(Wave::Saw, 0.35f, 0.02f, 0.5f, 0.6f, 0.08f);
        v.cutoffHz = 900;
        s.AddNote(i * 0.3f, 0.32f, SoundSynth::Midi(notes[i]), v);
    }
    // The last note takes the next 0.3 s slot, at 0.9 s, and slides from 64 down to 62 with a wide
    // vibrato. It ends at 1.6 s, the full length of the buffer, so a longer note needs a longer
    // buffer too.
    Voice last = Make(Wave::Saw, 0.38f, 0.02f, 0.8f, 0.5f, 0.3f);
    last.cutoffHz = 800;
    last.vibratoHz = 5;
    last.vibratoCents = 35;
    s.AddNote(0.9f, 0.7f, SoundSynth::Midi(64), SoundSynth::Midi(62), last);
    return s.ToClip(SoundPaths::kLose, 0.7f);
}

AudioClipPtr GameSounds::Coin() {
    SoundSynth s(0.45f);
    // Both notes share this voice. The second is five semitones higher, starts just as the first
    // ends at 0.07 s, and is doubled by a quiet bell.
    Voice v = Make(Wave::Square, 0.3f, 0.002f, 0.12f, 0.0f, 0.05f);
    v.cutoffHz = 5000;
    s.AddNote(0, 0.07f, SoundSynth::Midi(83), v);      // B5
    s.AddNote(0.07f, 0.35f, SoundSynth::Midi(88), v);  // E6
    s.AddBell(0.07f, 0.35f, SoundSynth::Midi(88), 0.15f);
    return s.ToClip(SoundPaths::kCoin, 0.6f);
}

AudioClipPtr GameSounds::Star() {
    SoundSynth s(0.7f);
    s.AddBell(0, 0.6f, SoundSynth::Midi(84), 0.4f);
    // Seven semitones above the first bell and 50 ms later, so the two are heard as a quick rise
    // that blends into one chime.
    s.AddBell(0.05f, 0.6f, SoundSynth::Midi(91), 0.25f);
    Voice shimmer = Make(Wave::Noise, 0.06f, 0.01f, 0.2f);
    s.AddNote(0, 0.4f, 3400, 3400, shimmer);
    s.AddEcho(0.08f, 0.2f);
    return s.ToClip(SoundPaths::kStar, 0.65f);
}

AudioClipPtr GameSounds::GameStart() {
    SoundSynth s(1.1f);
    const float notes[] = {67, 72, 76};
    // Notes of 0.13 s on a 0.14 s grid leave a 10 ms gap, which keeps them detached. The held note
    // then falls on the next grid point, 3 x 0.14 = 0.42 s, with a bell an octave above it.
    for (int i = 0; i < 3; ++i) {
        Voice v = Make(Wave::Square, 0.25f, 0.005f, 0.12f, 0.3f, 0.05f);
        v.cutoffHz = 2200;
        s.AddNote(i * 0.14f, 0.13f, SoundSynth::Midi(notes[i]), v);
    }
    Voice hold = Make(Wave::Square, 0.28f, 0.005f, 0.4f, 0.4f, 0.25f);
    hold.cutoffHz = 2500;
    hold.vibratoHz = 6;
    hold.vibratoCents = 10;
    s.AddNote(0.42f, 0.6f, SoundSynth::Midi(79), hold);
    s.AddBell(0.42f, 0.6f, SoundSynth::Midi(91), 0.12f);
    return s.ToClip(SoundPaths::kGameStart, 0.7f);
}

// Two falling layers start together: noise for the rush of air and a low sine for the body.
AudioClipPtr GameSounds::Shoot() {
    SoundSynth s(0.2f);
    Voice puff = Make(Wave::Noise, 0.5f, 0.003f, 0.05f);
    s.AddNote(0, 0.15f, 2400, 700, puff);
    Voice thump = Make(Wave::Sine, 0.55f, 0.002f, 0.05f);
    s.AddNote(0, 0.12f, 520, 180, thump);
    return s.ToClip(SoundPaths::kShoot, 0.6f);
}

AudioClipPtr GameSounds::Swap() {
    SoundSynth s(0.16f);
    s.AddNote(0, 0.06f, 660, 700, Mallet(0.45f, 0.03f));
    // Starts where the first blip ends and is 1.5 times as high at both ends of its glide (660 to
    // 990, 700 to 1050), so the pair rises by a fifth.
    s.AddNote(0.06f, 0.09f, 990, 1050, Mallet(0.45f, 0.04f));
    return s.ToClip(SoundPaths::kSwap, 0.55f);
}

AudioClipPtr GameSounds::Hit() {
    // two glass marbles knocking: bright short partials over a dull knock
    SoundSynth s(0.14f);
    // The partials are not whole multiples of the lowest (3720 / 2350 is about 1.58), which makes
    // them sound like struck glass and not like one pitched note.
    for (float hz : {2350.0f, 3720.0f, 5150.0f}) {
        Voice v = Make(Wave::Sine, 0.3f, 0.0005f, 0.018f);
        s.AddNote(0, 0.1f, hz, hz * 0.98f, v);
    }
    s.AddNote(0, 0.06f, 380, 220, Make(Wave::Sine, 0.5f, 0.001f, 0.02f));
    s.AddNote(0, 0.015f, 4000, 4000, Make(Wave::Noise, 0.3f, 0.0005f, 0.004f));
    return s.ToClip(SoundPaths::kHit, 0.65f);
}

AudioClipPtr GameSounds::Pop(int step) {
    SoundSynth s(0.22f);
    // Both tones are scaled from this base, so the whole pop moves with the step while the noise
    // tick stays put. Step 0 glides from 520 to 1092 Hz; step 7 starts near 779 Hz and ends near
    // 1636.
    float base = Semitones(520, static_cast<float>(step));
    s.AddNote(0, 0.12f, base, base * 2.1f, Mallet(0.6f, 0.045f));
    s.AddNote(0.035f, 0.16f, base * 1.5f, base * 2.6f, Mallet(0.3f, 0.05f));
    s.AddNote(0, 0.03f, 2500, 1500, Make(Wave::Noise, 0.25f, 0.001f, 0.01f));
    // Must give the same path that Register uses: the plain pop has its own constant, the raised
    // ones are numbered from 1.
    std::string name = step == 0 ? SoundPaths::kPop : SoundPaths::Pop(step);
    return s.ToClip(name, 0.6f);
}

AudioClipPtr GameSounds::Combo() {
    SoundSynth s(0.6f);
    s.AddBell(0, 0.45f, SoundSynth::Midi(81), 0.35f);
    s.AddBell(0.09f, 0.5f, SoundSynth::Midi(88), 0.35f);
    s.AddEcho(0.07f, 0.2f);
    return s.ToClip(SoundPaths::kCombo, 0.65f);
}

AudioClipPtr GameSounds::Chain() {
    SoundSynth s(0.75f);
    const float notes[] = {76, 81, 85, 88};
    // The four notes spell a rising major chord, 76 to 88, and overlap because each rings for 0.45
    // s but the next follows after 0.07 s.
    for (int i = 0; i < 4; ++i) s.AddBell(i * 0.07f, 0.45f, SoundSynth::Midi(notes[i]), 0.3f);
    s.AddEcho(0.07f, 0.2f);
    return s.ToClip(SoundPaths::kChain, 0.65f);
}

AudioClipPtr GameSounds::Meteor() {
    SoundSynth s(1.4f);
    // The slow 0.3 s attack makes the rush swell as it approaches. It stops at 0.55 s, exactly
    // when both boom layers start, so the three 0.55 values have to change together; the crackles
    // follow from 0.62 s.
    Voice whoosh = Make(Wave::Noise, 0.5f, 0.3f, 1.0f, 0.8f, 0.05f);
    s.AddNote(0, 0.55f, 3000, 400, whoosh);
    Voice boom = Make(Wave::Noise, 0.9f, 0.002f, 0.3f);
    boom.cutoffHz = 900;
    s.AddNote(0.55f, 0.85f, 300, 80, boom);
    s.AddNote(0.55f, 0.6f, 110, 40, Make(Wave::Sine, 0.9f, 0.002f, 0.2f));
    Voice crackle = Make(Wave::Noise, 0.25f, 0.002f, 0.08f);
    for (int i = 0; i < 4; ++i) s.AddNote(0.62f + i * 0.09f, 0.12f, 2200, 1500, crackle);
    return s.ToClip(SoundPaths::kMeteor, 0.8f);
}

AudioClipPtr GameSounds::SkillBack() {
    // a tape rewinding: a tone falling in pitch under a rising hiss
    SoundSynth s(0.9f);
    // The fast 18 Hz vibrato gives the flutter of a tape. The decay outlasts the 0.8 s note, so
    // the level is still falling when it ends.
    Voice tone = Make(Wave::Triangle, 0.35f, 0.02f, 1.0f, 0.7f, 0.15f);
    tone.vibratoHz = 18;
    tone.vibratoCents = 60;
    s.AddNote(0, 0.8f, 1400, 300, tone);
    s.AddNote(0, 0.8f, 800, 2600, Make(Wave::Noise, 0.25f, 0.3f, 1.0f, 0.8f, 0.2f));
    return s.ToClip(SoundPaths::kSkillBack, 0.65f);
}

AudioClipPtr GameSounds::Hourglass() {
    SoundSynth s(1.2f);
    const float notes[] = {84, 88, 91, 96};
    // The same arpeggio as in Win, an octave higher and twice as fast.
    for (int i = 0; i < 4; ++i) s.AddBell(i * 0.06f, 0.7f, SoundSynth::Midi(notes[i]), 0.22f);
    Voice sand = Make(Wave::Noise, 0.12f, 0.1f, 0.6f, 0.3f, 0.3f);
    s.AddNote(0.1f, 1.0f, 3200, 2600, sand);
    s.AddEcho(0.12f, 0.3f);
    return s.ToClip(SoundPaths::kHourglass, 0.65f);
}

AudioClipPtr GameSounds::Warning() {
    SoundSynth s(0.55f);
    // Two beeps of 0.18 s, 0.25 s apart, leave 0.07 s of silence between them. Each sounds 880 and
    // 660 Hz at once.
    for (int i = 0; i < 2; ++i) {
        Voice beep = Make(Wave::Square, 0.3f, 0.005f, 0.3f, 0.6f, 0.03f);
        beep.cutoffHz = 2500;
        s.AddNote(i * 0.25f, 0.18f, 880, 880, beep);
        s.AddNote(i * 0.25f, 0.18f, 660, 660, beep);
    }
    return s.ToClip(SoundPaths::kWarning, 0.55f);
}

AudioClipPtr GameSounds::Ribbon() {
    SoundSynth s(2.1f);
    Voice swish = Make(Wave::Noise, 0.3f, 0.4f, 2.0f, 0.8f, 0.5f);
    s.AddNote(0, 2.0f, 900, 3200, swish);
    // a glittering run up the scale
    const float scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    // The count must match the size of the scale array. At 0.17 s a step the last bell starts at
    // 1.8 s, so the run spans nearly the whole swish.
    for (int i = 0; i < 11; ++i)
        s.AddBell(0.1f + i * 0.17f, 0.4f, SoundSynth::Midi(scale[i]), 0.12f);
    s.AddEcho(0.09f, 0.3f);
    return s.ToClip(SoundPaths::kRibbon, 0.6f);
}

AudioClipPtr GameSounds::Score100() {
    SoundSynth s(0.25f);
    s.AddBell(0, 0.22f, SoundSynth::Midi(96), 0.3f);
    // The lowest level passed to ToClip among these effects.
    return s.ToClip(SoundPaths::kScore100, 0.4f);
}

AudioClipPtr GameSounds::SpecialColours() {
    SoundSynth s(0.9f);
    const float notes[] = {72, 76, 79, 83, 86, 88, 91};
    // Bells of 0.5 s start only 0.055 s apart, so the run piles up into one wide chord.
    for (int i = 0; i < 7; ++i) s.AddBell(i * 0.055f, 0.5f, SoundSynth::Midi(notes[i]), 0.2f);
    s.AddEcho(0.1f, 0.3f);
    return s.ToClip(SpecialSound(BallType::colours), 0.65f);
}

AudioClipPtr GameSounds::SpecialBomb() {
    SoundSynth s(1.0f);
    Voice blast = Make(Wave::Noise, 1.0f, 0.002f, 0.25f);
    blast.cutoffHz = 1500;
    // Noise and a deep sine fall together from the first instant; the level below is the highest
    // among these effects.
    s.AddNote(0, 0.9f, 600, 60, blast);
    s.AddNote(0, 0.7f, 90, 35, Make(Wave::Sine, 1.0f, 0.002f, 0.25f));
    return s.ToClip(SpecialSound(BallType::bomb), 0.85f);
}

AudioClipPtr GameSounds::SpecialEliminate() {
    // a laser zap and a bright sweep
    SoundSynth s(0.7f);
    Voice zap = Make(Wave::Square, 0.35f, 0.002f, 0.2f, 0.1f, 0.05f);
    zap.cutoffHz = 4000;
    s.AddNote(0, 0.35f, 2400, 200, zap);
    // Enters at 0.15 s while the zap is still falling, so the two sweeps cross in opposite
    // directions.
    s.AddNote(0.15f, 0.5f, 800, 2500, Make(Wave::Noise, 0.3f, 0.05f, 0.3f));
    s.AddEcho(0.08f, 0.3f);
    return s.ToClip(SpecialSound(BallType::eliminate), 0.7f);
}

AudioClipPtr GameSounds::SpecialRetard() {
    // slowing down: a wobbling tone sinking and stretching
    SoundSynth s(1.0f);
    Voice v = Make(Wave::Triangle, 0.5f, 0.01f, 1.0f, 0.6f, 0.3f);
    v.vibratoHz = 4;
    v.vibratoCents = 50;
    s.AddNote(0, 0.95f, 700, 180, v);
    return s.ToClip(SpecialSound(BallType::retard), 0.65f);
}

AudioClipPtr GameSounds::SpecialSuspend() {
    // frozen: crystal chimes and a clock's tick
    SoundSynth s(0.9f);
    for (float n : {91.0f, 95.0f, 98.0f}) s.AddBell(0, 0.8f, SoundSynth::Midi(n), 0.2f);
    for (int i = 0; i < 3; ++i)
        s.AddNote(0.1f + i * 0.22f, 0.03f, 3000, 3000, Make(Wave::Noise, 0.35f, 0.001f, 0.006f));
    return s.ToClip(SpecialSound(BallType::suspend), 0.6f);
}

AudioClipPtr GameSounds::SpecialRetreat() {
    SoundSynth s(0.8f);
    // The long attack makes the level climb along with the pitch, like a sound played backwards.
    // The mallet note comes in at 0.55 s, when this one stops.
    Voice v = Make(Wave::Saw, 0.3f, 0.3f, 1.0f, 0.8f, 0.05f);
    v.cutoffHz = 1800;
    s.AddNote(0, 0.55f, 300, 900, v);  // reversed swell
    s.AddNote(0.55f, 0.2f, 900, 500, Mallet(0.4f, 0.06f));
    s.AddNote(0, 0.6f, 500, 2500, Make(Wave::Noise, 0.2f, 0.4f, 1.0f, 0.8f, 0.05f));
    return s.ToClip(SpecialSound(BallType::retreat), 0.65f);
}

AudioClipPtr GameSounds::SpecialBubble() {
    SoundSynth s(0.6f);
    const float starts[] = {0.0f, 0.07f, 0.12f, 0.2f, 0.26f, 0.35f};
    const float pitch[] = {500, 780, 620, 950, 700, 1100};
    // Starts and pitches are parallel arrays of six. The uneven starts keep the bubbles from
    // forming a rhythm, and each one rises to 2.2 times its pitch, for example 500 to 1100 Hz.
    for (int i = 0; i < 6; ++i)
        s.AddNote(starts[i], 0.08f, pitch[i], pitch[i] * 2.2f, Mallet(0.4f, 0.03f));
    return s.ToClip(SpecialSound(BallType::bubble), 0.6f);
}

namespace {
/// Registers a sound that is synthesized when it is first played (never, headless).
void RegisterLazy(const std::string& path, std::function<AudioClipPtr()> synthesize,
                  int channels = 1) {
    // Everything is captured by value because the loader runs after this function has returned.
    // The channel count is declared here, before any samples exist, so it has to match what the
    // synthesizer produces.
    Resources::RegisterAudio(path, [path, synthesize, channels] {
        auto clip = std::make_shared<AudioClip>();
        clip->name = path;
        clip->sampleRate = SoundSynth::kSampleRate;
        clip->channels = channels;
        // Only the samples of the built clip are used; its name and format are dropped in favour
        // of those set above. They are moved out, so the synthesizer must return a fresh clip each
        // time. A null clip gives an empty sample list.
        clip->make = [synthesize] {
            AudioClipPtr made = synthesize();
            return made ? std::move(made->samples) : std::vector<int16_t>{};
        };
        return clip;
    });
}
}  // namespace

void GameSounds::Register() {
    RegisterLazy(SoundPaths::kButton, Button);
    RegisterLazy(SoundPaths::kWin, Win);
    RegisterLazy(SoundPaths::kLose, Lose);
    RegisterLazy(SoundPaths::kCoin, Coin);
    RegisterLazy(SoundPaths::kStar, Star);
    RegisterLazy(SoundPaths::kGameStart, GameStart);
    RegisterLazy(SoundPaths::kShoot, Shoot);
    RegisterLazy(SoundPaths::kSwap, Swap);
    RegisterLazy(SoundPaths::kHit, Hit);
    RegisterLazy(SoundPaths::kPop, [] { return Pop(0); });
    // Step 0 is registered above, so this starts at 1 and includes kPopSteps. Each lambda needs
    // its own copy of i, which is gone by the time it runs.
    for (int i = 1; i <= SoundPaths::kPopSteps; ++i)
        RegisterLazy(SoundPaths::Pop(i), [i] { return Pop(i); });
    RegisterLazy(SoundPaths::kCombo, Combo);
    RegisterLazy(SoundPaths::kChain, Chain);
    RegisterLazy(SoundPaths::kMeteor, Meteor);
    RegisterLazy(SoundPaths::kSkillBack, SkillBack);
    RegisterLazy(SoundPaths::kHourglass, Hourglass);
    RegisterLazy(SoundPaths::kWarning, Warning);
    RegisterLazy(SoundPaths::kRibbon, Ribbon);
    RegisterLazy(SoundPaths::kScore100, Score100);
    // SpecialSound is evaluated here, at registration, so the special-ball table must already be
    // usable.
    RegisterLazy(SpecialSound(BallType::colours), SpecialColours);
    RegisterLazy(SpecialSound(BallType::bomb), SpecialBomb);
    RegisterLazy(SpecialSound(BallType::eliminate), SpecialEliminate);
    RegisterLazy(SpecialSound(BallType::retard), SpecialRetard);
    RegisterLazy(SpecialSound(BallType::suspend), SpecialSuspend);
    RegisterLazy(SpecialSound(BallType::retreat), SpecialRetreat);
    RegisterLazy(SpecialSound(BallType::bubble), SpecialBubble);
    // Render mixes the music in stereo, so the 2 is required: with the default of 1 the two sides
    // would be taken for a single channel.
    RegisterLazy(SoundPaths::kLobbyMusic, MusicComposer::LobbyLoop, 2);
    RegisterLazy(SoundPaths::kGameMusic, MusicComposer::GameLoop, 2);
}

}  // namespace lp

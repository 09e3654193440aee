#pragma once
// The two background music loops, written as note patterns and rendered by SoundSynth into
// buffers whose ends wrap to their starts, so the sources can loop them without a seam.
#include "core/AudioBackend.h"

namespace lp {

class MusicComposer {
public:
    /// A light, bouncy loop in C major for the lobby (16 bars, stereo).
    static AudioClipPtr LobbyLoop();
    /// A brisker loop in A minor for play (16 bars, stereo).
    static AudioClipPtr GameLoop();
};

}  // namespace lp

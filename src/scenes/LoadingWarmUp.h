#pragma once
// What the boot scene's loading bar makes while it fills: the pictures the lobby's first frame
// paints and the sounds and effects the lobby and a level's opening play first; and what the
// boot scene's own first frame paints, made while the window opens. Each comes from the
// resource store's own cache, so their first use later finds them made.
#include <functional>
#include <vector>

namespace lp {

class LoadingWarmUp {
public:
    /// One small job each (a picture painted or a sound synthesized), in the order to run.
    static std::vector<std::function<void()>> Tasks();
    /// A level started without the loading bar (from the command line): the sounds of its
    /// opening and first shots synthesized on a worker thread, handed over at their first
    /// play; the ribbon's trail and sparks painted now. Only when something draws.
    static void LevelOpening();
    /// The pictures of the boot scene's first frame (both screen classes' backgrounds, the
    /// splash and the agreement dialog), painted now. A window's start runs it on a worker
    /// while the window opens: nothing else may use the resource store meanwhile.
    static void BootFirstFrame();
};

}  // namespace lp

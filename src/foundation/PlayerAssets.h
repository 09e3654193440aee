#pragma once
// The two currencies, read and written straight through to the store. No bounds and no change
// notification: every screen that shows a currency refreshes its own text after a change.

namespace lp {

class PlayerAssets {
public:
    static int UserGlodCount();
    static void SetUserGlodCount(int value);
    static int UserDiamondCount();
    static void SetUserDiamondCount(int value);
};

}  // namespace lp

#pragma once
// The two currencies, read and written straight through to the store. No change notification:
// every screen that shows a currency refreshes its own text after a change.
//
// Both stay within 0..kMaxCurrency, on read and on write: a stored value beyond it (a damaged
// or edited save) reads as the cap, so `UserGlodCount() + reward` can never overflow an int and
// a sum beyond the cap is saved as the cap.

namespace lp {

class PlayerAssets {
public:
    static constexpr int kMaxCurrency = 999999999;

    static int UserGlodCount();
    static void SetUserGlodCount(int value);
    static int UserDiamondCount();
    static void SetUserDiamondCount(int value);
};

}  // namespace lp

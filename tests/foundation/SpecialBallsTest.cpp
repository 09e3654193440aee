// The special-ball table: the chain's timed draw picks only kinds that act on the chain, each as
// often as its weight says, and every kind is found by its type. A wrong row here would put a
// cannon kind onto the chain, or skew the draw the fixed-seed games depend on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/SpecialBalls.h"

namespace lp::test {
namespace {

TEST(SpecialBalls, EveryKindIsFoundByItsTypeAndHasItsOwnIconAndSound) {
    std::set<std::string> icons, sounds;
    int index = 0;
    for (const SpecialBall& kind : SpecialBalls::All()) {
        EXPECT_EQ(SpecialBalls::Find(kind.type), &kind) << kind.name;
        EXPECT_EQ(SpecialBalls::IndexOf(kind.type), index++) << kind.name;
        EXPECT_STREQ(SpecialBalls::Name(kind.type), kind.name);
        EXPECT_TRUE(icons.insert(kind.icon).second) << kind.name;
        EXPECT_TRUE(sounds.insert(kind.sound).second) << kind.name;
    }
    EXPECT_EQ(SpecialBalls::Find(BallType::normal), nullptr);
    EXPECT_EQ(SpecialBalls::IndexOf(BallType::normal), -1);
    EXPECT_STREQ(SpecialBalls::Name(BallType::normal), "normal");
}

TEST(SpecialBalls, TheTimedDrawPicksChainKindsByWeightInTypeOrder) {
    std::map<BallType, int> drawn;
    BallType previous = BallType::normal;
    for (int roll = 0; roll < SpecialBalls::TotalDrawWeight(); ++roll) {
        const BallType type = SpecialBalls::Draw(roll);
        EXPECT_GE(static_cast<int>(type), static_cast<int>(previous)) << roll;
        previous = type;
        ++drawn[type];
    }
    for (const SpecialBall& kind : SpecialBalls::All()) {
        EXPECT_EQ(drawn[kind.type], kind.drawWeight) << kind.name;
        if (kind.drawWeight > 0) {
            EXPECT_NE(kind.effect, SpecialEffect::Shot) << kind.name;
        }
    }
    // Before the table the draw was a uniform roll over eliminate..bubble; the fixed-seed games
    // were pinned on it.
    EXPECT_EQ(SpecialBalls::TotalDrawWeight(), 5);
    EXPECT_EQ(SpecialBalls::Draw(0), BallType::eliminate);
    EXPECT_EQ(SpecialBalls::Draw(4), BallType::bubble);
    EXPECT_EQ(SpecialBalls::Draw(5), BallType::normal);  // out of range: no kind
}

}  // namespace
}  // namespace lp::test

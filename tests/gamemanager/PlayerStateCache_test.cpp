// The kept states of players: found only for the very document they came
// from, so a document changed elsewhere (another process, a restore) is read
// afresh; and no more players kept than the bound.
#include "PlayerStateCache.h"

#include <gtest/gtest.h>

namespace testing_server {
namespace {

gamemanager::PlayerState WithCoins(std::int32_t coins) {
    gamemanager::PlayerState state;
    state.profile.TamriCoin = coins;
    return state;
}

TEST(PlayerStateCache, AStateIsFoundOnlyForItsExactDocument) {
    gamemanager::PlayerStateCache cache(8);
    cache.Keep("a@example.com", R"({"coins":5})", WithCoins(5));
    ASSERT_TRUE(cache.Find("a@example.com", R"({"coins":5})"));
    EXPECT_EQ(cache.Find("a@example.com", R"({"coins":5})")->profile.TamriCoin, 5);
    EXPECT_FALSE(cache.Find("a@example.com", R"({"coins":6})"));
    EXPECT_FALSE(cache.Find("b@example.com", R"({"coins":5})"));
    // A newer state replaces the older one.
    cache.Keep("a@example.com", R"({"coins":6})", WithCoins(6));
    EXPECT_FALSE(cache.Find("a@example.com", R"({"coins":5})"));
    EXPECT_EQ(cache.Find("a@example.com", R"({"coins":6})")->profile.TamriCoin, 6);
}

TEST(PlayerStateCache, KeepsNoMorePlayersThanItsBound) {
    gamemanager::PlayerStateCache cache(4);
    for (int i = 0; i < 10; ++i) cache.Keep("p" + std::to_string(i), std::to_string(i), WithCoins(i));
    int kept = 0;
    for (int i = 0; i < 10; ++i) kept += cache.Find("p" + std::to_string(i), std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(kept, 4);
    EXPECT_TRUE(cache.Find("p9", "9")) << "the last one kept is there";
}

}  // namespace
}  // namespace testing_server

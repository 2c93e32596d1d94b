// Whole shifts, headless: the test stands in for the waiter and serves every
// waiting customer (Customer.EatFood).
#include "RunFixture.h"
#include "run/Blueprint.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/GroupBar.h"
#include "run/Poolers.h"
#include "run/ScoreText.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Tamri::Customer;
using Tamri::Group;
using Tamri::GroupQueue;

struct Shift : runtest::RunFixture {
    size_t PooledObjects() const {
        const auto& groups = *restaurant->GroupPooler;
        size_t count = restaurant->GroupBarPooler->Count() + restaurant->BallonPooler->Count() +
                       restaurant->CustomerEmoticonPooler->Count() + restaurant->ScoreTextPooler->Count() +
                       restaurant->BlueprintPooler->Count();
        for (const auto& [type, name] : Tamri::EnumValues<GroupType>()) count += groups.PoolOf(type)->Count();
        return count;
    }

    void ExpectRoomCleared() const {
        EXPECT_TRUE(UsedGroups().empty());
        EXPECT_TRUE(restaurant->GroupBarPooler->GetAllUsedObjects().empty());
        EXPECT_TRUE(restaurant->BallonPooler->GetAllUsedObjects().empty());
        EXPECT_TRUE(restaurant->CustomerEmoticonPooler->GetAllUsedObjects().empty());
        for (const Tamri::Table* table : restaurant->Tables) EXPECT_TRUE(table->IsEmpty());
    }

    // A stand-in player who serves one waiting customer every `every` seconds
    // (a round trip takes seconds of skating and a second per take and per
    // serve): at random, or the one with the least patience left first.
    // Plays one run to its end and answers the level it reached.
    int PlayServingEvery(double every, bool leastPatienceFirst, unsigned seed) {
        std::mt19937 rng(seed);
        screen->SetScore(0);
        restaurant->PlayGame();
        double next = 0;
        const double end = game.Clock() + 3600;
        while (restaurant->PlayerHealth > 0 && game.Clock() < end) {
            if (game.Clock() >= next) {
                if (Customer* pick = PickWaiting(rng, leastPatienceFirst)) {
                    pick->EatFood();
                    next = game.Clock() + every;
                }
            }
            game.StepFrames(1);
        }
        return restaurant->StageLevel;
    }

    Customer* PickWaiting(std::mt19937& rng, bool leastPatienceFirst) const {
        std::vector<Customer*> waiting;
        for (Group* group : UsedGroups()) {
            for (Customer* customer : group->Customers) {
                if (customer->IsWaiting) waiting.push_back(customer);
            }
        }
        if (waiting.empty()) return nullptr;
        auto patience = [](const Customer* c) { return c->Group->Timer() / c->Group->WaitTime(); };
        if (leastPatienceFirst) {
            return *std::min_element(waiting.begin(), waiting.end(),
                                     [&](auto* a, auto* b) { return patience(a) < patience(b); });
        }
        return waiting[std::uniform_int_distribution<size_t>(0, waiting.size() - 1)(rng)];
    }

    void ExpectGroupsAtTablesOfTheirSize() const {
        for (const Group* group : UsedGroups()) {
            ASSERT_NE(group->GetTable(), nullptr);
            EXPECT_TRUE(GroupQueue{group->Type}.IsTableSuitable(group->GetTable()->Type));
        }
    }
};

TEST_F(Shift, EscalatesLevelByLevelWhileEveryOrderIsServed) {
    restaurant->PlayGame();
    int level = 1;
    size_t queueBefore = restaurant->Queue.size();
    for (int step = 0; step < 6 * 60 * 2; ++step) {
        ServeAllWaiting();
        game.StepSeconds(0.5);
        ExpectGroupsAtTablesOfTheirSize();
        if (restaurant->StageLevel != level) {
            // A new level begins only once every group of the last one has been seated.
            EXPECT_EQ(restaurant->StageLevel, level + 1);
            EXPECT_EQ(queueBefore, 0u);
            level = restaurant->StageLevel;
        }
        queueBefore = restaurant->Queue.size();
    }
    EXPECT_GE(level, 5);
    EXPECT_EQ(restaurant->PlayerHealth, 3);
    EXPECT_GT(screen->GetScore(), 0);
    EXPECT_EQ(screen->RestaurantLevelText, "LEVEL " + std::to_string(level));
}

TEST_F(Shift, AngryGroupsCostLivesUntilTheRunEndsWithATenthOfTheScoreInCoins) {
    restaurant->PlayGame();
    for (int step = 0; step < 60; ++step) {  // a minute of good service
        ServeAllWaiting();
        game.StepSeconds(0.5);
    }
    const int score = screen->GetScore();
    ASSERT_GT(score, 0);
    int lives = restaurant->PlayerHealth;
    ASSERT_TRUE(game.StepUntil([&] { return restaurant->PlayerHealth < lives; }, 120));
    EXPECT_EQ(screen->LivesShown(), lives - 1);
    ASSERT_TRUE(game.StepUntil([&] { return !screen->GameOvers().empty(); }, 300));
    const auto& result = screen->GameOvers()[0];
    EXPECT_EQ(restaurant->PlayerHealth, 0);
    EXPECT_EQ(result.Score, screen->GetScore());
    EXPECT_EQ(result.Coin, static_cast<int>(std::floor(0.1f * static_cast<float>(result.Score))));
    ExpectRoomCleared();
    EXPECT_FALSE(restaurant->IsGroupSpawning());
}

TEST_F(Shift, TheTablesAreGentleAtFirstAndHardAroundLevelTen) {
    // A new player manages a dish every eight seconds or so and picks at
    // random; a good one manages one every four and a half, the most urgent
    // first. Obstacles and the stands' cooking come on top of this in play.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const int newPlayer = PlayServingEvery(8.0, false, seed);
        EXPECT_GE(newPlayer, 3);
        EXPECT_LE(newPlayer, 5);
        const int goodPlayer = PlayServingEvery(4.5, true, seed);
        EXPECT_GE(goodPlayer, 8);
        EXPECT_LE(goodPlayer, 11);
    }
}

TEST_F(Shift, AnHourOfShiftsMakesNoNewPooledObjectsAfterItsFirstMinutes) {
    std::mt19937 rng(20240601);
    std::bernoulli_distribution serveNow(0.02);  // a waiting customer waits 2.5 s on average
    const size_t built = PooledObjects();
    size_t afterFiveMinutes = 0;
    int highestLevel = 0;
    restaurant->PlayGame();
    const int frames = static_cast<int>(3600 / game.FrameTime());
    for (int frame = 0; frame < frames; ++frame) {
        const double minute = frame * game.FrameTime() / 60;
        // Eight minutes of service and two of neglect in every ten, so runs end and start again.
        if (std::fmod(minute, 10.0) < 8.0) {
            for (Group* group : UsedGroups()) {
                for (Customer* customer : group->Customers) {
                    if (customer->IsWaiting && serveNow(rng)) customer->EatFood();
                }
            }
        }
        game.StepFrames(1);
        highestLevel = std::max(highestLevel, restaurant->StageLevel);
        if (restaurant->PlayerHealth <= 0) {
            ExpectRoomCleared();
            screen->SetScore(0);
            restaurant->PlayGame();
        }
        if (frame == static_cast<int>(5 * 60 / game.FrameTime())) afterFiveMinutes = PooledObjects();
    }
    RecordProperty("runs", static_cast<int>(screen->GameOvers().size()));
    RecordProperty("highest_level", highestLevel);
    EXPECT_GE(screen->GameOvers().size(), 4u);
    EXPECT_GE(highestLevel, 6);
    EXPECT_EQ(afterFiveMinutes, built);
    EXPECT_EQ(PooledObjects(), afterFiveMinutes);
    // Nothing was lost on the way: once the room is left, every copy is back in its pool.
    restaurant->ExitRestaurant();
    game.StepSeconds(3);
    ExpectRoomCleared();
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
}

}  // namespace

/*
 * Seats teen groups at the small tables, serves them and checks what their leaving adds to the
 * screen's score, combo and power bar. The fixture fixes the score tables and stops other guests
 * from coming, so each sum can be worked out by hand. A group's own score is settled when it is
 * served, and the combo factor comes in as it leaves. The number shown over the table is borrowed
 * from a pool and handed back once its time is up.
 */
#include "app/hud/HudFixture.h"
#include "run/PlayerCombo.h"
#include "run/ScoreText.h"

namespace {

using Tamri::Group;

struct ScoreRule : hudtest::HudFixture {
    ScoreRule() {
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        // Groups already queued by PlayGame would otherwise take tables and add points of their
        // own.
        restaurant->Queue.clear();
        auto& base = data->RestaurantBaseData;
        for (auto& entry : base.BaseScores) {
            if (entry.Type == GroupType::TeenBoy) entry.Score = 40;
        }
        base.ScoreMultipliers = {1.5f, 1.5f, 1.0f, 0.5f};
        // 1.05 has no exact single-precision value: 60 x 1.05f is 62.99999 and scores 62.
        base.ComboScoreMultipliers = {1.0f, 1.05f, 1.5f, 1.8f, 2.0f, 2.2f, 2.5f, 3.0f};
        data->StageMeta->blueprintspawnchance = {0, 0, 0, 0};
    }

    // Seats a teen at each of the first `count` small tables and serves them all at once.
    std::vector<Group*> ServeTeens(int count) {
        std::vector<Group*> groups;
        for (Tamri::Table* table : restaurant->Tables) {
            // Tested before the next table is looked at, so a count of 0 seats nobody. With too
            // few small tables the check on ServeAllWaiting fails.
            if (static_cast<int>(groups.size()) == count) break;
            if (table->Type == Tamri::Enum::Table::Small) groups.push_back(table->SetGroup(GroupType::TeenBoy));
        }
        game.StepSeconds(1.1);
        EXPECT_EQ(ServeAllWaiting(), count);
        return groups;
    }

    std::vector<std::string> ScoreTexts() const {
        std::vector<std::string> texts;
        for (const auto* text : restaurant->ScoreTextPooler->GetAllUsedObjects()) texts.push_back(text->Text());
        // Sorted as text, not by value: "120" would come before "60".
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

TEST_F(ScoreRule, GroupsLeavingTogetherChainTheComboAndTakeItsFactorInSinglePrecision) {
    const auto groups = ServeTeens(3);
    for (const Group* group : groups) EXPECT_EQ(group->Score(), 60);  // 1.5 x 40
    ASSERT_TRUE(game.StepUntil([&] { return screen->GetScore() > 0; }, 20));
    // The wait ends as soon as any points show; one more frame lets groups leaving with the first
    // be counted too.
    game.StepFrames(1);
    EXPECT_EQ(screen->PlayerCombo->Combo(), 3);
    EXPECT_EQ(screen->GetScore(), 60 + 62 + 90);
    EXPECT_EQ(ScoreTexts(), (std::vector<std::string>{"60", "62", "90"}));
    // The bar takes each group's points apart: 4 + 4 (4.96) + 7 (7.2).
    EXPECT_EQ(screen->PowerUpBar->Power(), 15);
}

TEST_F(ScoreRule, AGroupLeavingAfterTheWindowScoresWithTheFirstFactor) {
    ServeTeens(1);
    ASSERT_TRUE(game.StepUntil([&] { return screen->GetScore() == 60; }, 20));
    // Seven seconds outlast the combo window, so the second group counts as a first one: 60 + 60 =
    // 120, where a chained one would give 60 + 62 = 122.
    game.StepSeconds(7);
    ServeTeens(1);
    ASSERT_TRUE(game.StepUntil([&] { return screen->GetScore() > 60; }, 20));
    EXPECT_EQ(screen->PlayerCombo->Combo(), 1);
    EXPECT_EQ(screen->GetScore(), 120);
}

TEST_F(ScoreRule, TheNumberRisesOverTheTableAndGoesBackToItsPool) {
    const auto groups = ServeTeens(1);
    const glm::vec3 table = groups[0]->GetTable()->GetTransform().Position();
    ASSERT_TRUE(game.StepUntil([&] { return !restaurant->ScoreTextPooler->GetAllUsedObjects().empty(); }, 20));
    const Tamri::ScoreText& text = *restaurant->ScoreTextPooler->GetAllUsedObjects()[0];
    EXPECT_EQ(text.WorldPosition(), table);
    EXPECT_LT(text.Progress(), 0.1f);
    game.StepSeconds(text.Duration / 2);
    EXPECT_NEAR(text.Progress(), 0.5f, 0.05f);
    game.StepSeconds(text.Duration / 2 + 0.05);
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
}

}  // namespace

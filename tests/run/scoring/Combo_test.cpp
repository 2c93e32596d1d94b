/*
 * Tests the combo chain, in which each served group calls CheckCombo and gets the chain's current
 * length. A group within about six seconds of the previous one lengthens the chain up to 8, and a
 * later one starts again at 1. The same timer drives the badge, which pops in, flickers and
 * vanishes as the window runs out. Achievements and the sound depend on the length reached, so the
 * tests mix calls with stepped time.
 */
#include "app/hud/HudFixture.h"
#include "platform/anim/Animator.h"
#include "run/PlayerCombo.h"

namespace {

using Tamri::PlayerCombo;
using CallKind = platform::DesktopPlayGames::CallKind;

// The achievements are set to chain lengths 3 and 5, apart from each other, so a chain can reach
// one without the other.
struct Combo : hudtest::HudFixture {
    Combo() {
        testsupport::ActivateAchievement(AchievementName::Combo, 3, 10);
        testsupport::ActivateAchievement(AchievementName::SpecialCombo, 5, 10);
    }

    PlayerCombo& combo() const { return *screen->PlayerCombo; }

    // The combo whose badge is shown, or 0 when none is.
    int BadgeShown() const {
        // Images are ordered by combo, the first belonging to MINIMUM_COMBO, so an index plus that
        // constant gives the combo shown. Finding a second active image fails the test.
        int shown = 0;
        for (size_t i = 0; i < combo().ComboImages.size(); ++i) {
            if (!combo().ComboImages[i]->ActiveSelf()) continue;
            EXPECT_EQ(shown, 0) << "two badges are shown";
            shown = static_cast<int>(i) + PlayerCombo::MINIMUM_COMBO;
        }
        return shown;
    }

    int X8Reports() const { return playGames.CountCalls(CallKind::Progress, "ACHIEVEMENT_X8_COMBO", 100); }
};

TEST_F(Combo, GroupsWithinTheWindowChainAndOneAfterItStartsAgainAtOne) {
    EXPECT_EQ(combo().CheckCombo(), 1);
    game.StepSeconds(5.9);
    EXPECT_EQ(combo().CheckCombo(), 2);  // the window counts from the previous group
    // The third group comes 11.8 seconds after the first and still chains, because each group
    // opens the window anew.
    game.StepSeconds(5.9);
    EXPECT_EQ(combo().CheckCombo(), 3);
    game.StepSeconds(6.1);
    EXPECT_EQ(combo().Timer(), 0.0f);
    EXPECT_EQ(combo().Combo(), 3);  // a closed window keeps the count until the next group
    EXPECT_EQ(combo().CheckCombo(), 1);
}

TEST_F(Combo, TheChainStopsAtComboMaxAndEveryGroupThereReportsTheX8Achievement) {
    std::vector<int> combos;
    for (int group = 0; group < 11; ++group) {
        combos.push_back(combo().CheckCombo());
        game.StepSeconds(1);
    }
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8}));
    // The groups 8, 9, 10 and 11 each find the chain at 8, which makes four reports.
    EXPECT_EQ(X8Reports(), 4);
    EXPECT_EQ(BadgeShown(), 8);
}

TEST_F(Combo, ComboAchievementsCountOnlyWhenTheChainReachesTheirValue) {
    // The chain runs on to 6, yet each achievement counts once: progress is made on reaching the
    // value, not at every length beyond it.
    for (int group = 0; group < 6; ++group) {
        combo().CheckCombo();
        game.StepFrames(1);
    }
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Combo], 1);         // at 3
    EXPECT_EQ(self->Achievement->Progress[AchievementName::SpecialCombo], 1);  // at 5
    // Longer than the window, so the next three groups form a new chain that reaches 3 but not 5.
    game.StepSeconds(7);
    for (int group = 0; group < 3; ++group) combo().CheckCombo();
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Combo], 2);
    EXPECT_EQ(self->Achievement->Progress[AchievementName::SpecialCombo], 1);
}

TEST_F(Combo, TheBadgePopsInFlickersAtFourSecondsAndVanishesWhenTheWindowCloses) {
    combo().CheckCombo();
    game.StepFrames(1);
    combo().CheckCombo();
    EXPECT_EQ(BadgeShown(), 2);
    game.StepFrames(3);
    EXPECT_EQ(combo().Animator->CurrentStateName(), "Show");
    // Counted from the second group, the checks fall just before 4 seconds, just after 4 and just
    // after 6. Half a second more is enough for the vanish to finish and hide the badge.
    game.StepSeconds(3.8);
    EXPECT_FALSE(combo().IsFlickering());
    game.StepSeconds(0.3);
    EXPECT_TRUE(combo().IsFlickering());
    EXPECT_EQ(combo().Animator->CurrentStateName(), "Flicker");
    EXPECT_EQ(BadgeShown(), 2);
    game.StepSeconds(2);
    EXPECT_EQ(combo().Timer(), 0.0f);
    EXPECT_EQ(combo().Animator->CurrentStateName(), "Vanish");
    game.StepSeconds(0.5);
    EXPECT_EQ(BadgeShown(), 0);
    EXPECT_EQ(combo().Animator->CurrentStateName(), "Idle");
}

TEST_F(Combo, AComboOfOneShowsNoBadgeNeverFlickersAndNeverVanishes) {
    combo().CheckCombo();
    // Checks every frame for 480 frames, past the closing of the window, so that even a badge or
    // state lasting one frame is caught. The assertions stop at the first bad frame.
    for (int i = 0; i < 8 * 60; ++i) {
        game.StepFrames(1);
        ASSERT_EQ(BadgeShown(), 0);
        ASSERT_FALSE(combo().IsFlickering());
        ASSERT_NE(combo().Animator->CurrentStateName(), "Vanish");
    }
    EXPECT_EQ(Played("Combo"), 0);
}

TEST_F(Combo, EachAdvanceSwapsTheBadgeAndPlaysTheComboSound) {
    combo().CheckCombo();
    combo().CheckCombo();
    combo().CheckCombo();
    EXPECT_EQ(BadgeShown(), 3);
    // Three groups but two sounds, as the first group of a chain plays none.
    EXPECT_EQ(Played("Combo"), 2);
}

TEST_F(Combo, ANewChainDuringTheVanishLeavesNoBadgeBehind) {
    combo().CheckCombo();
    combo().CheckCombo();
    combo().CheckCombo();
    game.StepSeconds(6.05);  // the window has just closed; the badge is vanishing
    ASSERT_EQ(combo().Timer(), 0.0f);
    // The new chain has length 1 and no badge of its own, so the old badge must still be gone
    // after the vanish was interrupted.
    EXPECT_EQ(combo().CheckCombo(), 1);
    game.StepSeconds(1);
    EXPECT_EQ(BadgeShown(), 0);
}

TEST_F(Combo, HidingTheComboClosesItsWindow) {
    combo().CheckCombo();
    // No time passes between the calls, so without the hiding the second group would make 2.
    combo().GetGameObject().SetActive(false);
    combo().GetGameObject().SetActive(true);
    EXPECT_EQ(combo().CheckCombo(), 1);
}

}  // namespace

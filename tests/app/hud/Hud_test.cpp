/*
 * Checks the run's HUD and the small widgets it is made of. The Hud tests change the restaurant or
 * the screen, step the game and read what the widgets show; the HudWidgets tests do without a run
 * and work on rectangles built by hand. Values such as the lives and the total score can be read
 * at once, while labels, slides and world markers need at least a frame to follow. Several tests
 * run the same motion twice, since a widget must start again from its own place and not from where
 * it last ended.
 */
#include "HudFixture.h"
#include "data/Helper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/FoodBalloon.h"
#include "run/GroupBar.h"
#include "run/Poolers.h"
#include "ui/DynamicContainer.h"
#include "ui/TransitionAnimation.h"

namespace {

using platform::ui::RectTransform;

struct Hud : hudtest::HudFixture {
    // Counts lit hearts and not visible slots, which SlotsShown() counts. After losing two of
    // three lives the two give 1 and 3.
    int HeartsOn() const {
        int on = 0;
        for (const auto* toggle : screen->LifeToggle) on += toggle->IsOn() ? 1 : 0;
        return on;
    }
    int SlotsShown() const {
        int shown = 0;
        for (const auto* toggle : screen->LifeToggle) shown += toggle->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    RectTransform& LivesRow() const { return *screen->LifeContainer->Container; }
    // The number as drawn, which lags behind GetScore() while it slides.
    const std::string& ScoreLabel() const { return screen->ScoreSliding->Text->GetText(); }
};

TEST_F(Hud, TheLivesRowHasOneSlotPerLifeOfTheRunAndFillsAsManyAsAreLeft) {
    // The row's centre worked out from its pivot, so it can be compared whatever the pivot is.
    // With pivot 0, width 100 and position 50 it is 50 + 0.5 * 100 = 100.
    const float centre = LivesRow().AnchoredPosition().x - (LivesRow().Pivot().x - 0.5f) * LivesRow().Size().x;
    screen->SetLife(3, true);
    EXPECT_EQ(SlotsShown(), 3);
    EXPECT_EQ(HeartsOn(), 3);
    EXPECT_FLOAT_EQ(LivesRow().Size().x,
                    3 * screen->LifeToggle[0]->GetGameObject().GetComponent<RectTransform>()->Size().x);
    // With false the number of slots stays and only the lit hearts change; true, as above and
    // below, sets the number of slots as well.
    screen->SetLife(1, false);
    EXPECT_EQ(SlotsShown(), 3);
    EXPECT_EQ(HeartsOn(), 1);
    // The first heart is the one left, so hearts go out from the far end of the row.
    EXPECT_TRUE(screen->LifeToggle[0]->IsOn());
    screen->SetLife(5, true);
    EXPECT_EQ(SlotsShown(), 5);
    const float after = LivesRow().AnchoredPosition().x - (LivesRow().Pivot().x - 0.5f) * LivesRow().Size().x;
    EXPECT_FLOAT_EQ(after, centre);
    screen->SetLife(0, false);
    EXPECT_EQ(HeartsOn(), 0);
}

TEST_F(Hud, TheScoreSlidesToItsValueInTheSameTimeWhateverTheStepAndReportsTheWholeScoreAtOnce) {
    int finished = 0;
    screen->ScoreSliding->OnFinishSliding.AddListener([&] { ++finished; });
    screen->SetScore(0);
    screen->AddScore(280);
    EXPECT_EQ(screen->GetScore(), 280);
    game.StepSeconds(0.3);
    const int midway = std::stoi(ScoreLabel());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 280);
    EXPECT_EQ(screen->GetScore(), 280);
    // A slide takes 1 / 1.5, about 0.67 seconds, whatever the distance. 0.3 have passed already,
    // and 0.02 more allow for whole frames.
    game.StepSeconds(1.0 / 1.5 - 0.3 + 0.02);
    EXPECT_EQ(ScoreLabel(), "280");
    // The event comes a little after the number has arrived: not yet at 0.69 seconds, but by 0.89.
    EXPECT_EQ(finished, 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    // A second score while sliding: one event, after the last stretch.
    screen->AddScore(1000);
    game.StepSeconds(0.3);
    // Comes 0.3 seconds into the slide to 1280 and sends it on to 1300. The interrupted slide must
    // not report an end, so the count rises by one and not by two.
    screen->AddScore(20);
    EXPECT_EQ(screen->GetScore(), 1300);
    game.StepSeconds(1.0 / 1.5 + 0.3);
    EXPECT_EQ(ScoreLabel(), "1300");
    EXPECT_EQ(finished, 2);
    screen->SetScore(1300);  // what is shown already
    // Half a second is long enough for an event to arrive; none may, because setting the shown
    // value starts no slide.
    game.StepSeconds(0.5);
    EXPECT_EQ(finished, 2);
}

TEST_F(Hud, EnteringTheRestaurantStartsAFreshRunWithTheChosenPowerUp) {
    screen->SetScore(2000);
    ASSERT_TRUE(PanelShown());
    // Set before SetRestaurant(), which takes the picture of the fire panel from the player's
    // choice.
    self->User->PowerUp = BlueprintType::PatientCustomer;
    screen->SetRestaurant();
    EXPECT_EQ(screen->GetScore(), 0);
    EXPECT_EQ(screen->PowerUpBar->Power(), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(restaurant->StageLevel, 1);
    EXPECT_EQ(screen->LivesShown(), restaurant->PlayerHealth);
    EXPECT_EQ(screen->PlayerPowerUp->Image->GetSprite(), platform::ui::Sprite::Find("Upgrade_PatientCustomer"));
}

TEST_F(Hud, TheLevelLabelFollowsTheRun) {
    restaurant->PlayGame();
    // The label is refreshed by the frame, not by PlayGame() or Escalate(), so a step is needed
    // after each.
    game.StepFrames(1);
    EXPECT_EQ(screen->RestaurantLevelLabel->GetText(), "LEVEL 1");
    restaurant->Escalate();
    game.StepFrames(1);
    EXPECT_EQ(screen->RestaurantLevelLabel->GetText(), "LEVEL 2");
}

TEST_F(Hud, TheFirePanelSlidesUpIntoPlaceEachTimeTheBarFills) {
    RectTransform& panel = *screen->PlayerPowerUp->GetGameObject().GetComponent<RectTransform>();
    const auto* slide = screen->PlayerPowerUp->GetGameObject().GetComponent<Tamri::TransitionAnimation>();
    // The second round shows that the panel starts from below again, not from the place where its
    // first slide ended. Setting the score to 0 hides it in between, and 1875 points fill the bar
    // at one go.
    for (int time = 0; time < 2; ++time) {
        screen->SetScore(0);
        EXPECT_FALSE(PanelShown());
        screen->AddScore(1875);
        EXPECT_TRUE(PanelShown());
        game.StepFrames(1);
        EXPECT_LT(panel.AnchoredPosition().y, 0.0f);
        game.StepSeconds(slide->Duration + 0.05);
        EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 24.0f);
    }
}

TEST_F(Hud, MarkersHangWhereTheCameraShowsTheirPoints) {
    restaurant->PlayGame();
    restaurant->CheckStopRoutine();
    Tamri::Group& couple = *FirstTable(Tamri::Enum::Table::Small).SetGroup(GroupType::Couple);
    game.StepSeconds(1.1);
    // A couple is two customers, so there is a balloon for each of them but one patience bar for
    // the group.
    ASSERT_EQ(markers->Balloons().Used, 2u);
    ASSERT_EQ(markers->Bars().Used, 1u);
    for (size_t i = 0; i < 2; ++i) {
        // Marker i belongs to the i-th balloon in use; the comparisons below depend on both lists
        // having the same order.
        const Tamri::FoodBalloon& balloon = *restaurant->BallonPooler->GetAllUsedObjects()[i];
        const auto& marker = markers->Balloons().Markers[i];
        // Beside its point: moved off the patience bar, not more than half a balloon.
        const glm::vec2 point = Tamri::Helper::WorldToScreenSpace(balloon.WorldPosition());
        EXPECT_EQ(marker.Rect->AnchoredPosition().y, point.y);
        EXPECT_LE(std::abs(marker.Rect->AnchoredPosition().x - point.x), 33.0f);
        EXPECT_EQ(marker.Picture->GetSprite(), platform::ui::Sprite::Find(Tamri::EnumName(balloon.Food()) + "_Sprite"));
    }
    const auto& bar = markers->Bars().Markers[0];
    // The bar may have drained during the steps above, so the full width is found by dividing by
    // the present fill: 45 wide at 0.9 gives 50, and half of that is expected at 0.5. The fill
    // must not be zero here.
    const float fullWidth = bar.Picture->GetRectTransform().Size().x / couple.Bar()->FillAmount();
    couple.Bar()->ShowValue(0.5f);
    game.StepFrames(1);
    EXPECT_NEAR(bar.Picture->GetRectTransform().Size().x, fullWidth / 2, 0.5f);
    EXPECT_EQ(bar.Picture->Color(), couple.Bar()->Color());

    ServeAllWaiting();
    // The layers hand over in turn: balloons and bar give way to a face for each customer, and the
    // faces to one score for the group.
    ASSERT_TRUE(game.StepUntil([&] { return markers->Faces().Used == 2; }, 10));
    EXPECT_EQ(markers->Balloons().Used, 0u);
    EXPECT_EQ(markers->Bars().Used, 0u);
    ASSERT_TRUE(game.StepUntil([&] { return markers->Scores().Used == 1; }, 5));
    EXPECT_EQ(markers->Faces().Used, 0u);
    // Named, not a temporary: GCC 12 misreads prepending to one as an overlapping copy (-Wrestrict).
    const std::string score = std::to_string(screen->GetScore());
    EXPECT_EQ(markers->Scores().Markers[0].Label->GetText(), "+" + score);
    ASSERT_TRUE(game.StepUntil([&] { return markers->Scores().Used == 0; }, 2));
    // A layer keeps its markers for later use, so those beyond Used must be switched off or they
    // would stay on the screen.
    for (const auto& marker : markers->Scores().Markers) EXPECT_FALSE(marker.Rect->GetGameObject().ActiveSelf());
}

TEST_F(Hud, WorldPointsTurnIntoCanvasUnitsFromTheCanvasCentre) {
    const glm::vec2 canvas = Tamri::Helper::MainCanvasSize();
    EXPECT_EQ(canvas, screen->CanvasRect()->Size());
    // A point straight ahead lies on the camera's axis, so it falls on the canvas centre, (0, 0),
    // at whatever distance.
    const glm::vec3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 10.0f;
    const glm::vec2 centre = Tamri::Helper::WorldToScreenSpace(ahead);
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    const glm::vec3 point{2.0f, 0.0f, 1.0f};
    const glm::vec3 viewport = camera->WorldToViewportPoint(point);
    // The viewport runs from 0 to 1 with its origin in a corner. On a canvas of 800 by 600, (0.75,
    // 0.5) becomes (600, 300) and, less half the canvas, (200, 0).
    EXPECT_EQ(Tamri::Helper::WorldToScreenSpace(point), glm::vec2(viewport) * canvas - canvas * 0.5f);
}

TEST(HudWidgets, AnAnchoredPositionIsCopiedWhole) {
    testsupport::Harness game;
    RectTransform& target = platform::ui::RectTransformOf(*platform::GameObject::Create("Target"));
    target.SetAnchors({0.2f, 0.1f}, {0.4f, 0.3f});
    target.SetPivot({0, 1});
    target.SetAnchoredPosition({12, -7});
    target.SetSizeDelta({30, 40});
    RectTransform& source = platform::ui::RectTransformOf(*platform::GameObject::Create("Source"));
    // The first argument is the one changed; the second is only read. The target's values differ
    // from one another, so a field that was missed or swapped shows up.
    Tamri::Helper::SetAnchoredPosition(source, target);
    EXPECT_EQ(source.AnchorMin(), target.AnchorMin());
    EXPECT_EQ(source.AnchorMax(), target.AnchorMax());
    EXPECT_EQ(source.Pivot(), target.Pivot());
    EXPECT_EQ(source.AnchoredPosition(), target.AnchoredPosition());
    EXPECT_EQ(source.Size(), target.Size());
}

TEST(HudWidgets, ATransitionAlwaysStartsFromWhereItFirstStood) {
    testsupport::Harness game(0.05f);
    platform::GameObject* object = platform::GameObject::Create("Slide");
    RectTransform& rect = platform::ui::RectTransformOf(*object);
    rect.SetAnchoredPosition({10, 20});
    auto* slide = object->AddComponent<Tamri::TransitionAnimation>();
    slide->Type = Tamri::TransitionAnimation::Direction::Left;
    slide->Distance = 40;
    slide->Duration = 0.5f;
    slide->Play();
    game.StepSeconds(0.25);
    // Moving 40 to the left from x = 10 ends at -30, and half the time gives -10. The tolerances
    // allow for steps of 0.05 seconds.
    EXPECT_NEAR(rect.AnchoredPosition().x, -10.0f, 2.0f);
    EXPECT_NEAR(slide->Progress(), 0.5f, 0.1f);
    game.StepSeconds(0.3);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-30, 20));
    EXPECT_FALSE(slide->IsPlaying());
    // The rectangle now stands at -30. Play() must put it back at 10 at once, since starting from
    // here would carry it further left each time.
    slide->Play();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
    slide->ResetAnimation();
    EXPECT_EQ(slide->Progress(), 0.0f);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
}

TEST(HudWidgets, ARowResizedForItsItemsKeepsItsCentreWhateverItsPivot) {
    testsupport::Harness game;
    platform::GameObject* row = platform::GameObject::Create("Row");
    RectTransform& rect = platform::ui::RectTransformOf(*row);
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({100, 20});
    rect.SetAnchoredPosition({50, 0});  // centre at x = 100
    auto* container = row->AddComponent<Tamri::DynamicContainer>();
    container->Container = &rect;
    for (int i = 0; i < 4; ++i) {
        RectTransform& item = platform::ui::RectTransformOf(*platform::GameObject::Create("Item", row));
        item.SetSizeDelta({30, 20});
        container->Items.push_back(&item);
    }
    // Three items of 30 and two gaps of 5 make 100. The fourth item is beyond the count and is
    // switched off.
    container->SetWidth(3, 5);
    EXPECT_FLOAT_EQ(rect.Size().x, 2 * 5 + 3 * 30);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x + rect.Size().x / 2, 100.0f);
    EXPECT_TRUE(container->Items[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(container->Items[3]->GetGameObject().ActiveSelf());
    // With no items there are no gaps either, so the width is 0 and not -5. The pivot is at the
    // left edge, so the position has to move from 50 to 100 to keep the centre.
    container->SetWidth(0, 5);
    EXPECT_FLOAT_EQ(rect.Size().x, 0.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100.0f);
}

}  // namespace

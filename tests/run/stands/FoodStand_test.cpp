// The food stands on their own: taking plates, the refills in the order
// taken at the level's cooking time, the cooking animation, and switching
// the shown look while places are still empty.
#include "platform/anim/Animator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "run/FoodStandBuilder.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/RunFixture.h"
#include "run/RoomLayout.h"

#include <algorithm>
#include <stdexcept>

namespace standtest {
namespace {

using Tamri::Enum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Food = Tamri::Enum::Food;
using Side = Tamri::Enum::FoodDirection;

// Builds both stands from the restaurant's real layout and steps them at 60 frames a second. Place
// 0 is the one TryTakeFood(true) takes from, place 1 the one for false.
class FoodStand : public runtest::RunFixture {
protected:
    FoodStand() : RunFixture(1.0f / 60.0f) {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        // The plain pointer has to be fetched before the move below hands the backend over;
        // afterwards the local owner is null.
        sounds = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
        Tamri::BuildFoodStands(nullptr, *restaurant,
                               Tamri::RoomLayout::FromJson(runtest::AssetText("scenes/Restaurant")));
        national = restaurant->FoodStands[static_cast<size_t>(Side::Left)];
        international = restaurant->FoodStands[static_cast<size_t>(Side::Right)];
        game.StepFrames(1);
    }
    // Runs before the base fixture is torn down, and keeps this test's backend from staying
    // installed for the next one.
    ~FoodStand() override { platform::audio::AudioBackend::Install(nullptr); }

    Tamri::FoodStandModel& Look(Tamri::FoodStandController& stand, Food food) const { return *stand.Models().at(food); }
    // Copies the places into a vector, oldest take first, so that the matchers can compare and
    // print them.
    std::vector<int> TakeOrder(const Tamri::FoodStandModel& model) const {
        return {model.TakeOrder().begin(), model.TakeOrder().end()};
    }
    static bool PlateShown(const Tamri::FoodStandModel& model, int place) {
        return model.Foods[static_cast<size_t>(place)]->ActiveSelf();
    }
    // Counts refills by their sound over the whole test, so a refill that lands twice shows up
    // even when the plates look right.
    int Refills() const {
        return static_cast<int>(
            std::ranges::count_if(sounds->Starts(), [](const auto& s) { return s.clip == "StandSpawnFood"; }));
    }
    // Steps on to that moment of the headless clock, counted from the fixture's start.
    void StepTo(double clock) { game.StepSeconds(clock - game.Clock()); }

    platform::audio::NullAudioBackend* sounds = nullptr;
    Tamri::FoodStandController* national = nullptr;
    Tamri::FoodStandController* international = nullptr;
};

TEST_F(FoodStand, EachSideShowsTheLookOfItsEquippedStandAndHidesTheOthers) {
    EXPECT_EQ(national->Model->Type, Food::NasiGoreng);
    EXPECT_EQ(international->Model->Type, Food::Hamburger);
    for (Tamri::FoodStandController* stand : {national, international}) {
        ASSERT_EQ(stand->Models().size(), 3u);
        for (const auto& [food, model] : stand->Models()) {
            // Compares by address: the one look the stand points to is active, and the two others
            // are hidden though their plates are up.
            EXPECT_EQ(model->GetGameObject().ActiveSelf(), model == stand->Model) << Tamri::EnumName(food);
            EXPECT_TRUE(PlateShown(*model, 0) && PlateShown(*model, 1));
            EXPECT_FALSE(model->IsCooking());
        }
    }
    // Changing the inventory does not touch the stand by itself; Synchronize reads it again and
    // swaps the look.
    self->User->Inventory[ItemType::StandInternational] = "SI03";
    international->Synchronize();
    EXPECT_EQ(international->Model->Type, Food::Pizza);
    EXPECT_FALSE(Look(*international, Food::Hamburger).GetGameObject().ActiveSelf());
}

// The two takes are 0.5 s apart, but the refills land at 3 s and 6 s, not at 3 s and 3.5 s: the
// second wait starts when the first refill lands.
TEST_F(FoodStand, RefillsComeInTheOrderTakenOneCookingTimeApartThenTheCookingStopsAfterTheLastHasLanded) {
    const double start = game.Clock();
    Tamri::FoodStandModel& model = *international->Model;
    EXPECT_EQ(international->TryTakeFood(false), std::make_pair(Food::Hamburger, true));
    EXPECT_FALSE(PlateShown(model, 1));
    EXPECT_TRUE(model.IsCooking());
    EXPECT_TRUE(model.Animator->GetBool("IsCooking"));
    StepTo(start + 0.5);
    EXPECT_EQ(international->TryTakeFood(true), std::make_pair(Food::Hamburger, true));
    EXPECT_THAT(TakeOrder(model), ElementsAre(1, 0));

    // Each landing is bracketed by 0.05 s, three frames, on both sides, which leaves room for
    // rounding in the stepped clock.
    StepTo(start + 2.95);
    EXPECT_EQ(Refills(), 0);
    StepTo(start + 3.05);
    EXPECT_TRUE(PlateShown(model, 1)) << "the place taken first comes first";
    EXPECT_FALSE(PlateShown(model, 0));
    EXPECT_EQ(model.Animator->CurrentStateName(), "Serve_1");
    EXPECT_EQ(Refills(), 1);
    StepTo(start + 5.95);
    EXPECT_FALSE(PlateShown(model, 0)) << "each refill waits its own cooking time";
    StepTo(start + 6.05);
    EXPECT_TRUE(PlateShown(model, 0));
    EXPECT_EQ(Refills(), 2);
    // The routine ends with the last refill, while the cooking flag stays up for a little under a
    // second more. The two must not be taken for the same state.
    EXPECT_FALSE(international->IsCookingRoutineRunning());
    StepTo(start + 6.85);
    EXPECT_TRUE(model.IsCooking());
    StepTo(start + 7.0);
    EXPECT_FALSE(model.IsCooking());
    EXPECT_FALSE(model.Animator->GetBool("IsCooking"));
}

// The cooking time is read when a wait begins. The level changes at 1 s, so the first refill still
// lands at 3 s and the second at 3 + 4 = 7 s, not at 6 s.
TEST_F(FoodStand, ALevelChangeBetweenTwoRefillsAppliesToTheNextWait) {
    ASSERT_EQ(data->Stage().cookingseconds, 3);
    const double start = game.Clock();
    national->TryTakeFood(true);
    national->TryTakeFood(false);
    StepTo(start + 1.0);
    data->SynchronizeMeta(7);
    ASSERT_EQ(data->Stage().cookingseconds, 4);
    StepTo(start + 3.05);
    EXPECT_TRUE(PlateShown(*national->Model, 0)) << "the wait under way keeps its length";
    StepTo(start + 6.95);
    EXPECT_FALSE(PlateShown(*national->Model, 1));
    StepTo(start + 7.05);
    EXPECT_TRUE(PlateShown(*national->Model, 1));
}

TEST_F(FoodStand, TakingAtAnEmptyPlaceFailsAndATakeDuringTheCookingOffKeepsTheStandCooking) {
    const double start = game.Clock();
    EXPECT_TRUE(national->TryTakeFood(true).second);
    // A failed take still names the stand's dish, so callers have to look at the second value. It
    // must not enter the place a second time, or one plate would be refilled twice.
    EXPECT_EQ(national->TryTakeFood(true), std::make_pair(Food::NasiGoreng, false));
    EXPECT_THAT(TakeOrder(*national->Model), ElementsAre(0));
    EXPECT_TRUE(national->IsCookingRoutineRunning());
    // The refill landed at 3 s and nothing else is missing, so the stand is now in its short
    // cooking-off.
    StepTo(start + 3.4);
    ASSERT_TRUE(PlateShown(*national->Model, 0));
    EXPECT_TRUE(national->TryTakeFood(false).second) << "taken 0.4 s into the cooking-off";
    // Without the second take the cooking would have stopped before 4 s. Still cooking at 4.5 s
    // shows that the old stop was dropped; the new refill is due at 3.4 + 3 = 6.4 s.
    StepTo(start + 4.5);
    EXPECT_TRUE(national->Model->IsCooking());
    StepTo(start + 6.5);
    EXPECT_TRUE(PlateShown(*national->Model, 1));
    EXPECT_EQ(Refills(), 2);
}

// The speed is 3 s, the cooking time at level 1, divided by that of the current level: 3 / 3 = 1
// up to level 6 and 3 / 4 = 0.75 from level 7 on in the levels tried.
TEST_F(FoodStand, TheCookingAnimationRunsAtTheFirstLevelsCookingTimeOverTheCurrentOne) {
    for (const auto& [level, speed] :
         std::vector<std::pair<int, float>>{{1, 1.0f}, {6, 1.0f}, {7, 0.75f}, {40, 0.75f}}) {
        data->SynchronizeMeta(level);
        national->SynchronizeCookingSpeed();
        EXPECT_FLOAT_EQ(national->Model->Animator->GetFloat("Speed"), speed) << "level " << level;
    }
    national->ChangeModel(Food::SotoAyam);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(national->Model->Animator->GetFloat("Speed"), 0.75f) << "a look shown again keeps the pace";
}

// A level can start before a stand has shown any look (the run escalates
// whatever the stands are doing): the first look shown takes the pace up.
TEST_F(FoodStand, ALevelsPaceSetBeforeTheFirstLookIsKeptForIt) {
    // Initialize puts the stand back to having no look shown, which the next line makes sure of
    // before the pace is set.
    international->Initialize();
    ASSERT_EQ(international->Model, nullptr);
    data->SynchronizeMeta(7);
    // Must cope with a null Model and remember the pace, since there is no animator yet to give it
    // to.
    international->SynchronizeCookingSpeed();
    international->ChangeModel(Food::Pizza);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(international->Model->CookingSpeed(), 0.75f);
    // The animator is checked besides the look's own value, because the animator's parameter is
    // what sets the speed seen.
    EXPECT_FLOAT_EQ(international->Model->Animator->GetFloat("Speed"), 0.75f);
}

// The empty places belong to the stand: a switched look takes them over with
// the refill under way, and the look left behind is full and waits for nothing.
TEST_F(FoodStand, ASwitchedLookCarriesOnWithTheEmptyPlacesAndTheRefillUnderWay) {
    // Place 0 is taken at 0 s, the look changes at 1 s and place 1 is taken right after. The
    // refills are still due at 3 s and 6 s; a wait begun anew at the switch would end at 4 s.
    const double start = game.Clock();
    Tamri::FoodStandModel& hamburger = Look(*international, Food::Hamburger);
    Tamri::FoodStandModel& pizza = Look(*international, Food::Pizza);
    international->TryTakeFood(true);
    StepTo(start + 1.0);
    international->ChangeModel(Food::Pizza);
    EXPECT_EQ(international->Model, &pizza);
    EXPECT_FALSE(hamburger.GetGameObject().ActiveSelf());
    EXPECT_TRUE(PlateShown(hamburger, 0) && hamburger.TakeOrder().empty() && !hamburger.IsCooking());
    EXPECT_FALSE(PlateShown(pizza, 0));
    EXPECT_TRUE(PlateShown(pizza, 1));
    EXPECT_THAT(TakeOrder(pizza), ElementsAre(0));
    game.StepFrames(1);
    EXPECT_TRUE(pizza.Animator->GetBool("IsCooking"));
    EXPECT_EQ(international->TryTakeFood(false), std::make_pair(Food::Pizza, true)) << "the new look serves its dish";
    EXPECT_THAT(TakeOrder(pizza), ElementsAre(0, 1));

    StepTo(start + 3.05);
    EXPECT_TRUE(PlateShown(pizza, 0)) << "on time: the switch does not restart the cooking";
    EXPECT_EQ(Refills(), 1);
    StepTo(start + 6.05);
    EXPECT_TRUE(PlateShown(pizza, 1));
    EXPECT_EQ(Refills(), 2);
    // Six idle seconds after the last refill would bring out a second routine left running by the
    // switch.
    StepTo(start + 12.0);
    EXPECT_EQ(Refills(), 2) << "nothing is refilled twice";
    EXPECT_TRUE(hamburger.TakeOrder().empty());
}

// Two switches without a frame between them: the empty place moves to the chicken and back, and
// must leave no trace on either the looks passed through or the count of refills.
TEST_F(FoodStand, SwitchingAwayAndBackBeforeTheRefillLandsItOnceOnTheLookShown) {
    const double start = game.Clock();
    international->TryTakeFood(false);
    international->ChangeModel(Food::FriedChicken);
    international->ChangeModel(Food::Hamburger);
    StepTo(start + 3.05);
    EXPECT_EQ(Refills(), 1);
    for (const auto& [food, model] : international->Models()) {
        EXPECT_TRUE(PlateShown(*model, 0) && PlateShown(*model, 1)) << Tamri::EnumName(food);
        EXPECT_TRUE(model->TakeOrder().empty());
    }
}

TEST_F(FoodStand, AFullStandSwitchesToAnIdleLookAndADishOfTheOtherSideIsRefused) {
    international->ChangeModel(Food::Pizza);
    EXPECT_FALSE(international->Model->IsCooking());
    EXPECT_FALSE(international->IsCookingRoutineRunning());
    // The dish has no look on this side. The call has to throw before it hides or clears anything,
    // so that the stand goes on showing the pizza.
    EXPECT_THROW(international->ChangeModel(Food::NasiGoreng), std::invalid_argument);
    EXPECT_EQ(international->Model->Type, Food::Pizza);
    EXPECT_TRUE(international->Model->GetGameObject().ActiveSelf());
    EXPECT_THAT(TakeOrder(*international->Model), IsEmpty());
}

}  // namespace
}  // namespace standtest

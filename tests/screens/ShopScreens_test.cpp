// The shop's slots and tabs and the upgrade room's tabs and power-up row,
// built as the game builds them, on a game screen without a camera (so every
// move arrives at once) and with the shipped tables.
#include "app/GameScreen.h"
#include "app/TutorialDriver.h"
#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "player/UserData.h"
#include "screens/PlayerPowerUp.h"
#include "screens/ShopBuilder.h"
#include "screens/ShopItem.h"
#include "screens/ShopSlotState.h"
#include "screens/ShopUI.h"
#include "screens/UpgradeRoomBox.h"
#include "screens/UpgradeRoomBuilder.h"
#include "screens/UpgradeRoomUI.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "ui/FocusGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using Tamri::ShopSlotState;
using Confirm = ShopSlotState::Confirm;

// Checks the shop and the upgrade room on two levels: a table of cases for the pure slot state,
// and whole screens built, opened and then operated through their own methods. Row fetches a shop
// record by id and dereferences it unchecked, so the tables must be loaded and the id must be in
// them. The Screens fixture loads tables and player before it makes the game screen, and its Shop
// and Room helpers return the interface just opened. RecordingGuide takes the tutorial's place to
// show what the rooms ask of it and to call the hooks they hand over.
const StaticShopData& Row(const char* id) { return *Tamri::DataStatic::Instance()->StaticShop.Find(id); }

// One row of the table: the player's relation to one item and the coins held, then what the slot
// must show. Rows are filled by position, so a field added or moved here shifts the values of
// every row.
struct SlotCase {
    const char* name;
    const char* item;
    bool purchased, equipped;
    std::int32_t coins;
    // expected
    bool lock, clickable, overlay, canEquip;
    Confirm confirm;
};

TEST(ShopSlotState, EveryStateOfASlot) {
    testsupport::Harness game;
    testsupport::LoadPlayerTables();
    // The first two rows mark the price boundary of PT02: 900 coins make the buy button clickable,
    // while 899 bring the overlay and turn the confirm key into a plain click.
    const SlotCase cases[] = {
        {"not bought, affordable", "PT02", false, false, 900, true, true, false, false, Confirm::Buy},
        {"not bought, too dear", "PT02", false, false, 899, true, false, true, false, Confirm::Click},
        {"bought, not worn", "PT02", true, false, 0, false, false, false, true, Confirm::Click},
        {"bought, too dear to buy again: still a click", "PT05", true, false, 10, false, false, false, true,
         Confirm::Click},
        {"worn", "PT01", true, true, 99999, false, false, false, false, Confirm::Click},
    };
    for (const SlotCase& c : cases) {
        // A new player for each case keeps the purchases and coins of one row from reaching the
        // next.
        Tamri::UserData& user = testsupport::NewPlayer();
        user.TamriCoin = c.coins;
        user.Storage[c.item].IsPurchased = c.purchased;
        // Wearing is kept apart from owning: the inventory names the item worn for each type,
        // while the storage entry above only says that it was bought.
        if (c.equipped) user.Inventory[ItemType::Hat] = c.item;
        const ShopSlotState s = ShopSlotState::Of(user, Row(c.item));
        EXPECT_EQ(s.Purchased, c.purchased) << c.name;
        EXPECT_EQ(s.Equipped, c.equipped) << c.name;
        EXPECT_EQ(s.ShowLock, c.lock) << c.name;
        EXPECT_EQ(s.BuyClickable, c.clickable) << c.name;
        EXPECT_EQ(s.ShowOverlay, c.overlay) << c.name;
        EXPECT_EQ(s.CanBeEquip, c.canEquip) << c.name;
        EXPECT_EQ(s.ConfirmAction, c.confirm) << c.name;
        // The price text is empty exactly when the item is already owned.
        EXPECT_EQ(s.PriceText.empty(), c.purchased) << c.name;
    }
}

class Screens : public ::testing::Test {
protected:
    Screens() {
        testsupport::LoadPlayerTables();
        testsupport::NewPlayer();
        screen = game.World().CreateObject("Game Screen")->AddComponent<Tamri::GameScreen>();
    }

    // Building only returns the function that opens the shop; calling it shows the shop. The
    // result is taken from the end of the screen's interfaces, so it relies on the shop having
    // been added last.
    Tamri::ShopUI& Shop() {
        const auto open = Tamri::BuildShop(game.World(), *screen);
        open();
        return *screen->Interfaces.back().Object->GetComponent<Tamri::ShopUI>();
    }
    Tamri::UpgradeRoomUI& Room() {
        const auto open = Tamri::BuildUpgradeRoom(game.World(), *screen);
        open();
        return *screen->Interfaces.back().Object->GetComponent<Tamri::UpgradeRoomUI>();
    }

    testsupport::Harness game;
    Tamri::GameScreen* screen = nullptr;
};

// Slots are switched off rather than removed when a category has fewer rows, so the active objects
// are counted and not the size of Items.
int VisibleSlots(const Tamri::ShopUI& shop) {
    int visible = 0;
    for (const Tamri::ShopItem* item : shop.Items) visible += item->GetGameObject().ActiveSelf() ? 1 : 0;
    return visible;
}

TEST_F(Screens, TheShopOpensOnHatsShowsEachCategorysRowsAndReopensTheStandLastViewed) {
    Tamri::ShopUI& shop = Shop();
    EXPECT_TRUE(screen->IsActiveInterface(Tamri::Enum::Interface::Shop));
    EXPECT_EQ(shop.CurrentCategory(), ItemType::Hat);
    // Slot 0 holds the hat a new player already wears, so it shows the equipped mark in place of
    // the buy button; slot 1 is still for sale.
    EXPECT_EQ(shop.Items[0]->Data().itemid, "PT01");
    EXPECT_TRUE(shop.Items[0]->EquippedButton->ActiveSelf());
    EXPECT_FALSE(shop.Items[0]->BuyButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shop.Items[1]->BuyButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shop.FoodStandRow->ActiveSelf());
    EXPECT_TRUE(shop.RotateTrigger->ActiveSelf()) << "costumes are turned by dragging";

    shop.ChangeCategory(ItemType::Shoes);
    EXPECT_EQ(VisibleSlots(shop), 4) << "four pairs of skates, the fifth slot empty";
    EXPECT_EQ(shop.Items[3]->Data().itemid, "PB04");

    // The stands' tab shows the national stand first, then the one last viewed.
    shop.ChangeCategoryFoodStand();
    EXPECT_EQ(shop.CurrentCategory(), ItemType::StandNational);
    // Viewing this stand is what the shop must remember. The detour over the walls below then
    // proves that the stands' tab returns to it and not to the national stand.
    shop.ChangeCategory(ItemType::StandInternational);
    EXPECT_TRUE(shop.FoodStandRow->ActiveSelf());
    EXPECT_TRUE(shop.FoodStandCategories[1].Toggle->ActiveSelf());
    EXPECT_FALSE(shop.FoodStandCategories[0].Toggle->ActiveSelf());
    EXPECT_FALSE(shop.RotateTrigger->ActiveSelf());
    shop.ChangeCategory(ItemType::Wall);
    shop.ChangeCategoryFoodStand();
    EXPECT_EQ(shop.CurrentCategory(), ItemType::StandInternational);
    EXPECT_EQ(shop.Items[0]->Data().itemid, "SI01");
    // Counts the lit tabs as well as naming one, since a tab left on from the previous category
    // would pass a check of the fourth tab alone.
    int lit = 0;
    for (const auto& tab : shop.Categories) lit += tab.Toggle->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(shop.Categories[3].Toggle->ActiveSelf()) << "one tab stands for both stands";
}

TEST_F(Screens, TheUpgradeTabHidesTheThirdBoxAndTheCarriedPowerUpsBoxDoesNothingOnConfirm) {
    Tamri::UpgradeRoomUI& room = Room();
    EXPECT_TRUE(screen->IsActiveInterface(Tamri::Enum::Interface::Upgrade));
    EXPECT_EQ(room.Boxes[0]->Type(), BlueprintType::Freeze);
    EXPECT_TRUE(room.Boxes[0]->EquippedText->ActiveSelf());
    EXPECT_FALSE(room.Boxes[1]->EquipButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(room.PlayerPowerUp->PowerUps[1].Lock->ActiveSelf());
    EXPECT_TRUE(room.PlayerPowerUp->PowerUps[0].Carried->ActiveSelf());
    // Freeze is carried from the start, so confirming on its box must leave the player's power-up
    // as it is.
    room.Boxes[0]->Confirm();
    EXPECT_EQ(Tamri::DataSelf::Instance()->User->PowerUp, BlueprintType::Freeze);

    // True selects the upgrade tab, which fills two boxes, Life and Food. The third is hidden, and
    // box 0 changes from Freeze to Life, with life marks in place of stars.
    room.ChangeCategory(true);
    EXPECT_TRUE(room.UpgradeToggle->ActiveSelf());
    EXPECT_FALSE(room.UnlockToggle->ActiveSelf());
    EXPECT_FALSE(room.Boxes[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(room.Boxes[0]->Type(), BlueprintType::Life);
    EXPECT_TRUE(room.Boxes[0]->LifeToggleList->ActiveSelf());
    EXPECT_FALSE(room.Boxes[0]->StarToggleList->ActiveSelf());
    EXPECT_EQ(room.Boxes[1]->Type(), BlueprintType::Food);
    // The room reopens on the tab last shown.
    room.Show();
    EXPECT_TRUE(room.IsUpgradeTab());
    EXPECT_EQ(room.Boxes[0]->Type(), BlueprintType::Life);
}

TEST_F(Screens, ThePowerUpRowNeedsExactlyThreeButtons) {
    Tamri::UpgradeRoomUI& room = Room();
    // Leaves two buttons, so that Synchronize has to throw instead of filling a short row.
    room.PlayerPowerUp->PowerUps.pop_back();
    try {
        room.PlayerPowerUp->Synchronize();
        // Reached only if nothing was thrown. FAIL returns from the test and does not throw by
        // default, so the handler below sees only the row's own error.
        FAIL() << "two buttons were taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "PowerUp must be 3.");
    }
}

// A guide that only records what the screens ask of it.
class RecordingGuide : public Tamri::TutorialDriver {
public:
    // The co_return makes this a coroutine that finishes without waiting for a frame.
    platform::Routine Initialize() override { co_return; }
    bool IsInitialize() const override { return true; }
    int CurrentStep() const override { return 0; }
    void CheckTutorial(Tamri::Enum::TutorialStatus status,
                       std::function<bool(Tamri::Enum::TutorialStatus)> isValid) override {
        // The validity function is asked at once, for the section itself and for NotYet, and only
        // the two answers are kept, so nothing the room captured is called later.
        checks.push_back({status, isValid(status), isValid(Tamri::Enum::TutorialStatus::NotYet)});
    }
    bool CheckNextStep() override { return false; }
    platform::Event<>& OnChangeStep() override { return changed; }
    bool IsWaitingForPlayer() const override { return false; }
    void Highlight(platform::GameObject& control, std::vector<int> steps, bool) override {
        // One control can be filed under several steps. The pointers are borrowed, so they are
        // good only while the room's objects live.
        for (int step : steps) highlighted[step].push_back(&control);
    }
    void PointAt(platform::GameObject&, int, ArrowSide) override {}
    void ShowAt(platform::GameObject&, std::vector<int>) override {}
    // The hooks are kept for the test to call as the guide would; a second call for the same room
    // replaces the first.
    void SetRoom(Tamri::Enum::Interface room, Room hooks) override { rooms[room] = std::move(hooks); }

    struct Check {
        Tamri::Enum::TutorialStatus status;
        bool validWhenSavedIsThatSection, validForANewPlayer;
    };
    std::vector<Check> checks;
    std::map<int, std::vector<platform::GameObject*>> highlighted;
    std::map<Tamri::Enum::Interface, Room> rooms;
    platform::Event<> changed;
};

TEST_F(Screens, EachRoomStartsItsGuideSectionOnArrivalAndLetsTheGuideActOnIt) {
    RecordingGuide guide;
    // Set before a room is opened, because the rooms report to the guide while opening.
    screen->Tutorial = &guide;
    Tamri::UpgradeRoomUI& room = Room();
    ASSERT_EQ(guide.checks.size(), 1u);
    EXPECT_EQ(guide.checks[0].status, Tamri::Enum::TutorialStatus::Upgrade);
    // Together these two say that the section starts for a player whose saved status is NotYet and
    // does not start again once the saved status is Upgrade.
    EXPECT_FALSE(guide.checks[0].validWhenSavedIsThatSection);
    EXPECT_TRUE(guide.checks[0].validForANewPlayer);
    EXPECT_EQ(guide.highlighted.at(3006), std::vector<platform::GameObject*>{&room.Boxes[0]->GetGameObject()});
    guide.rooms.at(Tamri::Enum::Interface::Upgrade).ShowUpgradeTab();
    EXPECT_TRUE(room.IsUpgradeTab());
    // False switches the room's focus group off; true must bring the focus back to the first box.
    guide.rooms.at(Tamri::Enum::Interface::Upgrade).SetFirstSelect(false);
    EXPECT_FALSE(room.Selectors->Enabled());
    guide.rooms.at(Tamri::Enum::Interface::Upgrade).SetFirstSelect(true);
    EXPECT_EQ(room.Selectors->Focused(), room.Boxes[0]->Selector);

    Tamri::ShopUI& shop = Shop();
    ASSERT_EQ(guide.checks.size(), 2u);
    EXPECT_EQ(guide.checks[1].status, Tamri::Enum::TutorialStatus::Shop);
    EXPECT_FALSE(guide.checks[1].validWhenSavedIsThatSection);
    EXPECT_EQ(guide.highlighted.at(4003).size(), 1u);
    shop.ChangeCategory(ItemType::Wall);
    guide.rooms.at(Tamri::Enum::Interface::Shop).Reopen();
    EXPECT_EQ(shop.CurrentCategory(), ItemType::Wall) << "the shop reopens on the category last viewed";
    // The first focus is the first category tab, even though the walls are the category on show.
    guide.rooms.at(Tamri::Enum::Interface::Shop).SetFirstSelect(true);
    EXPECT_EQ(shop.Selectors->Focused(), shop.Categories[0].Button);
    // The guide is a local of this test and is destroyed before the fixture's screen, so the
    // screen must not keep pointing at it.
    screen->Tutorial = nullptr;
}

}  // namespace

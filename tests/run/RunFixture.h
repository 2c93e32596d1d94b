/*
 * Builds one complete room per test and links its parts by hand. The constructor makes the desktop
 * Play Games account current, loads the tables and a new player's records, and then builds the
 * screen and the room, so a derived test can call PlayGame at once. The helpers work on the live
 * groups, tables and rows, so what a test does through them shows in the run. A missing asset,
 * table or row throws instead of giving back something empty.
 */
#pragma once
// A headless room with the build's design tables and layout: the run
// controller, its pools, the game screen with its combo counter, the player's
// records and a signed-in desktop Play Games account.
#include "app/GameScreen.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/Customer.h"
#include "run/Group.h"
#include "run/GroupPooler.h"
#include "run/PlayerCombo.h"
#include "run/Restaurant.h"
#include "run/RestaurantBuilder.h"
#include "run/Table.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtest {

inline std::string AssetText(const std::string& address) {
    auto asset = platform::TextAsset::Load(platform::AssetSource::Default(), address);
    if (!asset) throw std::runtime_error("missing asset " + address);
    return asset->Text();
}

class RunFixture : public ::testing::Test {
protected:
    explicit RunFixture(float frameTime = 0.05f) : game(frameTime) {
        // The current account is a plain pointer to a member of this fixture, so the destructor
        // has to clear it before the member goes.
        platform::PlayGames::SetCurrent(&playGames);
        playGames.SetSignedIn(true);
        data = Tamri::DataStatic::Instance();
        data->SetRunTables(RestaurantBaseData::FromJson(AssetText("RestaurantBaseData")),
                           StaticStage::FromJson(AssetText("StaticStage")),
                           StaticGroup::FromJson(AssetText("StaticGroup")));
        self = Tamri::DataSelf::Instance();
        testsupport::NewPlayer();
        self->User->Inventory = {{ItemType::StandNational, "SN01"}, {ItemType::StandInternational, "SI01"}};
        platform::GameObject* screenObject = platform::GameObject::Create("GameScreen");
        screen = screenObject->AddComponent<Tamri::GameScreen>();
        screen->PlayerCombo = screenObject->AddComponent<Tamri::PlayerCombo>();
        restaurant = Tamri::BuildRestaurant(nullptr, Tamri::RoomLayout::FromJson(AssetText("scenes/Restaurant")));
        restaurant->Screen = screen;
        restaurant->Combo = screen->PlayerCombo;
        screen->Restaurant = restaurant;
    }
    ~RunFixture() override { platform::PlayGames::SetCurrent(nullptr); }

    std::vector<Tamri::Group*> UsedGroups() const { return restaurant->GroupPooler->GetAllUsedObjects(); }

    // Serves every member that waits for its dish, as the waiter would.
    int ServeAllWaiting() {
        int served = 0;
        // UsedGroups gives back a list of its own, so serving a customer can't upset this loop
        // even if a group leaves the pool's list on the spot.
        for (Tamri::Group* group : UsedGroups()) {
            for (Tamri::Customer* customer : group->Customers) {
                if (!customer->IsWaiting) continue;
                customer->EatFood();
                ++served;
            }
        }
        return served;
    }

    // Takes the first one in the room's order, whether or not it is occupied.
    Tamri::Table& FirstTable(Tamri::Enum::Table size) const {
        for (Tamri::Table* table : restaurant->Tables) {
            if (table->Type == size) return *table;
        }
        throw std::runtime_error("no table of that size");
    }

    // Hands out the row itself, not a copy, so a test can change the run's table through it.
    StaticGroupData& GroupRow(int stage, GroupType type) {
        for (auto& row : data->StaticGroup.dataArray) {
            if (row.stage == stage && row.grouptype == type) return row;
        }
        throw std::runtime_error("no group row");
    }

    testsupport::Harness game;
    platform::DesktopPlayGames playGames;
    Tamri::DataStatic* data = nullptr;
    Tamri::DataSelf* self = nullptr;
    Tamri::GameScreen* screen = nullptr;
    Tamri::Restaurant* restaurant = nullptr;
};

}  // namespace runtest

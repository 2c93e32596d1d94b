// A started shift as `--start run` builds it: the view and the run come from
// one reading of the room file, and every object of the room is drawn once,
// whether the view or the run built its model.
#include "app/GameScene.h"
#include "app/RunScene.h"
#include "app/StartRun.h"
#include "data/Const.h"
#include "data/EnumNames.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayGames.h"
#include "run/RoomLayout.h"
#include "run/models/ModelParts.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A stand's look is named after its dish, as dishes are; it alone holds plate places.
bool IsStandLook(const platform::GameObject& object) {
    return object.Find(std::string(Tamri::ModelParts::Place) + "0") != nullptr;
}

void CountNames(const platform::GameObject& object, std::map<std::string, int>& counts) {
    ++counts[IsStandLook(object) ? "stand " + object.Name() : object.Name()];
    for (size_t i = 0; i < object.ChildCount(); ++i) CountNames(*object.GetChild(i), counts);
}

struct StartedShift : ::testing::Test {
    StartedShift() {
        loadsBefore = Tamri::RoomLayout::Loads();
        run = Tamri::StartRun(game.World(), view);
        loadsAfter = Tamri::RoomLayout::Loads();
        for (const auto& root : game.World().Roots()) CountNames(*root, names);
    }
    ~StartedShift() override { platform::PlayGames::SetCurrent(nullptr); }

    testsupport::Harness game;
    Tamri::GameScene view;
    Tamri::RunScene run;
    int loadsBefore = 0;
    int loadsAfter = 0;
    std::map<std::string, int> names;
};

TEST_F(StartedShift, ReadsTheRoomFileOnce) { EXPECT_EQ(loadsAfter - loadsBefore, 1); }

TEST_F(StartedShift, DrawsEveryObjectOfTheRoomOnce) {
    const Tamri::RoomLayout room = Tamri::RoomLayout::FromJson(
        platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant")->Text());
    size_t chairs = 0;
    for (const auto& table : room.Tables) chairs += table.Chairs.size();
    std::map<std::string, int> expected = {
        {"Waiter", 1},
        {"Bin", 1},
        {"DoorFrame", 1},
        {Tamri::ModelParts::TableMesh, static_cast<int>(room.Tables.size())},
        {Tamri::ModelParts::ChairMesh, static_cast<int>(chairs)},
    };
    for (auto foods : {Tamri::Const::NationalFood, Tamri::Const::InternationalFood}) {
        for (Tamri::Enum::Food food : foods) expected["stand " + Tamri::EnumName(food)] = 1;
    }
    for (const auto& [name, count] : expected) EXPECT_EQ(names[name], count) << name;
}

}  // namespace

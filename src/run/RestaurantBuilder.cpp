/*
 * Turns a RoomLayout into the object tree of a shift: a root with the Restaurant controller, and
 * under it the door, the tables and the pools. BuildRestaurant builds the tables first and counts
 * them on the way, because those counts decide how many copies the pools make. The way-points must
 * be in the controller before the obstacle pools are added. The controller and the tables keep
 * plain pointers to components and transforms that live in this tree.
 */
#include "run/RestaurantBuilder.h"

#include "data/DesignDataError.h"
#include "platform/core/Format.h"
#include "platform/render/MeshRenderer.h"
#include "run/Blueprint.h"
#include "run/CustomerEmoticon.h"
#include "run/Door.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/GroupBar.h"
#include "run/GroupPooler.h"
#include "run/GroupQueue.h"
#include "run/ObstaclePooler.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"
#include "run/RunPrefabs.h"
#include "run/ScoreText.h"
#include "run/Table.h"
#include "run/models/DoorModel.h"
#include "run/models/TableModels.h"

#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"

#include <algorithm>

namespace Tamri {
namespace {

using platform::GameObject;

// How many copies each pool makes at a time: enough for the busiest room the
// layout allows (every table taken by its largest group, every member waiting
// or leaving at once), so that a shift never has to grow a pool.
struct PoolSizes {
    // Say a room has two small tables for groups of up to 2 and one big table for groups of up to
    // 4: Tables() is 3 and Members is 2 + 2 + 4 = 8.
    int SmallTables = 0;
    int BigTables = 0;
    int Members = 0;
    int Tables() const { return SmallTables + BigTables; }
};

// Puts every group type to the seating rule of GroupQueue itself, so no second list of who fits
// where has to be kept here. The result is 0 when no type suits the size; such a table passes the
// chair check with any number of chairs and adds nothing to Members.
int LargestGroupFor(Enum::Table size) {
    int largest = 0;
    for (const auto& [type, name] : EnumValues<GroupType>()) {
        if (GroupQueue{type}.IsTableSuitable(size)) largest = std::max(largest, RunPrefabs::GroupSize(type));
    }
    return largest;
}

Table* BuildTable(GameObject& parent, Restaurant& restaurant, const RoomLayout::TableLayout& layout,
                  size_t index) {
    // The check comes before the first Create, so a refused table adds no object of its own. Spare
    // chairs are fine: with a largest group of 4, five chairs pass and three throw. The cast keeps
    // the comparison between signed numbers.
    const int largest = LargestGroupFor(layout.Type);
    if (static_cast<int>(layout.Chairs.size()) < largest) {
        throw DesignDataError(platform::Format("Restaurant layout table {0}: {1} chairs cannot seat a group of {2}",
                                               index, layout.Chairs.size(), largest));
    }
    GameObject* object = GameObject::Create("Table" + std::to_string(index), &parent);
    object->GetTransform().SetPosition(layout.Position);
    object->GetTransform().SetEulerAngles({0.0f, layout.Yaw, 0.0f});
    GameObject* top = TableModels::BuildTable(*object, layout.Type);
    auto* table = object->AddComponent<Table>();
    table->Type = layout.Type;
    table->Restaurant = &restaurant;
    table->TableRenderer = top->GetComponent<platform::MeshRenderer>();
    for (size_t i = 0; i < layout.Chairs.size(); ++i) {
        GameObject* chair = GameObject::Create("Chair" + std::to_string(i), object);
        // Chairs, like the bar point below, are placed relative to the table, so they follow its
        // position and yaw.
        chair->GetTransform().SetLocalPosition(layout.Chairs[i]);
        // Both lists grow together: index i means the same chair in ChairRenderers and in Chairs,
        // in layout order.
        table->ChairRenderers.push_back(TableModels::BuildChair(*chair)->GetComponent<platform::MeshRenderer>());
        table->Chairs.push_back(&chair->GetTransform());
    }
    GameObject* bar = GameObject::Create("GroupBarPosition", object);
    bar->GetTransform().SetLocalPosition(layout.GroupBar);
    table->GroupBarPosition = &bar->GetTransform();
    return table;
}

// Gives each pool an object of its own and hands the prefab address and the batch size on to the
// pool's constructor.
template <class Pool>
Pool* BuildPool(GameObject& parent, const std::string& name, const std::string& address, int size) {
    return GameObject::Create(name, &parent)->AddComponent<Pool>(address, size);
}

// Each type gets as many copies as there are tables of its size, since one type alone may fill
// them all: three small tables mean three copies each of TeenBoy, TeenGirl and Couple.
void BuildGroupPools(GameObject& parent, Restaurant& restaurant, const PoolSizes& sizes) {
    GameObject* object = GameObject::Create("GroupPooler", &parent);
    auto* groups = object->AddComponent<GroupPooler>();
    auto address = [](GroupType type) { return RunPrefabs::GroupAddress(type); };
    // A room without tables of one size still gives the pools of that size a batch of 1, not 0.
    const int small = std::max(sizes.SmallTables, 1);
    const int big = std::max(sizes.BigTables, 1);
    groups->TeenBoyPooler = BuildPool<TeenBoyPooler>(*object, "TeenBoyPooler", address(GroupType::TeenBoy), small);
    groups->TeenGirlPooler = BuildPool<TeenGirlPooler>(*object, "TeenGirlPooler", address(GroupType::TeenGirl), small);
    groups->CouplePooler = BuildPool<CouplePooler>(*object, "CouplePooler", address(GroupType::Couple), small);
    groups->SmallFamilyPooler =
        BuildPool<SmallFamilyPooler>(*object, "SmallFamilyPooler", address(GroupType::SmallFamily), big);
    groups->FamilyPooler = BuildPool<FamilyPooler>(*object, "FamilyPooler", address(GroupType::Family), big);
    restaurant.GroupPooler = groups;
}

// What appears once per table is sized by Tables(), what appears once per customer by Members. The
// obstacle pools take no size; they get the controller, whose ObstaclePoints must be filled by
// then, and the route they serve.
void BuildPools(GameObject& parent, Restaurant& restaurant, const PoolSizes& sizes) {
    BuildGroupPools(parent, restaurant, sizes);
    restaurant.GroupBarPooler =
        BuildPool<GroupBarPooler>(parent, "GroupBarPooler", RunPrefabs::kGroupBar, sizes.Tables());
    restaurant.BallonPooler =
        BuildPool<FoodBalloonPooler>(parent, "FoodBalloonPooler", RunPrefabs::kFoodBalloon, sizes.Members);
    restaurant.CustomerEmoticonPooler = BuildPool<CustomerEmoticonPooler>(parent, "CustomerEmoticonPooler",
                                                                          RunPrefabs::kCustomerEmoticon, sizes.Members);
    // A group shows one score number and then one blueprint as it leaves.
    restaurant.ScoreTextPooler =
        BuildPool<ScoreTextPooler>(parent, "ScoreTextPooler", RunPrefabs::kScoreText, sizes.Tables());
    restaurant.BlueprintPooler =
        BuildPool<BlueprintPooler>(parent, "BlueprintPooler", RunPrefabs::kBlueprint, sizes.Tables());
    restaurant.ObstaclePooler = GameObject::Create("ObstaclePooler", &parent)
                                    ->AddComponent<ObstaclePooler>(restaurant, ObstaclePooler::Route::Run);
    restaurant.MainMenuObstaclePooler = GameObject::Create("MainMenuObstaclePooler", &parent)
                                            ->AddComponent<ObstaclePooler>(restaurant, ObstaclePooler::Route::MainMenu);
}

}  // namespace

Restaurant* BuildRestaurant(GameObject* parent, const RoomLayout& layout) {
    RunPrefabs::Register();
    GameObject* root = GameObject::Create("Restaurant", parent);
    auto* restaurant = root->AddComponent<Restaurant>();
    GameObject* door = GameObject::Create("Door", root);
    door->GetTransform().SetPosition(layout.Door.Position);
    door->GetTransform().SetEulerAngles({0.0f, layout.Door.Yaw, 0.0f});
    DoorModel::Build(*door, layout.Door.Width);
    restaurant->Door = door->AddComponent<Door>();
    restaurant->Door->Animator = door->AddComponent<platform::anim::Animator>();
    restaurant->Door->Animator->SetController(
        platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/Door"));
    GameObject* tables = GameObject::Create("Tables", root);
    PoolSizes sizes;
    for (size_t i = 0; i < layout.Tables.size(); ++i) {
        // Pushed in layout order, so GetTable(i) returns the table of layout entry i.
        restaurant->Tables.push_back(BuildTable(*tables, *restaurant, layout.Tables[i], i));
        (layout.Tables[i].Type == Enum::Table::Big ? sizes.BigTables : sizes.SmallTables) += 1;
        // Counts the largest group that may sit here, not the chairs, so spare chairs do not
        // enlarge the balloon and emoticon pools.
        sizes.Members += LargestGroupFor(layout.Tables[i].Type);
    }
    // The obstacle pools check their routes against the way-points.
    restaurant->ObstaclePoints = layout.Waypoints;
    // Has to follow the loop, as the sizes are complete only after the last table.
    BuildPools(*GameObject::Create("Pools", root), *restaurant, sizes);
    return restaurant;
}

}  // namespace Tamri

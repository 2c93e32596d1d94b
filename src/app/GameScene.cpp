/*
 * Builds the restaurant view in a world and hands back pointers to the parts the game uses later.
 * A staging is first turned into a StagingPlan, read from the sample asset, computed as a full
 * house or left at its defaults, and only then are objects created from the plan and the
 * RoomLayout. Camera and light come first, then the room, stands, bin and waiter; Stage comes last
 * because it looks up the tables, chairs and waiter already stored in the GameScene. The helpers
 * share that GameScene and fill it as they go.
 */
#include "app/GameScene.h"

#include "data/Const.h"
#include "data/DesignDataError.h"
#include "data/DesignReader.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "run/CameraRig.h"
#include "run/RoomLayout.h"
#include "run/models/BinModel.h"
#include "run/models/CustomerModels.h"
#include "run/models/DecorModels.h"
#include "run/models/DishModels.h"
#include "run/models/DoorModel.h"
#include "run/models/EffectModels.h"
#include "run/models/ObstacleModels.h"
#include "run/models/PersonModel.h"
#include "run/models/RoomModels.h"
#include "run/models/StandModels.h"
#include "run/models/TableModels.h"
#include "run/models/WaiterModel.h"

#include <optional>
#include <string>

namespace Tamri {
namespace {

using platform::GameObject;

constexpr const char* kStaging = "scenes/DemoStaging";
// Opens the context given to each DesignReader here, so an error names the part at fault, such as
// "Demo staging group 2".
constexpr const char* kStagingAsset = "Demo staging";
constexpr float kFramedAspect = 16.0f / 9.0f;

// Throws DesignDataError when the asset is missing, the same type the header promises for a broken
// staging, so callers handle one kind of failure.
std::string ReadAsset(const char* address) {
    auto asset = platform::TextAsset::Load(platform::AssetSource::Default(), address);
    if (!asset) throw DesignDataError(std::string("the asset ") + address + " is missing");
    return asset->Text();
}

// Chairs and Dishes are parallel lists indexed by group member: member m sits on chair Chairs[m]
// of the table and is served Dishes[m]. Both must be as long as the group has members, since Seat
// indexes them without checking. An empty optional means no plate.
struct StagedGroup {
    int Table = 0;
    GroupType Type = GroupType::TeenBoy;
    std::vector<int> Chairs;
    std::vector<std::optional<Enum::Food>> Dishes;
};

struct StagedObstacle {
    Enum::Obstacle Kind = Enum::Obstacle::Granma;
    glm::vec3 Position{0.0f};
    float Yaw = 0;
};

// The defaults matter on their own: for the stagings None and Run nothing fills the plan, yet
// Build still takes the stand dishes and the waiter's place from it. StandFoods and WaiterDishes
// are indexed by the numeric value of Enum::FoodDirection.
struct StagingPlan {
    std::array<Enum::Food, 2> StandFoods{Enum::Food::NasiGoreng, Enum::Food::Hamburger};
    glm::vec3 WaiterPosition{0.0f, 0.0f, -4.5f};
    float WaiterYaw = 180;
    std::array<std::optional<Enum::Food>, 2> WaiterDishes{};
    std::vector<StagedGroup> Groups;
    std::optional<StagedObstacle> Obstacle;
    std::vector<glm::vec3> Bananas;
};

glm::vec3 Point(const DesignReader& record, std::string_view field) {
    const std::vector<float> v = record.Floats(field);
    if (v.size() != 3) record.Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {v[0], v[1], v[2]};
}

// An empty name is a valid answer meaning no dish, while an unknown name or a value that is not a
// string fails with the record's context.
std::optional<Enum::Food> Dish(const DesignReader& record, const nlohmann::json& value) {
    if (!value.is_string()) record.Fail("a dish must be a dish's name or empty, not " + value.dump());
    const std::string name = value.get<std::string>();
    if (name.empty()) return std::nullopt;
    if (auto food = TryEnumParse<Enum::Food>(name)) return food;
    record.Fail("'" + name + "' is not a dish");
}

// Reads the sample staging and checks its groups against the room before anything is built. Table
// numbers, chair numbers and the number of chairs are verified here because Seat later uses them
// directly as indices. A missing stands, waiter or obstacle entry keeps the plan's default.
StagingPlan ReadSample(const RoomLayout& room) {
    const auto json = DesignReader::Parse(ReadAsset(kStaging), kStagingAsset);
    const DesignReader staging(kStagingAsset, json);
    StagingPlan plan;
    if (staging.Has("stands")) {
        const DesignReader stands(std::string(kStagingAsset) + " stands", json.at("stands"));
        plan.StandFoods = {stands.Enumeration<Enum::Food>("Left"), stands.Enumeration<Enum::Food>("Right")};
    }
    if (staging.Has("waiter")) {
        const auto& w = json.at("waiter");
        const DesignReader waiter(std::string(kStagingAsset) + " waiter", w);
        plan.WaiterPosition = Point(waiter, "position");
        plan.WaiterYaw = waiter.Float("yaw", 0);
        if (waiter.Has("dishes")) {
            const DesignReader dishes(waiter.Context() + " dishes", w.at("dishes"));
            // The enum's name is the key in the asset and its value the slot in the plan. A side
            // that is not listed stays empty.
            for (const auto& [side, name] : EnumValues<Enum::FoodDirection>()) {
                if (dishes.Has(name))
                    plan.WaiterDishes[static_cast<size_t>(side)] = Dish(dishes, w.at("dishes").at(name));
            }
        }
    }
    const auto& groups = staging.Array("groups");
    for (size_t i = 0; i < groups.size(); ++i) {
        const DesignReader entry(std::string(kStagingAsset) + " group " + std::to_string(i), groups[i]);
        // Dishes start empty here and are filled below, once the table and chairs have passed
        // their checks.
        StagedGroup group{entry.Int("table"), entry.Enumeration<GroupType>("type"), entry.Ints("chairs"), {}};
        if (group.Table < 0 || group.Table >= static_cast<int>(room.Tables.size())) entry.Fail("no such table");
        const auto members = static_cast<int>(CustomerModels::Members(group.Type).size());
        if (static_cast<int>(group.Chairs.size()) != members) entry.Fail("one chair per member is needed");
        for (int chair : group.Chairs) {
            if (chair < 0 || chair >= static_cast<int>(room.Tables[static_cast<size_t>(group.Table)].Chairs.size())) {
                entry.Fail("table " + std::to_string(group.Table) + " has no chair " + std::to_string(chair));
            }
        }
        for (const auto& dish : entry.Array("dishes")) group.Dishes.push_back(Dish(entry, dish));
        // Brings the dishes to one per member. In a group of three with one dish listed, the other
        // two get empty optionals and sit without a plate; a fourth dish would be dropped.
        group.Dishes.resize(static_cast<size_t>(members));
        plan.Groups.push_back(std::move(group));
    }
    if (staging.Has("obstacle")) {
        const DesignReader o(std::string(kStagingAsset) + " obstacle", json.at("obstacle"));
        plan.Obstacle = StagedObstacle{o.Enumeration<Enum::Obstacle>("kind"), Point(o, "position"), o.Float("yaw", 0)};
    }
    for (const auto& banana : staging.Array("bananas")) {
        if (!banana.is_array() || banana.size() != 3) staging.Fail("a banana must be a point [x, y, z]");
        plan.Bananas.emplace_back(banana[0].get<float>(), banana[1].get<float>(), banana[2].get<float>());
    }
    return plan;
}

// Every table seated with a group of its size and every customer served: the most the room ever draws.
StagingPlan FullHouse(const RoomLayout& room) {
    StagingPlan plan;
    plan.WaiterPosition = {0.0f, 0.0f, -0.8f};
    plan.WaiterDishes = {Enum::Food::SotoAyam, Enum::Food::Pizza};
    const GroupType small[] = {GroupType::Couple, GroupType::TeenBoy, GroupType::TeenGirl};
    int dish = 0, smallCount = 0, bigCount = 0;
    for (size_t t = 0; t < room.Tables.size(); ++t) {
        // Big tables alternate Family and SmallFamily, starting with Family; the other tables
        // cycle through the three small groups. Each kind has its own counter, so the order in
        // which the layout mixes table sizes does not disturb either sequence.
        const bool big = room.Tables[t].Type == Enum::Table::Big;
        const GroupType type =
            big ? (bigCount++ % 2 == 0 ? GroupType::Family : GroupType::SmallFamily) : small[smallCount++ % 3];
        StagedGroup group{static_cast<int>(t), type, {}, {}};
        for (size_t m = 0; m < CustomerModels::Members(type).size(); ++m) {
            // Members take chairs 0, 1, 2 and so on, so a table in the layout needs at least as
            // many chairs as its group has members.
            group.Chairs.push_back(static_cast<int>(m));
            // The dish counter runs on across tables instead of restarting, which spreads all six
            // values over the room: the sixth customer gets value 5 and the seventh starts again
            // at 0.
            group.Dishes.push_back(static_cast<Enum::Food>(dish++ % 6));
        }
        plan.Groups.push_back(std::move(group));
    }
    plan.Obstacle = StagedObstacle{Enum::Obstacle::Punk, {3.0f, 0.0f, -0.7f}, 270.0f};
    plan.Bananas = {{-3.0f, 0.0f, -0.7f}};
    return plan;
}

// Creates a child whose position and yaw, in degrees about the vertical axis, are relative to the
// parent. Nested calls therefore add up: a chair placed under a table moves and turns with it.
GameObject* Place(GameObject& parent, const std::string& name, const glm::vec3& position, float yaw) {
    GameObject* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return object;
}

void BuildCameraAndLight(platform::World& world, const RoomLayout& look, GameScene& scene) {
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag(platform::Camera::kMainCameraTag);
    scene.MainCamera = camera->AddComponent<platform::Camera>();
    scene.MainCamera->SetBackgroundColor(glm::vec4(look.Light.Background, 1.0f));
    scene.MainCamera->SetClipPlanes(0.3f, 80.0f);
    // The views are framed for 16:9; a narrower window shows more above and below, never less of the sides.
    scene.MainCamera->SetFitAspect(kFramedAspect);
    scene.Rig = camera->AddComponent<CameraRig>(look.Cameras);
    // Puts the rig at the restaurant view at once, so the scene has a defined view before any move
    // is asked for.
    scene.Rig->Snap(Enum::CameraPosition::Restaurant);

    GameObject* sun = world.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles(look.Light.Rotation);
    auto* light = sun->AddComponent<platform::Light>();
    light->SetColor(look.Light.Color);
    light->SetIntensity(look.Light.Intensity);
    light->SetAmbient(look.Light.Sky, look.Light.Ground);
}

// Tables are stored in layout order, so a table's index in the layout is also its index in
// scene.Tables. Seat relies on that and on the "Chair" plus index names, by which it finds the
// chairs again.
void BuildTables(GameObject& root, const RoomLayout& room, GameScene& scene) {
    GameObject* tables = GameObject::Create("Tables", &root);
    for (size_t i = 0; i < room.Tables.size(); ++i) {
        const auto& layout = room.Tables[i];
        GameObject* table = Place(*tables, "Table" + std::to_string(i), layout.Position, layout.Yaw);
        TableModels::BuildTable(*table, layout.Type);
        for (size_t c = 0; c < layout.Chairs.size(); ++c) {
            TableModels::BuildChair(*Place(*table, "Chair" + std::to_string(c), layout.Chairs[c], 0));
        }
        scene.Tables.push_back(table);
    }
}

// Builds a model for each dish of a side up front and shows just the planned one. Changing the
// dish later is then a matter of switching models on and off through scene.StandModels. A planned
// dish that does not belong to the side would leave that stand with no model shown.
void BuildStands(GameObject& root, const RoomLayout& look, GameScene& scene, const StagingPlan& plan) {
    for (const RoomLayout::StandLayout& layout : look.Stands) {
        const auto side = static_cast<size_t>(layout.Side);
        GameObject* stand = Place(root, "FoodStand" + EnumName(layout.Side), layout.Position, layout.Yaw);
        std::array<glm::vec3, 2> places{};
        // The layout gives the places in world space but the models are children of the stand, so
        // they are converted, and only after Place has set the stand's transform. For a stand at
        // (2, 0, 0) without rotation, the place (2.5, 1, 0) becomes (0.5, 1, 0).
        for (size_t i = 0; i < 2; ++i) places[i] = stand->GetTransform().InverseTransformPoint(layout.Places[i]);
        const auto& foods = layout.Side == Enum::FoodDirection::Left ? Const::NationalFood : Const::InternationalFood;
        for (Enum::Food food : foods) {
            GameObject* model = StandModels::Build(*stand, food, places);
            model->SetActive(food == plan.StandFoods[side]);
            scene.StandModels[side][food] = model;
        }
    }
}

// Seats one group at its table, which must already be in scene.Tables. The objects nest as chair,
// "Seated", customer and plate; the middle one carries the turn, worked out from the chair's
// position relative to the table, so the chair itself keeps its rotation.
void Seat(const RoomLayout& room, const StagedGroup& group, GameScene& scene) {
    GameObject* table = scene.Tables.at(static_cast<size_t>(group.Table));
    const auto members = CustomerModels::Members(group.Type);
    for (size_t m = 0; m < members.size(); ++m) {
        const int chairIndex = group.Chairs[m];
        GameObject* chair = table->Find("Chair" + std::to_string(chairIndex));
        const glm::vec3& at = room.Tables[static_cast<size_t>(group.Table)].Chairs[static_cast<size_t>(chairIndex)];
        GameObject* seat = Place(*chair, "Seated", {0, 0, 0}, TableModels::SeatYaw(at));
        GameObject* member = PersonModel::Build(*seat, "Customer" + std::to_string(m), members[m]);
        PersonModel::SetSeated(*member, true, TableModels::kSeatHeight);
        if (const auto& dish = group.Dishes[m]) {
            // The plate hangs from the customer and so turns with the seat: 0.45 along the
            // customer's own z axis and just above the table top.
            GameObject* plate = Place(*member, "Plate", {0, TableModels::kTopHeight + 0.005f, 0.45f}, 0);
            DishModels::Build(*plate, *dish);
        }
        scene.Customers.push_back(member);
    }
}

// Applies a plan to a scene that already has its waiter and, if the plan holds groups, its tables.
// Both of the waiter's sides are passed to Carry, an empty one as an empty optional.
void Stage(GameObject& root, const RoomLayout& room, const StagingPlan& plan, GameScene& scene) {
    scene.Waiter->GetTransform().SetLocalPosition(plan.WaiterPosition);
    scene.Waiter->GetTransform().SetLocalEulerAngles({0, plan.WaiterYaw, 0});
    for (const auto& [side, name] : EnumValues<Enum::FoodDirection>()) {
        WaiterModel::Carry(*scene.Waiter, side, plan.WaiterDishes[static_cast<size_t>(side)]);
    }
    for (const StagedGroup& group : plan.Groups) Seat(room, group, scene);
    if (plan.Obstacle) {
        GameObject* at = Place(root, "Obstacle", plan.Obstacle->Position, plan.Obstacle->Yaw);
        scene.Obstacle = ObstacleModels::Build(*at, plan.Obstacle->Kind);
    }
    for (const glm::vec3& banana : plan.Bananas) {
        ObstacleModels::BuildBanana(*Place(root, "BananaPeel", banana, 35.0f));
    }
}

std::vector<glm::vec3> NodePositions(const RoomLayout& room) {
    std::vector<glm::vec3> positions;
    for (const RoomLayout::NodeLayout& node : room.Nodes) positions.push_back(node.Area.Position);
    return positions;
}

}  // namespace

GameScene GameScene::Build(platform::World& world, Staging staging) {
    return Build(world, staging, RoomLayout::Load());
}

// The plan is made before the first object is created, so a broken staging throws while the world
// is still untouched.
GameScene GameScene::Build(platform::World& world, Staging staging, const RoomLayout& room) {
    StagingPlan plan;
    if (staging == Staging::Sample) plan = ReadSample(room);
    if (staging == Staging::FullHouse) plan = FullHouse(room);

    GameScene scene;
    BuildCameraAndLight(world, room, scene);
    scene.Root = world.CreateObject("Restaurant View");
    GameObject& root = *scene.Root;
    scene.Floor = RoomModels::BuildFloor(root, room)->GetComponent<platform::MeshRenderer>();
    scene.Wall = RoomModels::BuildWalls(root, room, room.Door)->GetComponent<platform::MeshRenderer>();
    RoomModels::BuildWalkway(root, NodePositions(room));
    RoomModels::BuildWayPoints(root, room.Waypoints);
    for (const RoomLayout::Decoration& decoration : room.Decorations) DecorModels::Build(root, decoration);
    // For a run, scene.Door stays null and scene.Tables stays empty here, so code using them must
    // allow for that.
    if (staging != Staging::Run) {
        scene.Door = Place(root, "Door", room.Door.Position, room.Door.Yaw);
        DoorModel::Build(*scene.Door, room.Door.Width);
        BuildTables(root, room, scene);
    }
    BuildStands(root, room, scene, plan);
    scene.Bin = Place(root, "TrashBin", room.Bin, 180.0f);
    BinModel::Build(*scene.Bin);
    scene.LuckyDayEffect = EffectModels::BuildLuckyDaySparkles(root, room);
    scene.Waiter = WaiterModel::Build(*Place(root, "Player", {0, 0, 0}, 0));
    // Set here as well as in Stage because the staging None skips Stage; with the default plan the
    // waiter stands at z -4.5, turned by 180 degrees.
    scene.Waiter->GetTransform().SetLocalPosition(plan.WaiterPosition);
    scene.Waiter->GetTransform().SetLocalEulerAngles({0, plan.WaiterYaw, 0});
    // Run does go through Stage, but its default plan has no groups, obstacle or bananas, so only
    // the waiter is affected.
    if (staging != Staging::None) Stage(root, room, plan, scene);
    return scene;
}

}  // namespace Tamri

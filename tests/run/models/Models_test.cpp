/*
 * Builds the models of customers, waiter, dishes, stands, tables, obstacles and walkway and
 * measures what comes out. Heights are taken from the mesh vertices in world space, and parts are
 * found by the names in ModelParts, which posing and costume changes rely on as well. Meshes are
 * compared by pointer, which works because DishModels hands out one shared mesh for each dish.
 * Each test that builds objects creates a harness first.
 */
#include "data/Const.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/CustomerModels.h"
#include "run/models/DishModels.h"
#include "run/models/ModelParts.h"
#include "run/models/ObstacleModels.h"
#include "run/models/PersonModel.h"
#include "run/models/RoomModels.h"
#include "run/models/StandModels.h"
#include "run/models/TableModels.h"
#include "run/models/WaiterModel.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using platform::GameObject;
using namespace Tamri;

int Renderers(const GameObject& root) {
    std::vector<platform::MeshRenderer*> found;
    root.GetComponentsInChildren(found, true);
    return static_cast<int>(found.size());
}

glm::vec3 Top(const GameObject& root) {
    std::vector<platform::MeshRenderer*> found;
    root.GetComponentsInChildren(found);
    // Each vertex is taken to world space, so bent or turned parts are measured where they really
    // are. An object without renderers gives -1e9.
    float top = -1e9f;
    for (auto* r : found) {
        for (const auto& v : r->GetMesh()->Vertices()) {
            top = std::max(top, r->GetTransform().TransformPoint(v.position).y);
        }
    }
    return {0, top, 0};
}

void ExpectFigure(GameObject& person) {
    // The part names are a contract: seating looks up legs and shins by name, and costumes look up
    // the hat, dress and shoes.
    for (const char* part : {ModelParts::Body, ModelParts::Upper, ModelParts::Dress, ModelParts::Hat,
                             ModelParts::LeftArm, ModelParts::RightArm, ModelParts::LeftLeg, ModelParts::RightLeg,
                             ModelParts::LeftShin, ModelParts::RightShin, ModelParts::LeftShoe,
                             ModelParts::RightShoe, ModelParts::LeftHand, ModelParts::RightHand}) {
        EXPECT_NE(person.Find(part), nullptr) << person.Name() << " lacks " << part;
    }
}

TEST(Models, EveryGroupKindHasOneFigureAMemberAndStandsAsTallAsItsLook) {
    testsupport::Harness game;
    GameObject* room = GameObject::Create("Room");
    const std::map<GroupType, size_t> sizes = {{GroupType::TeenBoy, 1}, {GroupType::TeenGirl, 1},
                                               {GroupType::Couple, 2}, {GroupType::SmallFamily, 3},
                                               {GroupType::Family, 4}};
    std::set<std::uint32_t> shirts;
    for (const auto& [type, size] : sizes) {
        const auto members = CustomerModels::Build(*room, type);
        // An ASSERT, because the loop below indexes members and looks by this size.
        ASSERT_EQ(members.size(), size) << EnumName(type);
        const auto looks = CustomerModels::Members(type);
        for (size_t i = 0; i < size; ++i) {
            ExpectFigure(*members[i]);
            // Members come back in the order of their looks, so index i stands for the same person
            // in both lists.
            EXPECT_NEAR(Top(*members[i]).y, looks[i].Height, 0.12f) << EnumName(type) << " member " << i;
        }
        // Packed to an integer so that a set can hold it. Two kinds with the same shirt would
        // collapse into one entry and leave fewer than five.
        shirts.insert(platform::PackColor(looks.front().Top));
    }
    // Each kind is told apart by the colour of its first member's shirt.
    EXPECT_EQ(shirts.size(), sizes.size());
}

TEST(Models, SittingLowersTheHipsToTheSeatAndBendsTheKnees) {
    testsupport::Harness game;
    GameObject* person = PersonModel::Build(*GameObject::Create("Chair"), "Sitter", CustomerModels::Members(GroupType::Couple)[0]);
    // Taken before sitting down, as the reference for both the seated and the restored height.
    const float standing = Top(*person).y;
    PersonModel::SetSeated(*person, true, TableModels::kSeatHeight);
    const float hips = person->Find(ModelParts::LeftLeg)->GetTransform().Position().y;
    // A leg's origin is the hip joint, so its height is the hip height, which is 0.02 above the
    // seat.
    EXPECT_NEAR(hips, TableModels::kSeatHeight + 0.02f, 1e-4f);
    EXPECT_LT(Top(*person).y, standing - 0.1f);
    // The thigh points ahead, the shin down again.
    const glm::vec3 knee = person->Find(ModelParts::LeftShin)->GetTransform().Position();
    // The shin's origin is the knee. It lies ahead of the hip and level with it, which holds only
    // when the thigh is horizontal.
    EXPECT_GT(knee.z, 0.2f);
    EXPECT_NEAR(knee.y, hips, 1e-3f);
    PersonModel::SetSeated(*person, false);
    EXPECT_NEAR(Top(*person).y, standing, 1e-4f);
}

TEST(Models, TheWaiterCarriesADishInEachHandAndWearsSwappableCostumeSlots) {
    testsupport::Harness game;
    GameObject* waiter = WaiterModel::Build(*GameObject::Create("Player"));
    ExpectFigure(*waiter);
    for (const auto& [side, name] : EnumValues<Enum::FoodDirection>()) {
        GameObject* hand = WaiterModel::Hand(*waiter, side);
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->Name(), std::string(name) + "Hand");
        GameObject* dish = hand->Find(ModelParts::Dish);
        ASSERT_NE(dish, nullptr);
        // The dish object is there from the start but hidden. Carry shows it and swaps its mesh,
        // and std::nullopt hides it again.
        EXPECT_FALSE(dish->ActiveSelf());
        WaiterModel::Carry(*waiter, side, Enum::Food::Pizza);
        EXPECT_TRUE(dish->ActiveSelf());
        EXPECT_EQ(dish->GetComponent<platform::MeshRenderer>()->GetMesh(), DishModels::Mesh(Enum::Food::Pizza));
        // The carried plate stays level however the arm is held.
        EXPECT_NEAR(glm::dot(dish->GetTransform().Up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
        EXPECT_GT(dish->GetTransform().Position().y, 0.8f);
        WaiterModel::Carry(*waiter, side, std::nullopt);
        EXPECT_FALSE(dish->ActiveSelf());
    }
    for (const char* slot : {ModelParts::Hat, ModelParts::Dress, ModelParts::LeftShoe, ModelParts::RightShoe}) {
        EXPECT_NE(waiter->Find(slot)->GetComponent<platform::MeshRenderer>(), nullptr) << slot;
    }
    // On skates: the wheels touch the floor.
    std::vector<platform::MeshRenderer*> renderers;
    waiter->GetComponentsInChildren(renderers);
    // Finds the lowest vertex in world space. The check fails both when the waiter floats and when
    // the wheels sink by more than 0.005.
    float lowest = 1e9f;
    for (auto* r : renderers) {
        for (const auto& v : r->GetMesh()->Vertices()) lowest = std::min(lowest, r->GetTransform().TransformPoint(v.position).y);
    }
    EXPECT_NEAR(lowest, 0.0f, 0.005f);
}

TEST(Models, DishesAreSixDifferentMeshesOnPlatesOfOneSize) {
    // Holds addresses, so six entries prove six separate mesh objects; a mesh shared by two foods
    // would count once.
    std::set<const platform::Mesh*> meshes;
    for (const auto& [food, name] : EnumValues<Enum::Food>()) {
        const auto mesh = DishModels::Mesh(food);
        EXPECT_EQ(mesh, DishModels::Mesh(food)) << "made once and shared";
        meshes.insert(mesh.get());
        // A base at height 0 lets a dish be set on a hand or plate place without an offset.
        EXPECT_NEAR(mesh->BoundsMin().y, 0.0f, 1e-4f) << name;
        EXPECT_LT(mesh->BoundsMax().y, 0.16f) << name;
        EXPECT_LE(std::max(mesh->BoundsMax().x, mesh->BoundsMax().z), DishModels::kPlateRadius + 0.02f) << name;
    }
    EXPECT_EQ(meshes.size(), 6u);
}

TEST(Models, EachStandLookCooksItsDishOnBothPlates) {
    testsupport::Harness game;
    GameObject* side = GameObject::Create("FoodStand");
    const std::array<glm::vec3, 2> places{glm::vec3(-0.6f, 1.05f, 0.5f), glm::vec3(0.6f, 1.05f, 0.5f)};
    for (const auto& [food, name] : EnumValues<Enum::Food>()) {
        // All six looks are built under the same parent, so the lookups below start from the stand
        // itself, where Place0 is its own.
        GameObject* stand = StandModels::Build(*side, food, places);
        EXPECT_EQ(stand->Name(), name);
        EXPECT_TRUE(stand->GetComponent<platform::MeshRenderer>()->IsStatic());
        for (int i = 0; i < 2; ++i) {
            GameObject* place = stand->Find(std::string(ModelParts::Place) + std::to_string(i));
            ASSERT_NE(place, nullptr);
            // The places are given relative to the stand, hence the local position.
            EXPECT_EQ(place->GetTransform().LocalPosition(), places[static_cast<size_t>(i)]);
            GameObject* dish = place->Find(std::string(name));
            ASSERT_NE(dish, nullptr) << name;
            EXPECT_EQ(dish->GetComponent<platform::MeshRenderer>()->GetMesh(), DishModels::Mesh(food));
        }
    }
}

TEST(Models, ChairsFaceTheirTableAndTablesAreStatic) {
    testsupport::Harness game;
    for (auto type : {Enum::Table::Small, Enum::Table::Big}) {
        GameObject* table = GameObject::Create("Table");
        EXPECT_TRUE(TableModels::BuildTable(*table, type)->GetComponent<platform::MeshRenderer>()->IsStatic());
        for (float x : {-0.6f, 0.6f}) {
            GameObject* chair = GameObject::Create("Chair", table);
            // The position must be set before BuildChair, which has only the chair's place
            // relative to its table to work out the facing from.
            chair->GetTransform().SetLocalPosition({x, 0, 0.7f});
            const glm::vec3 facing = TableModels::BuildChair(*chair)->GetTransform().Forward();
            // A chair at x = -0.6 faces +x and one at 0.6 faces -x. A full 1 leaves nothing for z,
            // so the chair looks straight across and not at the table's centre, although it stands
            // at z = 0.7.
            EXPECT_NEAR(facing.x, x < 0 ? 1.0f : -1.0f, 1e-4f);
        }
    }
}

TEST(Models, ObstaclesLookApartAndThePeelLiesFlat) {
    testsupport::Harness game;
    GameObject* room = GameObject::Create("Room");
    std::set<std::uint32_t> tops;
    for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
        GameObject* obstacle = ObstacleModels::Build(*room, kind);
        EXPECT_EQ(obstacle->Name(), name);
        ExpectFigure(*obstacle);
        // Collects the shirt colours; two obstacles dressed alike would leave fewer than four
        // entries.
        tops.insert(platform::PackColor(ObstacleModels::Look(kind).Top));
    }
    EXPECT_EQ(tops.size(), 4u);
    GameObject* peel = ObstacleModels::BuildBanana(*room);
    EXPECT_LT(Top(*peel).y, 0.15f);
    EXPECT_GT(Renderers(*room), 4 * 10);
}

TEST(Models, TheWalkwayMarksEachNodeAndJoinsNeighboursOnARowOrColumn) {
    testsupport::Harness game;
    GameObject* room = GameObject::Create("Room");
    // Without nodes there is nothing to draw, and the caller gets null instead of an empty object.
    EXPECT_EQ(RoomModels::BuildWalkway(*room, {}), nullptr);
    // An L of three nodes and one off the grid: three tiles joined twice, one alone.
    const std::vector<glm::vec3> nodes = {{0, 0, 0}, {2, 0, 0}, {0, 0, 3}, {5, 0, 7}};
    GameObject* walkway = RoomModels::BuildWalkway(*room, nodes);
    ASSERT_NE(walkway, nullptr);
    auto* renderer = walkway->GetComponent<platform::MeshRenderer>();
    EXPECT_TRUE(renderer->IsStatic());
    // Each tile and each join is a quad of two triangles: 4 tiles + 2 joins = 6 quads, 12
    // triangles. The node at (5, 0, 7) shares neither x nor z with another, so it gets no join.
    EXPECT_EQ(renderer->GetMesh()->TriangleCount(), 2u * (nodes.size() + 2));
    EXPECT_GT(renderer->GetMesh()->BoundsMin().y, 0.0f) << "above the floor, never in it";
    EXPECT_LT(renderer->GetMesh()->BoundsMax().y, 0.02f);
}

}  // namespace

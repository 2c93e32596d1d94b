/*
 * Builds the run's pooled objects in code and files each builder under an address in the prefab
 * registry. Register is the entry point: it pairs addresses with builders that receive a root
 * object and add components, children, models and animators to it. Groups go through BuildGroup,
 * which calls BuildCustomer for each seat; walking obstacles go through BuildObstacle, which
 * combines AddObstacle, AddTrigger and BuildIceBlock. The parts are wired together by raw pointers
 * within one object tree, so replacing a child also means updating the component that points at
 * it.
 */
#include "run/RunPrefabs.h"

#include "data/DesignDataError.h"
#include "platform/ai/BehaviorTree.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/Blueprint.h"
#include "run/Customer.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/GroupBar.h"
#include "run/ObstacleBanana.h"
#include "run/ObstacleChild.h"
#include "run/ObstacleFreeze.h"
#include "run/ObstacleGranma.h"
#include "run/ObstacleGranpa.h"
#include "run/ObstaclePunk.h"
#include "run/Plate.h"
#include "run/ScoreText.h"
#include "run/models/CustomerModels.h"
#include "run/models/DishModels.h"
#include "run/models/ObstacleModels.h"
#include "run/models/ShopLooks.h"
#include "run/models/TableModels.h"

namespace Tamri::RunPrefabs {
namespace {

using platform::GameObject;

constexpr glm::vec3 kBalloonAnchor{0.0f, 2.1f, 0.0f};
// In front of the seated customer, on the table top.
constexpr glm::vec3 kPlateOffset{0.0f, 0.78f, 0.45f};

constexpr const char* kObstacleTag = "Obstacle";
// Where the punk's peel lands: a step ahead of him and a little to his right.
constexpr glm::vec3 kBananaSpawnOffset{0.3f, 0.0f, 0.9f};

// Turns a null load result into an error that names the address, so a builder stops here instead
// of giving an Animator an empty controller.
std::shared_ptr<const platform::anim::AnimatorController> Controller(const char* address) {
    auto controller = platform::anim::AnimatorController::Load(platform::AssetSource::Default(), address);
    if (!controller) throw DesignDataError(std::string("the animator controller ") + address + " is missing");
    return controller;
}

platform::anim::Animator* AddAnimator(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<platform::anim::Animator>();
    animator->SetController(Controller(controller));
    return animator;
}

// The index is both the name suffix and the position in CustomerModels::Members(group.Type), so
// that list needs at least GroupSize entries for the type.
Customer* BuildCustomer(GameObject& groupRoot, Group& group, int index) {
    GameObject* member = GameObject::Create("Customer" + std::to_string(index), &groupRoot);
    auto* customer = member->AddComponent<Customer>();
    GameObject* anchor = GameObject::Create("BallonPosition", member);
    anchor->GetTransform().SetLocalPosition(kBalloonAnchor);
    GameObject* plateObject = GameObject::Create("Plate", member);
    plateObject->GetTransform().SetLocalPosition(kPlateOffset);
    auto* plate = plateObject->AddComponent<Plate>();
    // A model for each listed food is built up front and paired with its food, so adding a food to
    // the enum's names adds a dish object to every customer.
    for (const auto& [food, name] : EnumValues<Enum::Food>()) {
        GameObject* dish = GameObject::Create(std::string(name), plateObject);
        DishModels::Build(*dish, food);
        plate->FoodObjects.push_back({food, dish});
    }
    GameObject* figure = PersonModel::Build(*member, "Figure", CustomerModels::Members(group.Type)[index]);
    PersonModel::SetSeated(*figure, true, TableModels::kSeatHeight);
    customer->Figure = AddAnimator(*figure, "anim/Customer");
    customer->Group = &group;
    customer->BallonPosition = &anchor->GetTransform();
    customer->Plate = plate;
    return customer;
}

// Freezing rotation keeps physics contacts from turning the body. Walking obstacles pass kinematic
// as false, the peel passes true.
void AddTrigger(GameObject& object, BaseObstacle& obstacle, float radius, bool kinematic) {
    object.SetTag(kObstacleTag);
    obstacle.Rigidbody = object.AddComponent<platform::Rigidbody>();
    obstacle.Rigidbody->SetIsKinematic(kinematic);
    obstacle.Rigidbody->SetFreezeRotation(true);
    auto* collider = object.AddComponent<platform::CircleCollider>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    obstacle.Collider = collider;
}

std::shared_ptr<platform::Material> IceMaterial() {
    // Built on the first call and shared by all ice blocks, so changing it through one block
    // changes the others too. The alpha of 0.55 depends on the transparent blend mode.
    static const auto material = [] {
        auto m = std::make_shared<platform::Material>("Ice", glm::vec4(0.72f, 0.9f, 1.0f, 0.55f));
        m->SetBlend(platform::BlendMode::Transparent);
        m->SetEmission(glm::vec3(0.12f, 0.16f, 0.2f));
        return m;
    }();
    return material;
}

// A clear block a little taller than the figure it holds, hidden until a freeze.
ObstacleFreeze* BuildIceBlock(GameObject& root, float height) {
    GameObject* ice = GameObject::Create("IceBlock", &root);
    platform::MeshBuilder b;
    // The centre lies at half the box height, which puts the bottom at the root's own level: a
    // figure 1.6 tall gets a box 1.8 tall centred at 0.9.
    b.SetColor(glm::vec4(1.0f)).RoundedBox({0.0f, (height + 0.2f) / 2, 0.0f}, {0.95f, height + 0.2f, 0.95f}, 0.1f);
    ice->AddComponent<platform::MeshRenderer>(b.Build(), IceMaterial());
    auto* freeze = ice->AddComponent<ObstacleFreeze>();
    freeze->Animator = AddAnimator(*ice, "anim/IceBlock");
    ice->SetActive(false);
    return freeze;
}

// The switch has no default, so a value outside these four cases reaches the throw. Register walks
// the enum's name table, so a kind named there but not handled here gets an address whose builder
// throws.
MoveObstacle* AddObstacle(GameObject& root, Enum::Obstacle kind) {
    switch (kind) {
        case Enum::Obstacle::Granma:
            return root.AddComponent<ObstacleGranma>();
        case Enum::Obstacle::Granpa:
            return root.AddComponent<ObstacleGranpa>();
        case Enum::Obstacle::Child:
            return root.AddComponent<ObstacleChild>();
        case Enum::Obstacle::Punk:
            return root.AddComponent<ObstaclePunk>();
    }
    throw std::out_of_range("no obstacle of kind " + EnumNameOrNumber(kind));
}

// The obstacle component comes first because the later steps store their tree, body, collider,
// animator and ice block in it.
void BuildObstacle(GameObject& root, Enum::Obstacle kind) {
    MoveObstacle* obstacle = AddObstacle(root, kind);
    obstacle->Tree = root.AddComponent<platform::ai::BehaviorTree>();
    AddTrigger(root, *obstacle, kind == Enum::Obstacle::Child ? 0.28f : 0.35f, false);
    GameObject* model = ObstacleModels::Build(root, kind);
    obstacle->Animator = AddAnimator(*model, "anim/Obstacle");
    // Sits on the model, the object that carries the animator, and holds a reference back to the
    // obstacle on the root.
    model->AddComponent<ObstacleModelEvents>(*obstacle);
    obstacle->Freeze = BuildIceBlock(root, ObstacleModels::Look(kind).Height);
    // Just the punk needs a landing point. As a child of the root it follows his position and
    // heading, so the offset stays relative to him.
    if (auto* punk = dynamic_cast<ObstaclePunk*>(obstacle)) {
        GameObject* landing = GameObject::Create("BananaSpawnLocation", &root);
        landing->GetTransform().SetLocalPosition(kBananaSpawnOffset);
        punk->BananaSpawnLocation = &landing->GetTransform();
    }
}

// Unlike the walking obstacles, the peel has its model and animator on the root itself, and it
// gets no behaviour tree or ice block.
void BuildObstacleBanana(GameObject& root) {
    auto* banana = root.AddComponent<ObstacleBanana>();
    AddTrigger(root, *banana, 0.3f, true);
    ObstacleModels::BuildBanana(root);
    banana->Animator = AddAnimator(root, "anim/Banana");
}

// The first registration wins, so a replacement template must be in place before Register runs,
// and a second Register call leaves these entries alone.
void RegisterMissing(const std::string& address, platform::Prefab::Builder builder) {
    if (!platform::Prefab::IsRegistered(address)) platform::Prefab::Register(address, std::move(builder));
}

template <class T>
void RegisterSimple(const char* address) {
    RegisterMissing(address, [](GameObject& root) { root.AddComponent<T>(); });
}

}  // namespace

// The Group is added before its members because each customer stores a pointer to it. Customers
// are pushed in index order, so Customers[i] is the child named with that i.
Group& BuildGroup(GameObject& root, GroupType type) {
    auto* group = root.AddComponent<Group>(type);
    for (int i = 0; i < GroupSize(type); ++i) group->Customers.push_back(BuildCustomer(root, *group, i));
    return *group;
}

std::string GroupAddress(GroupType type) { return "Group_" + EnumName(type); }

std::string ObstacleAddress(Enum::Obstacle kind) { return "Obstacle_" + EnumName(kind); }

// A value outside the enum gives 0, for which BuildGroup makes a group without customers.
int GroupSize(GroupType type) {
    switch (type) {
        case GroupType::TeenBoy:
        case GroupType::TeenGirl:
            return 1;
        case GroupType::Couple:
            return 2;
        case GroupType::SmallFamily:
            return 3;
        case GroupType::Family:
            return 4;
    }
    return 0;
}

void Register() {
    for (const auto& [type, name] : EnumValues<GroupType>()) {
        // The type is captured by value because the builder is kept after this loop variable is
        // gone.
        RegisterMissing(GroupAddress(type), [type](GameObject& root) { BuildGroup(root, type); });
    }
    RegisterSimple<GroupBar>(kGroupBar);
    RegisterSimple<FoodBalloon>(kFoodBalloon);
    RegisterSimple<CustomerEmoticon>(kCustomerEmoticon);
    RegisterSimple<ScoreText>(kScoreText);
    RegisterSimple<Blueprint>(kBlueprint);
    for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
        RegisterMissing(ObstacleAddress(kind), [kind](GameObject& root) { BuildObstacle(root, kind); });
    }
    RegisterMissing(kObstacleBanana, BuildObstacleBanana);
    ShopLooks::Register();
}

}  // namespace Tamri::RunPrefabs

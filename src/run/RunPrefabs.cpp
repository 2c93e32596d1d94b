#include "run/RunPrefabs.h"

#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "run/Blueprint.h"
#include "run/Customer.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/GroupBar.h"
#include "run/Plate.h"
#include "run/ScoreText.h"

namespace Tamri::RunPrefabs {
namespace {

using platform::GameObject;

constexpr glm::vec3 kBalloonAnchor{0.0f, 2.1f, 0.0f};
// In front of the seated customer, on the table top.
constexpr glm::vec3 kPlateOffset{0.0f, 0.78f, 0.45f};

Customer* BuildCustomer(GameObject& groupRoot, Group& group, int index) {
    GameObject* member = GameObject::Create("Customer" + std::to_string(index), &groupRoot);
    auto* customer = member->AddComponent<Customer>();
    GameObject* anchor = GameObject::Create("BallonPosition", member);
    anchor->GetTransform().SetLocalPosition(kBalloonAnchor);
    GameObject* plateObject = GameObject::Create("Plate", member);
    plateObject->GetTransform().SetLocalPosition(kPlateOffset);
    auto* plate = plateObject->AddComponent<Plate>();
    for (const auto& [food, name] : EnumValues<Enum::Food>()) {
        plate->FoodObjects.push_back({food, GameObject::Create(std::string(name), plateObject)});
    }
    customer->Group = &group;
    customer->BallonPosition = &anchor->GetTransform();
    customer->Plate = plate;
    return customer;
}

void RegisterMissing(const std::string& address, platform::Prefab::Builder builder) {
    if (!platform::Prefab::IsRegistered(address)) platform::Prefab::Register(address, std::move(builder));
}

template <class T>
void RegisterSimple(const char* address) {
    RegisterMissing(address, [](GameObject& root) { root.AddComponent<T>(); });
}

}  // namespace

Group& BuildGroup(GameObject& root, GroupType type) {
    auto* group = root.AddComponent<Group>(type);
    for (int i = 0; i < GroupSize(type); ++i) group->Customers.push_back(BuildCustomer(root, *group, i));
    return *group;
}

std::string GroupAddress(GroupType type) { return "Group_" + EnumName(type); }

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
        RegisterMissing(GroupAddress(type), [type](GameObject& root) { BuildGroup(root, type); });
    }
    RegisterSimple<GroupBar>(kGroupBar);
    RegisterSimple<FoodBalloon>(kFoodBalloon);
    RegisterSimple<CustomerEmoticon>(kCustomerEmoticon);
    RegisterSimple<ScoreText>(kScoreText);
    RegisterSimple<Blueprint>(kBlueprint);
}

}  // namespace Tamri::RunPrefabs

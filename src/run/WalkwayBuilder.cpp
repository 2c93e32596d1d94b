/*
 * Turns a room layout into scene objects: trigger volumes for the nodes, solid walls round the
 * floor, and the player with his body, collider and model. BuildWalkway hangs nodes and walls
 * under the restaurant's object and records the nodes in restaurant.Nodes; BuildPlayer stores the
 * player in restaurant.Player. Customer nodes fetch their table from the restaurant while they are
 * built, so the tables must be in place before BuildWalkway runs. Data that cannot be built ends
 * in a DesignDataError.
 */
#include "run/WalkwayBuilder.h"

#include "data/DesignDataError.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "run/NodeCrash.h"
#include "run/NodeCustomer.h"
#include "run/NodeFoodStand.h"
#include "run/NodeIntersection.h"
#include "run/NodeTrashBin.h"
#include "run/PlayerController.h"
#include "run/PlayerModel.h"
#include "run/Restaurant.h"
#include "run/TriggerCallback.h"
#include "run/models/ModelParts.h"
#include "run/models/WaiterModel.h"
#include "ui/Flicker.h"

namespace Tamri {
namespace {

using platform::GameObject;
using NodeKind = RoomLayout::NodeKind;

constexpr float kWallThickness = 1.0f;

// Adds the component that matches the layout's kind and fills in the fields specific to that kind.
// What all kinds share, Directions and Restaurant, is left to BuildNode.
BaseNode* AddNode(GameObject& object, Restaurant& restaurant, const RoomLayout::NodeLayout& layout) {
    switch (layout.Kind) {
        case NodeKind::Intersection: {
            auto* node = object.AddComponent<NodeIntersection>();
            node->CanIntersect = layout.CanIntersect;
            return node;
        }
        case NodeKind::FoodStand: {
            auto* node = object.AddComponent<NodeFoodStand>();
            node->Stand = layout.Stand;
            node->IsLeft = layout.IsLeft;
            return node;
        }
        case NodeKind::Customer: {
            auto* node = object.AddComponent<NodeCustomer>();
            // The cast needs a table number that is not negative, since -1 would turn into a huge
            // index; CheckWalkway rejects such layouts.
            node->Table = restaurant.GetTable(static_cast<size_t>(layout.Table));
            return node;
        }
        case NodeKind::TrashBin:
            return object.AddComponent<NodeTrashBin>();
        case NodeKind::Crash:
            return object.AddComponent<NodeCrash>();
    }
    // Reached when Kind holds a value without a case above; each case returns.
    throw DesignDataError("Restaurant layout: a node of an unknown kind");
}

void BuildNode(GameObject& parent, Restaurant& restaurant, const RoomLayout::NodeLayout& layout, size_t index) {
    GameObject* object = GameObject::Create("Node" + std::to_string(index), &parent);
    object->GetTransform().SetPosition(layout.Area.Position);
    auto* volume = object->AddComponent<platform::BoxCollider>();
    // Area.Size is a floor pair, so its y is the depth along z; the volume is 1 high.
    volume->SetSize({layout.Area.Size.x, 1.0f, layout.Area.Size.y});
    volume->SetIsTrigger(true);
    BaseNode* node = AddNode(*object, restaurant, layout);
    node->Directions = layout.Directions;
    node->Restaurant = &restaurant;
    // Nodes are appended in layout order, so with a list that starts empty, restaurant.Nodes[i] is
    // the node of layout entry i.
    restaurant.Nodes.push_back(node);
}

void BuildWall(GameObject& parent, const char* name, glm::vec2 centre, glm::vec2 size) {
    GameObject* wall = GameObject::Create(name, &parent);
    wall->GetTransform().SetPosition({centre.x, 0.0f, centre.y});
    wall->AddComponent<platform::BoxCollider>()->SetSize({size.x, 1.0f, size.y});
}

// The walls he meets stand in from the drawn ones by what his figure reaches
// beyond his body, so that skating into a wall stops the figure at it rather
// than the body, with arms and plates through it.
void BuildWalls(GameObject& parent, const RoomLayout& walkway) {
    const glm::vec2 inset(PlayerController::kFigureReach - PlayerController::kRadius);
    const glm::vec2 min = walkway.RoomMin + inset, max = walkway.RoomMax - inset;
    const glm::vec2 middle = (min + max) * 0.5f, size = max - min;
    const float half = kWallThickness * 0.5f;
    GameObject* walls = GameObject::Create("Walls", &parent);
    // Each wall is centred half a thickness outside the inset edge, which puts its inner face on
    // that edge: with min.x at 0.2 the left wall is centred at -0.3 and spans -0.8 to 0.2. The
    // side walls run one thickness further at both ends, to close the corners that the front and
    // back walls leave open.
    BuildWall(*walls, "Left", {min.x - half, middle.y}, {kWallThickness, size.y + 2 * kWallThickness});
    BuildWall(*walls, "Right", {max.x + half, middle.y}, {kWallThickness, size.y + 2 * kWallThickness});
    BuildWall(*walls, "Front", {middle.x, min.y - half}, {size.x, kWallThickness});
    BuildWall(*walls, "Back", {middle.x, max.y + half}, {size.x, kWallThickness});
}

PlayerModel* BuildModel(GameObject& player, GameObject* figure) {
    if (figure) {
        // A figure passed in may carry a pose from elsewhere; it is moved under the player and its
        // local position and angles are zeroed, so that it stands on his body and faces as he
        // does.
        figure->SetParent(&player, false);
        figure->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        figure->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    } else {
        figure = WaiterModel::Build(player);
    }
    auto* model = figure->AddComponent<PlayerModel>();
    model->Animator = figure->AddComponent<platform::anim::Animator>();
    auto controller = platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/Waiter");
    // Without this check a missing asset would hand the animator an empty controller.
    if (!controller) throw DesignDataError("the animator controller anim/Waiter is missing");
    model->Animator->SetController(controller);
    model->Flicker = figure->AddComponent<Flicker>();
    model->Flicker->Objects = {figure->Find(ModelParts::Body)};
    model->CostumeMeshes = PlayerModel::FindCostumeMeshes(*figure);
    return model;
}

}  // namespace

void BuildWalkway(Restaurant& restaurant, const RoomLayout& walkway) {
    GameObject* nodes = GameObject::Create("Walkway", &restaurant.GetGameObject());
    for (size_t i = 0; i < walkway.Nodes.size(); ++i) BuildNode(*nodes, restaurant, walkway.Nodes[i], i);
    BuildWalls(restaurant.GetGameObject(), walkway);
}

PlayerController* BuildPlayer(GameObject* parent, Restaurant& restaurant, const RoomLayout& walkway,
                              GameObject* figure) {
    GameObject* object = GameObject::Create("Player", parent);
    object->SetTag(PlayerController::kTag);
    object->GetTransform().SetPosition(walkway.PlayLocation);
    auto* body = object->AddComponent<platform::Rigidbody>();
    // Contacts with the walls must not turn the body.
    body->SetFreezeRotation(true);
    object->AddComponent<platform::CircleCollider>()->SetRadius(PlayerController::kRadius);
    auto* player = object->AddComponent<PlayerController>();
    player->Rigidbody = body;
    player->PlayLocation = walkway.PlayLocation;
    player->Restaurant = &restaurant;
    restaurant.Player = player;
    player->Model = BuildModel(*object, figure);
    auto* triggers = object->AddComponent<TriggerCallback>();
    // Both calls get each collider that enters, the intersection first and the crash second. The
    // lambdas hold a plain pointer to the player, who is a component of the same object as the
    // callback.
    triggers->OnEnter.AddPersistentListener([player](platform::Collider& other) {
        player->EnterIntersection(other);
        player->CheckObstacleCrash(other);
    });
    triggers->OnExit.AddPersistentListener([player](platform::Collider& other) { player->ExitIntersection(other); });
    return player;
}

}  // namespace Tamri

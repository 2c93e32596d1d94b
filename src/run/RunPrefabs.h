#pragma once
// The templates of everything the run's pools hold, registered as prefabs by
// address. Each builds the object and its run state; drawing attaches its
// models to the same objects (customers are named "Customer0", "Customer1",
// ... in seating order).
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/GameObject.h"

#include <string>

namespace Tamri {
class Group;
}

namespace Tamri::RunPrefabs {

inline constexpr const char* kGroupBar = "GroupBar";
inline constexpr const char* kFoodBalloon = "FoodBalloon";
inline constexpr const char* kCustomerEmoticon = "CustomerEmoticon";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kBlueprint = "Blueprint";
inline constexpr const char* kObstacleBanana = "ObstacleBanana";

// "Group_TeenBoy" and so on.
std::string GroupAddress(GroupType type);
// Members of a group: one teen, a couple, a small family of three, a family of four.
int GroupSize(GroupType type);

// The group template: the Group on root and its members as children.
Group& BuildGroup(platform::GameObject& root, GroupType type);

// "Obstacle_Granma" and so on: the walking obstacle with its body, trigger
// collider (tagged "Obstacle"), behaviour tree, animated model and ice block.
// kObstacleBanana is the punk's peel: a trigger tagged "Obstacle" with its own animator.
std::string ObstacleAddress(Enum::Obstacle kind);

// Registers every template under its address. An address that already has a
// builder keeps it, so drawing may register a richer template that calls the
// builders here.
void Register();

}  // namespace Tamri::RunPrefabs

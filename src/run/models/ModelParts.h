#pragma once
// Names of the parts of the models that other components reach by name
// (GameObject::Find): joints that animations turn, attachments that hold
// things, anchors that gameplay objects take their positions from.
namespace Tamri::ModelParts {

// People: every figure has this tree; joints turn about their local X axis.
inline constexpr const char* Body = "Body";          // lowered when sitting
inline constexpr const char* Upper = "Body/Upper";   // torso, head and hair
inline constexpr const char* LeftArm = "Body/LeftArm";    // shoulder joint
inline constexpr const char* RightArm = "Body/RightArm";
inline constexpr const char* LeftLeg = "Body/LeftLeg";    // hip joint
inline constexpr const char* RightLeg = "Body/RightLeg";
inline constexpr const char* LeftShin = "Body/LeftLeg/LeftShin";  // knee joint
inline constexpr const char* RightShin = "Body/RightLeg/RightShin";

// The waiter: the hands, named by FoodDirection, hold one dish each.
inline constexpr const char* LeftHand = "Body/LeftArm/LeftHand";
inline constexpr const char* RightHand = "Body/RightArm/RightHand";
inline constexpr const char* Dish = "Dish";  // below a hand: the carried dish's renderer
// Costume slots of the shop: one renderer for the hat and the dress, one per foot for the shoes.
inline constexpr const char* Hat = "Body/Upper/Hat";
inline constexpr const char* Dress = "Body/Upper/Dress";
inline constexpr const char* LeftShoe = "Body/LeftLeg/LeftShin/LeftShoe";
inline constexpr const char* RightShoe = "Body/RightLeg/RightShin/RightShoe";

// Furniture: below a table's object, and below each of its chair anchors.
inline constexpr const char* TableMesh = "TableMesh";
inline constexpr const char* ChairMesh = "ChairMesh";
inline constexpr const char* Hinge = "Hinge";        // the door's leaf turns about its local Y
inline constexpr const char* Lid = "Lid";            // the bin's lid turns about its local X
inline constexpr const char* Place = "Place";        // Place0, Place1: a stand's plate places

}  // namespace Tamri::ModelParts

#pragma once
// The figure every person of the restaurant is built from: customers,
// obstacles and the waiter. Chunky proportions (a big head, short limbs) keep
// a figure readable when it is a few dozen pixels tall on a phone. The tree
// and its joints are named in ModelParts; the feet stand at the root's origin
// and the figure faces the root's +Z.
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace Tamri {

enum class HairStyle { Short, Long, Ponytail, Bun, Bald, Mohawk, Curly };
enum class Headwear { None, Cap, FlatCap, Propeller };

struct PersonLook {
    float Height = 1.6f;   // metres, soles to crown
    float Breadth = 1.0f;  // factor on the width of the body
    glm::vec4 Skin{1.0f};
    glm::vec4 Hair{0.2f};
    glm::vec4 Top{1.0f};     // shirt, sleeves
    glm::vec4 Bottom{0.3f};  // trousers or skirt
    glm::vec4 Shoes{0.2f};
    glm::vec4 Accent{1.0f};  // headwear, stripes, shawl, trims
    HairStyle Style = HairStyle::Short;
    Headwear Hat = Headwear::None;
    bool Skirt = false;
    bool Stripes = false;
    bool Glasses = false;
    bool Moustache = false;
    bool Cane = false;
    bool Shawl = false;
    bool Studs = false;
};

// Heights of the joints of a figure, from its look.
struct PersonProportions {
    float HeadRadius, HeadY, NeckY, ShoulderY, HipY, KneeY;
    float TorsoWidth, TorsoDepth, ArmRadius, ArmLength, LegRadius, LegX;

    static PersonProportions Of(const PersonLook& look);
};

class PersonModel {
public:
    // Builds the figure as a child of parent. It casts a blob shadow.
    static platform::GameObject* Build(platform::GameObject& parent, const std::string& name,
                                       const PersonLook& look);
    // Sits the figure down on a seat of that height at its origin, hands on the table, or stands it up.
    static void SetSeated(platform::GameObject& person, bool seated, float seatHeight = 0.46f);
};

}  // namespace Tamri

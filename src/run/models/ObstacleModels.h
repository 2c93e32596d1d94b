#pragma once
// The four walking obstacles and the punk's banana peel. Their looks stay
// apart from every customer: the grandmother in lilac with a grey bun,
// glasses and a shawl; the grandfather bald with a white moustache, a flat
// cap and a cane; the child small, in a striped shirt and a propeller cap;
// the punk tall, in black studded leather with a pink mohawk.
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "run/models/PersonModel.h"

#include <string>

namespace Tamri {

class ObstacleModels {
public:
    static PersonLook Look(Enum::Obstacle kind);
    // Named after the kind ("Granma", ...).
    static platform::GameObject* Build(platform::GameObject& parent, Enum::Obstacle kind);
    // A peel lying on the floor at the parent's origin, named "Banana".
    static platform::GameObject* BuildBanana(platform::GameObject& parent);
};

}  // namespace Tamri

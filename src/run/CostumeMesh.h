#pragma once
// One costume slot of the waiter: the piece of clothing it holds and the
// surface that shows it. The shoes are two slots of one category, one per
// foot, so that a pair of skates dresses both feet.
#include "data/Enum.h"

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace Tamri {

struct CostumeMesh {
    Enum::CostumeCategory Category = Enum::CostumeCategory::Hat;
    platform::MeshRenderer* Mesh = nullptr;
    platform::GameObject* Object = nullptr;
};

}  // namespace Tamri

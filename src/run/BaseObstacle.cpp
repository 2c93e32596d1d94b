/*
 * Switches an obstacle's collider on or off; Collider must be assigned first.
 */
#include "run/BaseObstacle.h"

#include "platform/physics/Collider.h"

namespace Tamri {

void BaseObstacle::SetActiveCollider(bool isActive) { Collider->SetEnabled(isActive); }

}  // namespace Tamri

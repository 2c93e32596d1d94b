#pragma once
// The ice block that encases a frozen obstacle; it shakes just before the
// freeze ends.
#include "platform/core/Component.h"

namespace platform::anim {
class Animator;
}

namespace Tamri {

class ObstacleFreeze : public platform::Component {
public:
    platform::anim::Animator* Animator = nullptr;

    bool IsShown() const;
    void Shake();
};

}  // namespace Tamri

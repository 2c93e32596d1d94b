#pragma once
// Two looks of one thing, one shown at a time: the lit one while active,
// the dark one otherwise (a heart and its empty outline, a star earned or not).
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace Tamri {

class ToggleObject : public platform::Component {
public:
    platform::GameObject* ActiveObject = nullptr;
    platform::GameObject* DisabledObject = nullptr;

    void SetActive(bool isActive);
    bool IsActive() const { return isActive_; }

private:
    bool isActive_ = false;
};

}  // namespace Tamri

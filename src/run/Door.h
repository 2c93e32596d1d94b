#pragma once
// The entrance door: open or closed; its animator's "IsOpen" follows, which
// swings the leaf.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

namespace Tamri {

class Door : public platform::Component {
public:
    platform::anim::Animator* Animator = nullptr;

    bool IsOpen() const { return isOpen_; }
    void OpenDoor() { SetOpen(true); }
    void CloseDoor() { SetOpen(false); }

private:
    void SetOpen(bool open) {
        isOpen_ = open;
        if (Animator) Animator->SetBool("IsOpen", open);
    }

    bool isOpen_ = false;
};

}  // namespace Tamri

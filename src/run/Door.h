#pragma once
// The entrance door: open or closed, as its animator's "IsOpen" follows.
#include "platform/core/Component.h"

namespace Tamri {

class Door : public platform::Component {
public:
    bool IsOpen() const { return isOpen_; }
    void OpenDoor() { isOpen_ = true; }
    void CloseDoor() { isOpen_ = false; }

private:
    bool isOpen_ = false;
};

}  // namespace Tamri

#pragma once
// A row of ToggleObjects that counts: the first count are active, the rest
// not (the levels of an upgrade, the stars of a result).
#include "platform/core/Component.h"

#include <vector>

namespace Tamri {

class ToggleObject;

class ToggleList : public platform::Component {
public:
    std::vector<ToggleObject*> Toggles;

    void SetActiveToggle(int count);
    // Shows or hides the whole row.
    void SetActiveObject(bool isActive);
};

}  // namespace Tamri

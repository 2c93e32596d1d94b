#pragma once
// Switches a place of the focus graph between two selectors of which one is
// shown at a time (a sign-in button and a sign-out button in the same spot):
// the related selectors link to the shown one, and the focus passes from the
// one being replaced to the one shown.
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <vector>

namespace Tamri {

class MenuSelector;

struct RelatedSelector {
    MenuSelector* Selector = nullptr;
    Enum::SelectDirection Direction = Enum::SelectDirection::Left;
};

class ToggleSelector : public platform::Component {
public:
    MenuSelector* Active = nullptr;
    MenuSelector* Deactive = nullptr;
    std::vector<RelatedSelector> RelatedSelectors;

    void SetActive(bool isActive);
};

}  // namespace Tamri

#pragma once
// Splices a selector into the focus graph while its object is shown: each
// bridged target links to the bridge's selector in its direction while the
// object is enabled, and back to its usual neighbour (Source) when it is
// not, so the arrows never lead to a hidden button.
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <vector>

namespace Tamri {

class MenuSelector;

struct BridgedSelector {
    MenuSelector* Target = nullptr;
    MenuSelector* Source = nullptr;
    Enum::SelectDirection Direction = Enum::SelectDirection::Left;
};

class BridgeSelector : public platform::Component {
public:
    MenuSelector* Selector = nullptr;
    std::vector<BridgedSelector> BridgedSelectors;

    void SetActive(bool isActive);

protected:
    void OnEnable() override { SetActive(true); }
    void OnDisable() override { SetActive(false); }
};

}  // namespace Tamri

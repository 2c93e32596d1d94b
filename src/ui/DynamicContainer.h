#pragma once
// A row of equal items that shows only the first n and fits its width to
// them, keeping its centre where it is (the lives of the run's HUD).
#include "platform/core/Component.h"

#include <vector>

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

class DynamicContainer : public platform::Component {
public:
    platform::ui::RectTransform* Container = nullptr;
    std::vector<platform::ui::RectTransform*> Items;

    // Item i is shown exactly when i < numberOfItem; the width becomes
    // (numberOfItem - 1) x padding + numberOfItem x the first item's width.
    void SetWidth(int numberOfItem, float padding);
};

}  // namespace Tamri

#pragma once
// The easy way for a view whose buttons stand in one line to declare its focus
// order: each button becomes a node of the focus graph (FocusFrame), linked to
// the one before it (Left and Up) and the one after it (Right and Down); when
// the view opens, the focus goes to the button named with Focus, else the
// first. A view whose buttons form a grid links its MenuSelectors itself and
// uses a DefaultSelector.
#include "platform/core/Object.h"
#include "ui/DefaultSelector.h"

#include <vector>

namespace platform::ui {
class Button;
}

namespace Tamri {

class FocusGroup : public DefaultSelector {
public:
    // In focus order. Changing the list relinks the buttons when the view next opens.
    std::vector<platform::ui::Button*> Buttons;

    // Buttons whose left and right keys are their own (a slider's): those
    // arrows leave the focus on them.
    std::vector<platform::ui::Button*> Sideways;

    // The group one of whose buttons holds the focus that the keys go to now, or null.
    static FocusGroup* Current();

    // The button the view opens on (it must be in the list); focuses it now when the view is open.
    void Focus(platform::ui::Button* button);
    // The button that holds the focus now, else the one the view opens on.
    platform::ui::Button* Focused() const;

    void Prepare() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Link();
    bool IsSideways(const platform::ui::Button& button) const;

    platform::ui::Button* opensOn_ = nullptr;
    std::vector<platform::ui::Button*> linked_;
    static inline std::vector<platform::Ref<FocusGroup>> enabled_;
};

}  // namespace Tamri

#pragma once
// A simple focus order for the remote and the keyboard: an ordered row of
// buttons where the arrow keys move the focus and OK (Enter) presses the
// focused one. The group enabled last among those still enabled is the one
// that listens, so an open popup takes the keys from the menu below it and
// gives them back when it closes. Full neighbour-by-neighbour navigation
// replaces this with the menu selectors.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform::ui {
class Button;
}

namespace Tamri {

class FocusGroup : public platform::Component {
public:
    static constexpr float kFocusScale = 1.1f;

    // In focus order; Left and Up go back, Right and Down go on.
    std::vector<platform::ui::Button*> Buttons;

    // The group that reads the keys now, or null.
    static FocusGroup* Current();

    // Focuses that button (it must be in the list); ignored otherwise.
    void Focus(platform::ui::Button* button);
    platform::ui::Button* Focused() const;
    // Takes the keys now, as if it had just been enabled.
    void BringToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Move(int step);
    void ShowFocus();
    bool Usable(size_t index) const;

    size_t focused_ = 0;
    platform::Ref<platform::ui::Button> shown_;
    static inline std::vector<platform::Ref<FocusGroup>> order_;
    static inline std::int64_t handledFrame_ = -1;
};

}  // namespace Tamri

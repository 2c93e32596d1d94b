#pragma once
// Gives a view its first focus when it opens: the default selector takes the
// focus and the others lose theirs. It runs when the component is enabled
// (unless told not to: a popup, which stays built while hidden, starts it as
// it is shown) and whenever SetActiveRoutine is started, one frame later, so
// that a view built or relinked in the same frame is complete.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Tamri {

class MenuSelector;

class DefaultSelector : public platform::Component {
public:
    MenuSelector* Default = nullptr;
    std::vector<MenuSelector*> Others;
    bool FocusOnEnable = true;

    void SetActiveRoutine();
    void SetDefault(MenuSelector* defaultSelector, std::vector<MenuSelector*> others);
    // Makes the selectors the view declares, when Default and Others are not set by hand.
    virtual void Prepare() {}

protected:
    void OnEnable() override;
    // Focuses Default now and takes the focus from the others.
    void Apply();

private:
    platform::Routine Activate();

    platform::RoutineHandle routine_;
};

}  // namespace Tamri

#pragma once
// The base of the scene pieces that react to the guide's step (highlights,
// the arrow's targets, objects shown at some steps): once handed the driver
// (Follow) they check the step on every change and on every hide of the
// guide, while their object is active, or always when they say so.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tamri {

class TutorialManager;

class TutorialFollower : public platform::Component {
public:
    TutorialManager* Driver = nullptr;

    void Follow(TutorialManager& driver);

protected:
    // An object shown at some steps must hear them while it is hidden.
    virtual bool FollowsWhileInactive() const { return false; }
    virtual void CheckStep() = 0;
    virtual void OnDriverHide() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    // The driver may go first when the scene is taken down.
    platform::Ref<TutorialManager> followed_;
    platform::EventHandle change_{};
    platform::EventHandle hide_{};
};

}  // namespace Tamri

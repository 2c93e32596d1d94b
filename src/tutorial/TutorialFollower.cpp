/*
 * Ties a scene piece to the driver's two events and checks the step at once on subscribing, which
 * catches up on changes missed while inactive.
 */
#include "tutorial/TutorialFollower.h"

#include "tutorial/TutorialManager.h"

namespace Tamri {

void TutorialFollower::Follow(TutorialManager& driver) {
    Unsubscribe();
    Driver = &driver;
    if (FollowsWhileInactive() || GetGameObject().ActiveInHierarchy()) Subscribe();
}

void TutorialFollower::Subscribe() {
    // A set handle means already subscribed, so Follow and OnEnable can both come here without
    // adding a second listener.
    if (!Driver || change_) return;
    followed_ = Driver;
    change_ = Driver->OnChangeStep().Add([this] { CheckStep(); });
    hide_ = Driver->OnHide.Add([this] { OnDriverHide(); });
    CheckStep();
}

void TutorialFollower::Unsubscribe() {
    // With the driver already destroyed there is nothing to remove from, and the handles are just
    // cleared.
    if (TutorialManager* driver = followed_.Get(); driver && change_) {
        driver->OnChangeStep().Remove(change_);
        driver->OnHide.Remove(hide_);
    }
    change_ = {};
    hide_ = {};
}

void TutorialFollower::OnEnable() { Subscribe(); }

void TutorialFollower::OnDisable() {
    if (!FollowsWhileInactive()) Unsubscribe();
}

void TutorialFollower::OnDestroy() { Unsubscribe(); }

}  // namespace Tamri

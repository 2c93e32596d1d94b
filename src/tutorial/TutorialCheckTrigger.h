#pragma once
// Scene data: a volume of the room where the guide's script stops the waiter
// (or notices the obstacle walking in). When a collider with the volume's
// tag enters it, each listed trigger that equals the current step advances
// the guide; the step is read anew for each, so consecutive steps listed in
// order can pass in one go.
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace Tamri {

class TutorialManager;

class TutorialCheckTrigger : public platform::Component {
public:
    TutorialManager* Driver = nullptr;
    std::vector<Enum::TutorialTrigger> Triggers;
    // Who sets it off: the waiter ("Player") or the obstacle ("Obstacle").
    std::string Tag = "Player";

    void CheckTutorialTrigger();

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Tamri

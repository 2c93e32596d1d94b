#pragma once
// Scene data: an object shown exactly at the guide's steps it lists.
#include "tutorial/TutorialFollower.h"

#include <vector>

namespace Tamri {

class TutorialActive : public TutorialFollower {
public:
    std::vector<int> Steps;

    void CheckActive();

protected:
    bool FollowsWhileInactive() const override { return true; }
    void CheckStep() override { CheckActive(); }
};

}  // namespace Tamri

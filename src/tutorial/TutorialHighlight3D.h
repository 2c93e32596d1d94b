#pragma once
// Scene data: an object of the room drawn by the guide's own camera, over
// the interface and the dimming, at the steps it lists. It goes back to its
// own layer when a later step does not list it and whenever the guide hides.
#include "platform/core/Routine.h"
#include "tutorial/TutorialFollower.h"

#include <vector>

namespace Tamri {

class TutorialHighlight3D : public TutorialFollower {
public:
    static constexpr const char* LAYER = "TutorialHighlight3D";

    std::vector<int> Steps;

    bool IsHighlighted() const { return isChange_; }

protected:
    void CheckStep() override;
    void OnDriverHide() override;

private:
    platform::Routine Raise();
    void Restore();

    bool isChange_ = false;
    bool remembered_ = false;
    int prevLayer_ = 0;
};

}  // namespace Tamri

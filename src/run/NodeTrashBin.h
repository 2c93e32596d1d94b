#pragma once
// The node in front of the trash bin: a swipe towards it empties both of the
// waiter's hands into the bin, whatever they held.
#include "run/BaseNode.h"

namespace platform::anim {
class Animator;
}

namespace Tamri {

class NodeTrashBin : public BaseNode {
public:
    // The bin's lid ("Filling"); the bin works without one where nothing is drawn.
    platform::anim::Animator* Animator = nullptr;

protected:
    void Execute(Enum::SelectDirection direction) override;
};

}  // namespace Tamri

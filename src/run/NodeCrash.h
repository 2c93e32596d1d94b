#pragma once
// A spot where a swipe in one of its directions sends the waiter into
// something solid: he crashes, as on any obstacle but a banana peel.
#include "run/BaseNode.h"

namespace Tamri {

class NodeCrash : public BaseNode {
protected:
    void Execute(Enum::SelectDirection direction) override;
};

}  // namespace Tamri

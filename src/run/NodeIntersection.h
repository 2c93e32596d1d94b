#pragma once
// A crossing of the walkway: a swipe in one of its directions turns the waiter
// there, snapped onto the node's centre line. One that cannot intersect is a
// dead end by a wall: entering it makes the waiter crash, and if he is still
// standing in it when his blinking ends he crashes again.
#include "run/BaseNode.h"

namespace Tamri {

class NodeIntersection : public BaseNode {
public:
    bool CanIntersect = true;

    void CheckCrash();

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Execute(Enum::SelectDirection direction) override;
};

}  // namespace Tamri

#pragma once
// What the autoplay bot sets out to do next, as a player would choose it: take
// a dish that a waiting customer ordered and nobody is carrying yet, serve a
// table that waits for a dish in his hands, throw both dishes away when
// nobody wants either, or pace along the stands until an order comes. Each
// errand is weighed in metres to skate; a group about to run out of patience
// makes its errands cheaper, and the errand under way is kept unless another
// is clearly better, so that he does not dither between two.
#include "autoplay/AutoplayRoute.h"
#include "autoplay/AutoplayWalkway.h"
#include "data/Enum.h"

#include <array>
#include <vector>

namespace Tamri {

class PlayerController;
class Restaurant;

struct AutoplayErrand {
    enum class Kind { Wait, Take, Serve, Throw };

    Kind Type = Kind::Wait;
    int Node = -1;  // the walkway node where it is done
    float Cost = 0;

    bool operator==(const AutoplayErrand& other) const { return Type == other.Type && Node == other.Node; }
};

class AutoplayErrands {
public:
    AutoplayErrands(const AutoplayWalkway& walkway, const Restaurant& restaurant);

    // speed: his speed in metres per second, to weigh patience against distance.
    AutoplayErrand Choose(const AutoplayRoute& route, const PlayerController& waiter, float speed);
    // Whether a swipe at the errand's node would do it now.
    bool CanAct(const AutoplayErrand& errand, const PlayerController& waiter) const;
    // He reached the node he paces to: the next time he waits, he paces to the other end.
    void ReachedWaitNode(int node);

private:
    static constexpr size_t kFoods = 6;
    using PerFood = std::array<int, kFoods>;

    void CountOrders(const PlayerController& waiter, float speed);
    bool TableWantsHeld(size_t table) const;
    // The errand's metres this frame, or infinity when it cannot be done.
    float CostOf(const AutoplayErrand& errand, const AutoplayRoute& route, const PlayerController& waiter) const;
    float BestDelivery(const AutoplayRoute& route, int standNode, Enum::Food food) const;

    const AutoplayWalkway& walkway;
    const Restaurant& restaurant;
    std::vector<int> tableNodes;  // by table index, -1 without a node
    std::vector<int> nodeTables;  // by walkway node, -1 for all but customer nodes
    std::vector<int> standNodes;
    std::vector<int> binNodes;
    std::array<int, 2> paceEnds{-1, -1};
    int paceTarget = 0;
    AutoplayErrand current;

    // This frame's orders.
    PerFood held{};
    PerFood ordered{};
    // By table index: metres of credit for a group short of patience, and its orders.
    std::vector<float> tableUrgency;
    std::vector<PerFood> tableOrders;
};

}  // namespace Tamri

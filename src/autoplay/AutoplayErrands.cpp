/*
 * Weighs what the bot could do next in metres of skating and settles on one errand, remembered
 * from call to call. The constructor sorts the walkway's nodes into tables, stands and bins once;
 * Choose then recounts plates and orders and compares costs through CostOf, where infinity means
 * not possible now. CanAct reads the same counts, so it answers as of the latest Choose.
 * ReachedWaitNode moves the pacing target that Choose falls back on.
 */
#include "autoplay/AutoplayErrands.h"

#include "run/Customer.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/Group.h"
#include "run/NodeCustomer.h"
#include "run/NodeFoodStand.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/Table.h"

#include <algorithm>
#include <limits>

namespace Tamri {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A group with less patience left than this is hurried.
constexpr float kHurrySeconds = 15.0f;
// A place still cooking is worth going to only when nothing else is.
constexpr float kCookingMetres = 6.0f;
// Taking a second dish first is worth this many metres of detour.
constexpr float kDetourMetres = 3.0f;
// Another errand must be this much cheaper to drop the one under way.
constexpr float kStickMetres = 2.0f;

using Kind = AutoplayErrand::Kind;

size_t FoodIndex(Enum::Food food) { return static_cast<size_t>(food); }

// The cast is unchecked, so pass stand nodes only. Gives null when the node has no stand or the
// stand has no model.
const FoodStandModel* ModelAt(const AutoplayWalkway::Node& node) {
    const auto* stand = static_cast<const NodeFoodStand*>(node.Source);
    return stand->FoodStand ? stand->FoodStand->Model : nullptr;
}

int PlaceOf(const AutoplayWalkway::Node& node) {
    return static_cast<const NodeFoodStand*>(node.Source)->IsLeft ? 0 : 1;
}

}  // namespace

// Keeps references, so the walkway and the restaurant must outlive this object. The per-table
// vectors are sized here once, so no table may be added later.
AutoplayErrands::AutoplayErrands(const AutoplayWalkway& walkway, const Restaurant& restaurant)
    : walkway(walkway), restaurant(restaurant) {
    const auto& nodes = walkway.Nodes();
    tableNodes.assign(restaurant.Tables.size(), -1);
    nodeTables.assign(nodes.size(), -1);
    tableUrgency.assign(restaurant.Tables.size(), 0.0f);
    tableOrders.assign(restaurant.Tables.size(), PerFood{});
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int node = static_cast<int>(i);
        switch (nodes[i].Kind) {
            case AutoplayWalkway::NodeKind::Customer: {
                const Table* table = static_cast<const NodeCustomer*>(nodes[i].Source)->Table;
                const auto found = std::ranges::find(restaurant.Tables, table);
                if (found == restaurant.Tables.end()) break;
                const auto index = static_cast<size_t>(found - restaurant.Tables.begin());
                // A table with several customer nodes is served at the first one found, while
                // nodeTables still leads from each of them to the table.
                if (tableNodes[index] < 0) tableNodes[index] = node;
                nodeTables[i] = static_cast<int>(index);
                break;
            }
            case AutoplayWalkway::NodeKind::Stand:
                standNodes.push_back(node);
                break;
            case AutoplayWalkway::NodeKind::Bin:
                binNodes.push_back(node);
                break;
            default:
                break;
        }
    }
    // He paces between the outermost stand places while nobody waits.
    for (int node : standNodes) {
        const float x = nodes[static_cast<size_t>(node)].Centre.x;
        // With a single stand node both ends are the same; with none they stay -1, which CostOf
        // prices at infinity.
        if (paceEnds[0] < 0 || x < nodes[static_cast<size_t>(paceEnds[0])].Centre.x) paceEnds[0] = node;
        if (paceEnds[1] < 0 || x > nodes[static_cast<size_t>(paceEnds[1])].Centre.x) paceEnds[1] = node;
    }
}

void AutoplayErrands::CountOrders(const PlayerController& waiter, float speed) {
    held.fill(0);
    ordered.fill(0);
    for (const auto& [hand, food] : waiter.Plates()) {
        if (food) ++held[FoodIndex(*food)];
    }
    for (size_t i = 0; i < restaurant.Tables.size(); ++i) {
        tableOrders[i].fill(0);
        tableUrgency[i] = 0;
        const Group* group = restaurant.Tables[i]->Group;
        if (!group) continue;
        for (const Customer* customer : group->Customers) {
            if (!customer->IsWaiting) continue;
            ++tableOrders[i][FoodIndex(customer->Food)];
            ++ordered[FoodIndex(customer->Food)];
        }
        // With 5 seconds left and a speed of 3, the credit is (15 - 5) * 3 = 30 metres; from 15
        // seconds up, or for a frozen group, it is zero.
        if (!group->IsFreeze()) tableUrgency[i] = std::max(0.0f, kHurrySeconds - group->Timer()) * speed;
    }
}

bool AutoplayErrands::TableWantsHeld(size_t table) const {
    for (size_t food = 0; food < kFoods; ++food) {
        if (tableOrders[table][food] > 0 && held[food] > 0) return true;
    }
    return false;
}

// Urgency can push the result below zero. It is infinity when no table with a node ordered the
// food, which rules out the Take as well.
float AutoplayErrands::BestDelivery(const AutoplayRoute& route, int standNode, Enum::Food food) const {
    float best = kInfinity;
    for (size_t i = 0; i < tableNodes.size(); ++i) {
        if (tableNodes[i] < 0 || tableOrders[i][FoodIndex(food)] == 0) continue;
        best = std::min(best, route.Between(standNode, tableNodes[i]) - tableUrgency[i]);
    }
    return best;
}

float AutoplayErrands::CostOf(const AutoplayErrand& errand, const AutoplayRoute& route,
                              const PlayerController& waiter) const {
    if (errand.Node < 0) return kInfinity;
    const AutoplayWalkway::Node& node = walkway.Nodes()[static_cast<size_t>(errand.Node)];
    switch (errand.Type) {
        case Kind::Serve: {
            const int table = nodeTables[static_cast<size_t>(errand.Node)];
            if (table < 0 || !TableWantsHeld(static_cast<size_t>(table))) return kInfinity;
            return route.CostTo(errand.Node) - tableUrgency[static_cast<size_t>(table)];
        }
        case Kind::Take: {
            const FoodStandModel* model = ModelAt(node);
            if (!model || !waiter.HasEmptyPlate()) return kInfinity;
            const size_t food = FoodIndex(model->Type);
            // Dishes in hand count against the orders: with two ordered and one held another is
            // worth fetching, with two held it is not.
            if (ordered[food] <= held[food]) return kInfinity;
            const float cooking = model->IsFull(PlaceOf(node)) ? 0.0f : kCookingMetres;
            // Adds the onward trip from the stand to the table, so that the cost can be compared
            // with that of a Serve.
            return route.CostTo(errand.Node) + cooking + BestDelivery(route, errand.Node, model->Type);
        }
        case Kind::Throw:
            return waiter.HasPlate() ? route.CostTo(errand.Node) : kInfinity;
        case Kind::Wait:
            return route.CostTo(errand.Node);
    }
    return kInfinity;
}

AutoplayErrand AutoplayErrands::Choose(const AutoplayRoute& route, const PlayerController& waiter, float speed) {
    CountOrders(waiter, speed);
    const auto cheapest = [&](Kind kind, const std::vector<int>& nodes) {
        AutoplayErrand best{kind, -1, kInfinity};
        for (int node : nodes) {
            const float cost = CostOf({kind, node}, route, waiter);
            // Infinity is not less than infinity, so Node stays -1 when no node of this kind will
            // do; the branches below test for that.
            if (cost < best.Cost) best = {kind, node, cost};
        }
        return best;
    };
    const AutoplayErrand serve = cheapest(Kind::Serve, tableNodes);
    const AutoplayErrand take = cheapest(Kind::Take, standNodes);
    bool anyWanted = false;
    for (size_t i = 0; i < tableOrders.size(); ++i) anyWanted = anyWanted || TableWantsHeld(i);
    AutoplayErrand best;
    if (serve.Node >= 0 && take.Node >= 0) {
        // With a Serve at 10 metres, a Take at 13 or less goes first, and one at 14 has to wait.
        best = take.Cost <= serve.Cost + kDetourMetres ? take : serve;
    } else if (serve.Node >= 0 || take.Node >= 0) {
        best = serve.Node >= 0 ? serve : take;
    } else if (!waiter.HasEmptyPlate() && !anyWanted) {
        best = cheapest(Kind::Throw, binNodes);
    } else {
        best = {Kind::Wait, paceEnds[static_cast<size_t>(paceTarget)], 0};
        best.Cost = CostOf(best, route, waiter);
    }
    // Priced again with this frame's counts, so an errand that has become impossible drops out.
    // One at 11 metres stays against a rival at 9.5, since 11 is within 9.5 + 2. Waiting is never
    // held on to, so a new order takes over at once.
    const float kept = CostOf(current, route, waiter);
    if (!(current == best) && kept < kInfinity && kept <= best.Cost + kStickMetres && current.Type != Kind::Wait) {
        best = {current.Type, current.Node, kept};
    }
    current = best;
    return best;
}

bool AutoplayErrands::CanAct(const AutoplayErrand& errand, const PlayerController& waiter) const {
    if (errand.Node < 0) return false;
    const AutoplayWalkway::Node& node = walkway.Nodes()[static_cast<size_t>(errand.Node)];
    switch (errand.Type) {
        case Kind::Take: {
            const FoodStandModel* model = ModelAt(node);
            // Stricter than CostOf, which also prices a place still cooking: he may set out early
            // but can take the dish only once the place is full.
            return model && waiter.HasEmptyPlate() && model->IsFull(PlaceOf(node));
        }
        case Kind::Serve: {
            const int table = nodeTables[static_cast<size_t>(errand.Node)];
            return table >= 0 && TableWantsHeld(static_cast<size_t>(table));
        }
        case Kind::Throw:
            return waiter.HasPlate();
        case Kind::Wait:
            return false;
    }
    return false;
}

// Only the current target flips the pacing, so repeated calls at the same node change nothing more
// while the two ends differ.
void AutoplayErrands::ReachedWaitNode(int node) {
    if (node == paceEnds[static_cast<size_t>(paceTarget)]) paceTarget = 1 - paceTarget;
}

}  // namespace Tamri

/*
 * Searches the shortest ways over the walkway, where a state is a slot (one node on one lane)
 * together with a heading, so turning back and turning at a crossing are priced steps like any
 * other. The constructor fills a table of costs between nodes; after that a Search seeds the
 * states on both sides of the start and settles all it can reach, and CostTo and PlanTo read what
 * it left behind. They share one set of arrays, so answers hold only for the latest Search. PlanTo
 * also writes the shared chain although it is const, so one object cannot serve two threads at
 * once.
 */
#include "autoplay/AutoplayRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamri {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

using NodeKind = AutoplayWalkway::NodeKind;

// Projects the point onto the line and clamps it to the segment's ends. length is the squared
// length: for a (0, 0), b (4, 0) and point (6, 0), t is 24 / 16 = 1.5, clamped to 1, and the
// distance is 2. With a equal to b the division would be by zero, so t stays 0.
float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length = glm::dot(ab, ab);
    const float t = length > 0 ? std::clamp(glm::dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + ab * t));
}

}  // namespace

// Keeps a reference, so the walkway must outlive the route. The arrays are sized once, two states
// to a slot, which lets a Search run without allocating.
AutoplayRoute::AutoplayRoute(const AutoplayWalkway& walkway) : walkway(walkway) {
    const size_t states = walkway.Slots().size() * 2;
    cost.resize(states);
    previous.resize(states);
    done.resize(states);
    seededTurningBack.resize(states);
    chain.resize(states);
    nodeCount = walkway.Nodes().size();
    // Needs the arrays and nodeCount from above. No hazards are set yet, so the table is free of
    // them.
    BuildTable();
}

int AutoplayRoute::NodeOfState(int state) const { return walkway.Slots()[static_cast<size_t>(SlotOf(state))].Node; }

// A hazard is charged once per stretch, however much of it is touched; one beside a node can touch
// the stretches on both sides and is then paid twice. hazards is only a span, so the caller's
// array must still exist when Search runs.
float AutoplayRoute::Hazards(int lane, float from, float to) const {
    const AutoplayWalkway::Lane& line = walkway.Lanes()[static_cast<size_t>(lane)];
    const glm::vec2 a = walkway.PointOn(line, from), b = walkway.PointOn(line, to);
    float extra = 0;
    for (const Hazard& hazard : hazards) {
        if (DistanceToSegment(hazard.Centre, a, b) < hazard.Radius) extra += hazard.Penalty;
    }
    return extra;
}

// The first node ahead of start in the direction sign that he has not yet left.
void AutoplayRoute::Seed(const Start& from, int sign, float extra) {
    const AutoplayWalkway::Lane& lane = walkway.Lanes()[static_cast<size_t>(from.Lane)];
    for (int k = 0; k < lane.Count; ++k) {
        // Slots are sorted by Along, so heading the negative way means reading them from the last
        // one down.
        const int index = sign > 0 ? k : lane.Count - 1 - k;
        const int slot = lane.First + index;
        const AutoplayWalkway::Slot& s = walkway.Slots()[static_cast<size_t>(slot)];
        const AutoplayWalkway::Node& node = walkway.Nodes()[static_cast<size_t>(s.Node)];
        const float ahead = (s.Along - from.Along) * static_cast<float>(sign);
        // With a reach of 0.6, a node whose centre lies 0.5 behind still counts (-0.5 + 0.6 - 0.05
        // = 0.05), while one 0.56 behind has been left.
        if (ahead + walkway.Reach(lane, node) - kPassMargin <= 0) continue;
        // A dead end closes this heading: nothing beyond it may be seeded.
        if (node.Kind == NodeKind::DeadEnd) return;
        const int state = StateOf(slot, sign);
        // Counted to the node's centre: turning back from a node he is entering is no shortcut to it.
        cost[static_cast<size_t>(state)] = extra + std::abs(ahead) + Hazards(from.Lane, from.Along, s.Along);
        previous[static_cast<size_t>(state)] = kFromStart;
        // Not cleared between searches. PlanTo reads it only for a state marked kFromStart, and
        // that mark is always set together with it.
        seededTurningBack[static_cast<size_t>(state)] = sign != from.Sign;
        return;
    }
}

void AutoplayRoute::Search(const Start& from) {
    start = from;
    std::fill(cost.begin(), cost.end(), kInfinity);
    std::fill(previous.begin(), previous.end(), kNone);
    std::fill(done.begin(), done.end(), 0);
    Seed(from, from.Sign, 0);
    // Standing, he can set off either way at no extra cost; moving, the way back starts 1 metre
    // dearer. Both seeds go in before Run so that they compete in one search.
    Seed(from, -from.Sign, from.Moving ? kTurnBackCost : 0);
    Run();
}

void AutoplayRoute::Relax(int state, int next, float step) {
    const float total = cost[static_cast<size_t>(state)] + step;
    if (total < cost[static_cast<size_t>(next)]) {
        cost[static_cast<size_t>(next)] = total;
        previous[static_cast<size_t>(next)] = state;
    }
}

// Offers the steps open from a state: on to the neighbouring slot, back on the same slot, or onto
// the crossing lane. Only neighbours are joined, so a dead end also shuts off what lies behind it
// on that lane. Skating 3 m to a crossing, turning and going 2 m on costs 3 + 0.3 + 2 = 5.3.
void AutoplayRoute::Expand(int state) {
    const int slot = SlotOf(state), sign = SignOfState(state);
    const int laneIndex = walkway.LaneOfSlot(slot);
    const AutoplayWalkway::Lane& lane = walkway.Lanes()[static_cast<size_t>(laneIndex)];
    const AutoplayWalkway::Slot& here = walkway.Slots()[static_cast<size_t>(slot)];
    const AutoplayWalkway::Node& node = walkway.Nodes()[static_cast<size_t>(here.Node)];
    const int next = slot - lane.First + sign;
    if (next >= 0 && next < lane.Count) {
        const AutoplayWalkway::Slot& there = walkway.Slots()[static_cast<size_t>(lane.First + next)];
        if (walkway.Nodes()[static_cast<size_t>(there.Node)].Kind != NodeKind::DeadEnd) {
            Relax(state, StateOf(lane.First + next, sign),
                  std::abs(there.Along - here.Along) + Hazards(laneIndex, here.Along, there.Along));
        }
    }
    Relax(state, StateOf(slot, -sign), kTurnBackCost);
    // Cross is -1 where no perpendicular lane was linked, and must not be used as an index then.
    if (node.Kind != NodeKind::Crossing || here.Cross < 0) return;
    const bool crossHorizontal = walkway.Lanes()[static_cast<size_t>(walkway.LaneOfSlot(here.Cross))].Horizontal;
    for (int turn : {-1, 1}) {
        if (node.Lists(AutoplayWalkway::DirectionOf(crossHorizontal, turn))) {
            Relax(state, StateOf(here.Cross, turn), kTurnCost);
        }
    }
}

// A plain search over every state: the walkway has a few dozen nodes, and this
// keeps the frame free of allocations.
void AutoplayRoute::Run() {
    // The cheapest open state is settled each time. Its cost is final only because no step is
    // negative, so a hazard's Penalty must not be below zero. The loop ends when just unreachable
    // states are left.
    for (;;) {
        int best = -1;
        for (size_t s = 0; s < cost.size(); ++s) {
            if (!done[s] && cost[s] < kInfinity && (best < 0 || cost[s] < cost[static_cast<size_t>(best)])) {
                best = static_cast<int>(s);
            }
        }
        if (best < 0) return;
        done[static_cast<size_t>(best)] = 1;
        Expand(best);
    }
}

// A node has one state per lane it lies on and per heading; the cheapest speaks for it. The result
// is -1 when none was reached, as for a dead end after a Search.
int AutoplayRoute::BestStateOf(int node) const {
    int best = -1;
    for (size_t s = 0; s < cost.size(); ++s) {
        if (NodeOfState(static_cast<int>(s)) != node || cost[s] == kInfinity) continue;
        if (best < 0 || cost[s] < cost[static_cast<size_t>(best)]) best = static_cast<int>(s);
    }
    return best;
}

float AutoplayRoute::CostTo(int node) const {
    const int best = BestStateOf(node);
    return best < 0 ? kInfinity : cost[static_cast<size_t>(best)];
}

AutoplayRoute::Plan AutoplayRoute::PlanTo(int node) const {
    Plan plan;
    const int goal = BestStateOf(node);
    if (goal < 0) return plan;
    int length = 0;
    // Search must have run before: the states BuildTable starts from carry kNone, which would not
    // end this walk.
    for (int state = goal; state != kFromStart; state = previous[static_cast<size_t>(state)]) {
        chain[static_cast<size_t>(length++)] = state;
    }
    std::reverse(chain.begin(), chain.begin() + length);
    const int seed = chain[0];
    plan.Found = true;
    plan.TurnBackFirst = seededTurningBack[static_cast<size_t>(seed)] != 0;
    plan.FirstSlot = SlotOf(seed);
    // One step changes either the slot, the heading or the lane, so the first two states tell what
    // he does at the first node. With a single state that node is the goal, and First keeps its
    // default.
    if (length > 1) {
        const int next = chain[1];
        const int nextLane = walkway.LaneOfSlot(SlotOf(next));
        if (SlotOf(next) == SlotOf(seed)) {
            plan.First = AtFirst::TurnBack;
        } else if (nextLane != walkway.LaneOfSlot(SlotOf(seed))) {
            plan.First = AtFirst::Turn;
            plan.TurnTo = AutoplayWalkway::DirectionOf(walkway.Lanes()[static_cast<size_t>(nextLane)].Horizontal,
                                                       SignOfState(next));
        } else {
            plan.First = AtFirst::Pass;
        }
    }
    const auto pointOf = [this](int state) {
        const int slot = SlotOf(state);
        const auto& lane = walkway.Lanes()[static_cast<size_t>(walkway.LaneOfSlot(slot))];
        return walkway.PointOn(lane, walkway.Slots()[static_cast<size_t>(slot)].Along);
    };
    plan.Points[0] = walkway.PointOn(walkway.Lanes()[static_cast<size_t>(start.Lane)], start.Along);
    plan.PointCount = 1;
    // Only corners and the goal become points. Points has room for 8 with the start, so a way with
    // more corners is cut short before its goal.
    for (int i = 0; i < length && plan.PointCount < static_cast<int>(plan.Points.size()); ++i) {
        const int state = chain[static_cast<size_t>(i)];
        const bool corner =
            i + 1 == length || SignOfState(chain[static_cast<size_t>(i + 1)]) != SignOfState(state) ||
            walkway.LaneOfSlot(SlotOf(chain[static_cast<size_t>(i + 1)])) != walkway.LaneOfSlot(SlotOf(state));
        if (corner) plan.Points[static_cast<size_t>(plan.PointCount++)] = pointOf(state);
    }
    return plan;
}

// Runs the search once per node, with all of that node's states at cost 0. Rows are from, columns
// are to, and the two ways can differ: a dead end can be left but not entered. A node on no lane
// stays at infinity, even to itself.
void AutoplayRoute::BuildTable() {
    table.assign(nodeCount * nodeCount, kInfinity);
    const auto& slots = walkway.Slots();
    for (size_t from = 0; from < nodeCount; ++from) {
        std::fill(cost.begin(), cost.end(), kInfinity);
        std::fill(previous.begin(), previous.end(), kNone);
        std::fill(done.begin(), done.end(), 0);
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot].Node != static_cast<int>(from)) continue;
            for (int sign : {-1, 1}) cost[static_cast<size_t>(StateOf(static_cast<int>(slot), sign))] = 0;
        }
        Run();
        for (size_t s = 0; s < cost.size(); ++s) {
            float& entry = table[from * nodeCount + static_cast<size_t>(NodeOfState(static_cast<int>(s)))];
            entry = std::min(entry, cost[s]);
        }
    }
}

}  // namespace Tamri

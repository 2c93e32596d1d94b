#pragma once
// The shortest ways over the walkway from where the waiter is, in metres: he
// skates on, turns back anywhere, turns only where a crossing lists the way,
// and never enters a dead end. A turn or a turn back costs a little, so the
// straight way wins a tie. Hazards (a peel, the walking obstacle) make the
// stretches of lane they touch dearer.
#include "autoplay/AutoplayWalkway.h"

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <vector>

namespace Tamri {

class AutoplayRoute {
public:
    struct Hazard {
        glm::vec2 Centre{0.0f};
        float Radius = 0;
        float Penalty = 0;  // metres added to a stretch it touches
    };

    // Where the waiter will be when the next swipe lands: on a lane, at a
    // coordinate along it, heading one way (+1 or -1) or standing.
    struct Start {
        int Lane = 0;
        float Along = 0;
        int Sign = 1;
        bool Moving = true;
    };

    enum class AtFirst { Goal, Pass, Turn, TurnBack };

    // What the way to a node does: turn back at once or not, the first node it
    // reaches, what happens there, and its corners on the floor.
    struct Plan {
        bool Found = false;
        bool TurnBackFirst = false;
        int FirstSlot = -1;
        AtFirst First = AtFirst::Goal;
        Enum::SelectDirection TurnTo = Enum::SelectDirection::Up;
        std::array<glm::vec2, 8> Points{};
        int PointCount = 0;
    };

    static constexpr float kTurnCost = 0.3f;
    static constexpr float kTurnBackCost = 1.0f;
    // A node he is leaving by less than this is behind him.
    static constexpr float kPassMargin = 0.05f;

    explicit AutoplayRoute(const AutoplayWalkway& walkway);

    void SetHazards(std::span<const Hazard> hazards) { this->hazards = hazards; }
    // Finds the ways from start to every node.
    void Search(const Start& start);
    // Metres to the node on the best way found, or infinity.
    float CostTo(int node) const;
    Plan PlanTo(int node) const;
    // Metres between two nodes with no hazards, or infinity.
    float Between(int from, int to) const { return table[static_cast<size_t>(from) * nodeCount + to]; }

private:
    static constexpr int kFromStart = -1;
    static constexpr int kNone = -2;

    int StateOf(int slot, int sign) const { return slot * 2 + (sign > 0 ? 1 : 0); }
    int SlotOf(int state) const { return state / 2; }
    int SignOfState(int state) const { return state % 2 == 1 ? 1 : -1; }
    int NodeOfState(int state) const;
    float Hazards(int lane, float from, float to) const;
    void Seed(const Start& start, int sign, float extra);
    void Relax(int state, int next, float cost);
    void Expand(int state);
    void Run();
    int BestStateOf(int node) const;
    void BuildTable();

    const AutoplayWalkway& walkway;
    std::span<const Hazard> hazards;
    std::vector<float> cost;
    std::vector<int> previous;
    std::vector<char> done;
    std::vector<char> seededTurningBack;
    mutable std::vector<int> chain;
    Start start;
    size_t nodeCount = 0;
    std::vector<float> table;
};

}  // namespace Tamri

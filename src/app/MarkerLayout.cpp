/*
 * Places boxes one at a time inside the bounds given to Begin, remembering each in a shared list
 * that later placements must avoid. Begin must open each frame's layout, and KeepClear areas must
 * be added before the Place calls that should respect them.
 */
#include "app/MarkerLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamri {
namespace {

constexpr float kStep = 4.0f;

// Every move within reach on a grid of kStep, nearest first; between equally
// near ones sideways before up before down, so that a marker keeps to its
// row and leaves the people below it in view.
const std::vector<glm::vec2>& Moves() {
    // Built once, on the first call, and shared by all layouts: 240 / 4 gives 60 steps each way,
    // and the corners beyond the reach are dropped.
    static const std::vector<glm::vec2> moves = [] {
        std::vector<glm::vec2> all;
        const int steps = static_cast<int>(MarkerLayout::kReach / kStep);
        for (int x = -steps; x <= steps; ++x) {
            for (int y = -steps; y <= steps; ++y) {
                const glm::vec2 move(static_cast<float>(x) * kStep, static_cast<float>(y) * kStep);
                if (glm::length(move) <= MarkerLayout::kReach) all.push_back(move);
            }
        }
        // Downward distance is stretched by a quarter: 4 down costs 5, while 4 up or sideways
        // costs 4. The smaller vertical part then breaks ties.
        auto cost = [](glm::vec2 move) { return glm::length(glm::vec2(move.x, move.y < 0 ? move.y * 1.25f : move.y)); };
        std::stable_sort(all.begin(), all.end(), [&](glm::vec2 a, glm::vec2 b) {
            const float ca = cost(a), cb = cost(b);
            if (ca != cb) return ca < cb;
            return std::abs(a.y) < std::abs(b.y);
        });
        return all;
    }();
    return moves;
}

float Area(const MarkerLayout::Box& a, const MarkerLayout::Box& b) {
    const glm::vec2 size = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
    // Both sides must be positive, since two negative gaps would multiply into a false overlap.
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0.0f;
}

}  // namespace

void MarkerLayout::Begin(const Box& bounds) {
    bounds_ = bounds;
    taken_.clear();
}

void MarkerLayout::KeepClear(const Box& box) { taken_.push_back(box); }

bool MarkerLayout::InBounds(const Box& box) const {
    return box.Min.x >= bounds_.Min.x && box.Min.y >= bounds_.Min.y && box.Max.x <= bounds_.Max.x &&
           box.Max.y <= bounds_.Max.y;
}

bool MarkerLayout::IsFree(const Box& box) const {
    return InBounds(box) &&
           std::none_of(taken_.begin(), taken_.end(), [&](const Box& other) { return box.Overlaps(other); });
}

float MarkerLayout::Covered(const Box& box) const {
    float covered = 0;
    for (const Box& other : taken_) covered += Area(box, other);
    return covered;
}

glm::vec2 MarkerLayout::Place(const Box& wanted, glm::vec2 previous) {
    glm::vec2 chosen = previous;
    if (!IsFree(wanted.Moved(previous))) {
        float least = std::numeric_limits<float>::max();
        for (glm::vec2 move : Moves()) {
            const Box box = wanted.Moved(move);
            if (IsFree(box)) {
                chosen = move;
                break;
            }
            if (!InBounds(box)) continue;
            // The strict comparison keeps the nearest of equally covered spots, as moves come
            // nearest first.
            if (const float covered = Covered(box); covered < least) least = covered, chosen = move;
        }
    }
    // Recorded even when it overlaps something, so that later markers still avoid it.
    taken_.push_back(wanted.Moved(chosen));
    return chosen;
}

}  // namespace Tamri

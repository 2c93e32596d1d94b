#pragma once
// A way from one state (or from any state) to another. It fires when all its
// conditions hold and, with an exit time, once the source state's normalized
// time has reached it (for a looping state with an exit time below 1: at that
// point of each loop). Firing clears the triggers its conditions test.
#include "platform/anim/Easing.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::anim {

enum class ConditionMode {
    If,         // a trigger is set, or a bool is true
    IfNot,      // a bool is false
    Greater,    // an int or float is above the threshold
    Less,       // an int or float is below it
    Equals,     // an int equals it
    NotEquals,  // an int differs from it
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    double threshold = 0;
};

struct AnimatorTransition {
    static constexpr const char* kAnyState = "*";

    std::string from;  // a state's name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;     // normalized time of the source state
    float duration = 0;                // seconds of blending into the new state
    Ease ease = Ease::Linear;          // the shape of that blend
    bool canTransitionToSelf = false;  // from any state: may restart the state it is in
};

}  // namespace platform::anim

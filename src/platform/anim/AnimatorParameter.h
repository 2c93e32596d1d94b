#pragma once
// A named input of an animator's state machine. A trigger is a flag that stays
// set until a transition that tests it fires (which clears it) or until it is
// reset; a bool, an integer and a float keep the value last given.
#include <string>

namespace platform::anim {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    double defaultValue = 0;  // false/true as 0/1
};

}  // namespace platform::anim

#pragma once
// An animator's state machine: parameters, states and transitions, checked
// once when it is made and shared, unchanged, by every animator that uses it.
// It is made in C++ from a description, or read from a JSON asset by address
// (docs/animation.md gives the format).
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/assets/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {

struct AnimatorControllerDesc {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty
};

class AnimatorController : public Asset {
public:
    struct Condition {
        ConditionMode mode;
        size_t parameter;
        double threshold;
    };
    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
        Ease ease;
        bool canTransitionToSelf;
    };
    // A part and property that some state animates; animators bind each once.
    struct Binding {
        std::string path;
        TrackProperty property;
    };
    struct State {
        AnimatorState desc;
        std::optional<size_t> speedParameter;
        std::vector<size_t> trackBindings;  // the binding of each track
        std::vector<size_t> restBindings;   // the bindings it leaves alone, which return to their rest pose
        std::vector<Transition> transitions;
    };

    // Null, with what is wrong in *error, when the description does not hold together.
    static std::shared_ptr<AnimatorController> Create(AnimatorControllerDesc desc, std::string* error);
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error);
    static std::shared_ptr<AnimatorController> Load(const AssetSource& source, std::string_view address);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    std::optional<size_t> FindParameter(std::string_view name) const;
    const std::vector<State>& States() const { return states_; }
    std::optional<size_t> FindState(std::string_view name) const;
    size_t DefaultState() const { return defaultState_; }
    const std::vector<Transition>& AnyStateTransitions() const { return anyStateTransitions_; }
    const std::vector<Binding>& Bindings() const { return bindings_; }

private:
    AnimatorController() = default;

    bool Compile(AnimatorControllerDesc desc, std::string& error);
    bool CompileState(AnimatorState state, std::string& error);
    bool CompileTransition(const AnimatorTransition& transition, std::string& error);
    size_t BindingFor(const AnimationTrack& track);

    std::vector<AnimatorParameter> parameters_;
    std::map<std::string, size_t, std::less<>> parameterIndex_;
    std::vector<State> states_;
    std::map<std::string, size_t, std::less<>> stateIndex_;
    std::vector<Transition> anyStateTransitions_;
    std::vector<Binding> bindings_;
    size_t defaultState_ = 0;
};

}  // namespace platform::anim

/*
 * Turns a controller description into checked, index-based tables, so that an animator can play it
 * without looking up names. Load reads JSON text and Create takes a description; Compile then goes
 * through parameters, state names, states, rest bindings, transitions and the default state, in an
 * order where each step finds what it refers to. The first problem stops it with a text that says
 * where, and the half-built controller is dropped.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform::anim {
namespace {

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// The animator relies on this table: it compares Equals and NotEquals exactly, which suits whole
// numbers, so floats get Greater and Less. A trigger can be tested for being set, not for being
// unset.
bool ConditionFits(ConditionMode mode, ParameterType type) {
    switch (mode) {
        case ConditionMode::If:
            return type == ParameterType::Trigger || type == ParameterType::Bool;
        case ConditionMode::IfNot:
            return type == ParameterType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == ParameterType::Int || type == ParameterType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEquals:
            return type == ParameterType::Int;
    }
    return false;
}

// The error is the end of a sentence: CompileState puts the state, the track's number and its path
// in front.
bool CheckTrack(const AnimationTrack& track, float duration, std::string& error) {
    if (track.keys.empty()) {
        error = "has no keys";
        return false;
    }
    if (track.relative && (track.property == TrackProperty::Color || track.property == TrackProperty::Alpha)) {
        error = "is relative, which only position, rotation and scale tracks can be";
        return false;
    }
    float previous = 0;
    for (const Keyframe& key : track.keys) {
        // Starting from 0 also refuses a negative first key. Equal times pass, as they make a
        // jump: 0, 0.5, 0.5 is fine and 0.5, 0.4 is not. Sample's binary search needs this order.
        if (!std::isfinite(key.time) || key.time < previous) {
            error = "has keys out of time order (" + std::to_string(key.time) + " s)";
            return false;
        }
        if (key.time > duration) {
            error = "has a key at " + std::to_string(key.time) + " s, past the state's duration of " +
                    std::to_string(duration) + " s";
            return false;
        }
        previous = key.time;
    }
    return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Create(AnimatorControllerDesc desc, std::string* error) {
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    std::string why;
    if (!controller->Compile(std::move(desc), why)) {
        // The caller may pass no error string; the null result alone then tells of the failure.
        if (error) *error = why;
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    // An address that does not resolve, or a text that cannot be read, gives null without a log
    // line here; errors in the content are logged below.
    if (!path) return nullptr;
    const auto text = source.ReadText(*path);
    if (!text) return nullptr;
    std::string error;
    std::shared_ptr<AnimatorController> controller;
    // The JSON library throws on malformed text and on values of the wrong type. Both end in the
    // same log line as a failed check, and the caller gets null.
    try {
        controller = FromJson(nlohmann::json::parse(*text), &error);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    if (!controller) {
        Log::Error("[ANIM] Animator controller '" + *path + "': " + error);
        return nullptr;
    }
    controller->SetAddress(std::string(address));
    return controller;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    if (it == parameterIndex_.end()) return std::nullopt;
    return it->second;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    auto it = stateIndex_.find(name);
    if (it == stateIndex_.end()) return std::nullopt;
    return it->second;
}

bool AnimatorController::Compile(AnimatorControllerDesc desc, std::string& error) {
    for (AnimatorParameter& parameter : desc.parameters) {
        if (parameter.name.empty() || parameterIndex_.count(parameter.name)) {
            error = "parameter " + Quoted(parameter.name) + " is unnamed or named twice";
            return false;
        }
        // The size before the push is the index the parameter is about to get. The name must be
        // copied here first, since the next line moves the parameter away.
        parameterIndex_.emplace(parameter.name, parameters_.size());
        parameters_.push_back(std::move(parameter));
    }
    if (desc.states.empty()) {
        error = "there are no states";
        return false;
    }
    for (const AnimatorState& state : desc.states) {
        if (state.name.empty() || state.name == AnimatorTransition::kAnyState || stateIndex_.count(state.name)) {
            error = "state " + Quoted(state.name) + " is unnamed, named '*' or named twice";
            return false;
        }
        // The number of names so far equals the state's later place in states_, because the next
        // loop compiles the states in the same order and stops at the first failure.
        stateIndex_.emplace(state.name, stateIndex_.size());
    }
    for (AnimatorState& state : desc.states) {
        if (!CompileState(std::move(state), error)) return false;
    }
    // Waits until all states are compiled, as a later state may add bindings. If the first state
    // animates binding 0 and the second binding 1, the first gets 1 as a rest binding and the
    // second gets 0.
    for (State& state : states_) {
        for (size_t b = 0; b < bindings_.size(); ++b) {
            if (std::find(state.trackBindings.begin(), state.trackBindings.end(), b) == state.trackBindings.end()) {
                state.restBindings.push_back(b);
            }
        }
    }
    for (const AnimatorTransition& transition : desc.transitions) {
        if (!CompileTransition(transition, error)) return false;
    }
    if (!desc.defaultState.empty()) {
        const auto state = FindState(desc.defaultState);
        if (!state) {
            error = "the default state " + Quoted(desc.defaultState) + " does not exist";
            return false;
        }
        defaultState_ = *state;
    }
    return true;
}

bool AnimatorController::CompileState(AnimatorState desc, std::string& error) {
    const std::string where = "state " + Quoted(desc.name) + " ";
    // The animator divides by the duration and wraps looping time with it, so 0 must not get
    // through.
    if (!std::isfinite(desc.duration) || desc.duration <= 0) {
        error = where + "needs a duration above 0 seconds";
        return false;
    }
    if (!std::isfinite(desc.speed) || desc.speed < 0) {
        error = where + "needs a speed of 0 or more";
        return false;
    }
    State state;
    if (!desc.speedParameter.empty()) {
        state.speedParameter = FindParameter(desc.speedParameter);
        if (!state.speedParameter || parameters_[*state.speedParameter].type != ParameterType::Float) {
            error = where + "takes its speed from " + Quoted(desc.speedParameter) + ", which is no float parameter";
            return false;
        }
    }
    for (size_t i = 0; i < desc.tracks.size(); ++i) {
        std::string why;
        if (!CheckTrack(desc.tracks[i], desc.duration, why)) {
            error = where + "track " + std::to_string(i + 1) + " (" + Quoted(desc.tracks[i].path) + ") " + why;
            return false;
        }
        // Pushed once per track, which keeps trackBindings parallel to desc.tracks. Two tracks of
        // one state may share a binding; the later one is then written last.
        state.trackBindings.push_back(BindingFor(desc.tracks[i]));
    }
    for (const AnimationEvent& event : desc.events) {
        // An event may leave out its time, which places it at the end of the state, and a time
        // equal to the duration is allowed.
        if (event.name.empty() || (event.time && (*event.time < 0 || *event.time > desc.duration))) {
            error = where + "has an event " + Quoted(event.name) + " without a name or outside the state's time";
            return false;
        }
    }
    state.desc = std::move(desc);
    states_.push_back(std::move(state));
    return true;
}

bool AnimatorController::CompileTransition(const AnimatorTransition& desc, std::string& error) {
    const std::string where = "the transition from " + Quoted(desc.from) + " to " + Quoted(desc.to) + " ";
    // No state can be named '*', as Compile refuses it, so this cannot be mistaken for a real
    // state.
    const bool fromAny = desc.from == AnimatorTransition::kAnyState;
    const auto from = FindState(desc.from);
    const auto to = FindState(desc.to);
    if ((!fromAny && !from) || !to) {
        error = where + "names a state that does not exist";
        return false;
    }
    // With neither, the transition would pass in the first update of its state.
    if (desc.conditions.empty() && !desc.exitTime) {
        error = where + "needs a condition or an exit time";
        return false;
    }
    // The negated comparisons refuse NaN as well, which a plain test for less than 0 would let
    // through.
    if ((desc.exitTime && !(*desc.exitTime >= 0)) || !(desc.duration >= 0)) {
        error = where + "has a negative exit time or duration";
        return false;
    }
    Transition transition{*to, {}, desc.exitTime, desc.duration, desc.ease, desc.canTransitionToSelf};
    for (const AnimatorCondition& condition : desc.conditions) {
        const auto parameter = FindParameter(condition.parameter);
        if (!parameter || !ConditionFits(condition.mode, parameters_[*parameter].type)) {
            error = where + "tests " + Quoted(condition.parameter) + ", which is no parameter of a fitting type";
            return false;
        }
        // The index fits the animator's values_, which it fills in the order of parameters_.
        transition.conditions.push_back({condition.mode, *parameter, condition.threshold});
    }
    // Both lists keep the order of the description, which decides between transitions that pass in
    // the same update.
    if (fromAny)
        anyStateTransitions_.push_back(std::move(transition));
    else
        states_[*from].transitions.push_back(std::move(transition));
    return true;
}

// Tracks with the same path and property share one binding across all states, so a part has one
// rest pose per property and a blend between states has one value to start from. Whether a track
// is relative makes no difference here.
size_t AnimatorController::BindingFor(const AnimationTrack& track) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].path == track.path && bindings_[i].property == track.property) return i;
    }
    bindings_.push_back({track.path, track.property});
    return bindings_.size() - 1;
}

}  // namespace platform::anim

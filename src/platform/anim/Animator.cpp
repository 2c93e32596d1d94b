/*
 * Turns elapsed seconds into a pose. Advance drives it: state time moves on, events passed in the
 * step are raised, a transition may enter another state, and ApplyPose takes each binding through
 * Resolve, Evaluate, Blend and Write. Parameter values sit in values_ in the order of the
 * controller's parameters, and parts in bound_ in the order of its bindings, so indices compiled
 * into the controller work directly here. Event receivers may change the animator while it is
 * advancing, which is why several steps depend on their order.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/ColorTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ScratchVector.h"
#include "platform/core/Transform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform::anim {
namespace {

// Frame times do not add up to key times exactly (0.02 × 25 falls short of 0.5).
constexpr double kEpsilon = 1e-5;

// The quat constructor takes w first while the vec4 keeps w last, so these two must change
// together.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 FromQuat(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

// Whether a point of state time is reached in this update: after the last
// update's time, or from the start time itself when the state was just entered.
bool Crossed(double point, double previous, double current, bool entering) {
    // The window is open at previous and closed at current, so updates in a row do not take a
    // point twice: 0.48 to 0.50 takes a point at 0.5, and 0.50 to 0.52 no longer does. On
    // entering, the start itself counts, or an event at 0 would be lost.
    if (point > current + kEpsilon) return false;
    return entering ? point >= previous - kEpsilon : point > previous + kEpsilon;
}

// Visited in place: a colour track writes every frame it plays.
template <class Visit>
void ForEachColorTarget(const GameObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (auto* target = dynamic_cast<ColorTarget*>(component.get())) visit(*target);
    }
}

// A binding holds one value, so the first target's colour stands for the whole part when read,
// while Write gives the value to all its targets.
ColorTarget* FirstColorTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* target = dynamic_cast<ColorTarget*>(component.get())) return target;
    }
    return nullptr;
}

// Packs a property the way Write unpacks it: a rotation as x, y, z, w and an alpha in x. A part
// without a ColorTarget reads as opaque white.
glm::vec4 ReadProperty(GameObject& object, TrackProperty property) {
    const Transform& transform = object.GetTransform();
    switch (property) {
        case TrackProperty::Position:
            return glm::vec4(transform.LocalPosition(), 0);
        case TrackProperty::Rotation:
            return FromQuat(transform.LocalRotation());
        case TrackProperty::Scale:
            return glm::vec4(transform.LocalScale(), 0);
        case TrackProperty::Color:
        case TrackProperty::Alpha: {
            const ColorTarget* target = FirstColorTarget(object);
            const glm::vec4 color = target ? target->GetColor() : glm::vec4(1.0f);
            return property == TrackProperty::Color ? color : glm::vec4(color.a, 0, 0, 0);
        }
    }
    return glm::vec4(0.0f);
}

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
    }
    return "?";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must run before the controller is replaced, because Write looks up each property in the
    // bindings of the controller that bound the parts.
    RestoreRestPose();
    controller_ = std::move(controller);
    bound_.clear();
    blendFrom_.clear();
    values_.clear();
    if (!controller_) return;
    bound_.resize(controller_->Bindings().size());
    blendFrom_.resize(controller_->Bindings().size());
    // Defaults go in before the pending values. The other way round, ResetToDefault would clear
    // what was set before the controller came. A pending value with an unknown name or another
    // type is dropped with a warning.
    ResetToDefault();
    for (const auto& [name, pending] : pending_) {
        if (const auto index = Lookup(name, pending.type, true)) values_[*index] = pending.value;
    }
    pending_.clear();
}

// All parameter types are stored as doubles, triggers and bools as 1 or 0; a double holds any
// 32-bit int exactly.
void Animator::SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 0); }
void Animator::SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value ? 1 : 0); }
void Animator::SetInteger(std::string_view name, int value) { Set(name, ParameterType::Int, value); }
void Animator::SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
bool Animator::GetBool(std::string_view name) const { return Get(name, ParameterType::Bool) != 0; }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(Get(name, ParameterType::Int)); }
float Animator::GetFloat(std::string_view name) const { return static_cast<float>(Get(name, ParameterType::Float)); }

bool Animator::HasParameter(std::string_view name) const {
    return controller_ ? controller_->FindParameter(name).has_value() : pending_.count(name) > 0;
}

// Without a controller there is nothing to check against, so the value waits in pending_, where a
// later call under the same name replaces both value and type.
void Animator::Set(std::string_view name, ParameterType type, double value) {
    if (!controller_) {
        pending_[std::string(name)] = {type, value};
        return;
    }
    if (const auto index = Lookup(name, type, true)) values_[*index] = value;
}

double Animator::Get(std::string_view name, ParameterType type) const {
    if (!controller_) {
        auto it = pending_.find(name);
        return it != pending_.end() && it->second.type == type ? it->second.value : 0;
    }
    // Reads ask without a warning, so a missing parameter or one of another type quietly gives 0.
    const auto index = Lookup(name, type, false);
    return index ? values_[*index] : 0;
}

// Needs a controller. The warn flag also tells writes from reads: a read may take a trigger as a
// bool, while SetBool on a trigger is refused with a warning.
std::optional<size_t> Animator::Lookup(std::string_view name, ParameterType type, bool warn) const {
    const auto index = controller_->FindParameter(name);
    // Only a warning names the owner: a parameter set every frame must not build text.
    const auto owner = [this] { return "[ANIM] The animator of '" + GetGameObject().Name() + "' "; };
    if (!index) {
        if (warn) WarnOnce(owner() + "has no parameter '" + std::string(name) + "'.");
        return std::nullopt;
    }
    const ParameterType actual = controller_->Parameters()[*index].type;
    // A trigger reads like a bool: whether it is set.
    if (actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger && !warn)) return index;
    if (warn) {
        WarnOnce(owner() + "has '" + std::string(name) + "' as a " + TypeName(actual) + ", not a " + TypeName(type) +
                 ".");
    }
    return std::nullopt;
}

void Animator::WarnOnce(const std::string& text) const {
    // insert reports whether the text is new, so each distinct text is logged once per animator,
    // also across a change of controller.
    if (warned_.insert(text).second) Log::Warning(text);
}

void Animator::ResetToDefault() {
    values_.clear();
    for (const AnimatorParameter& parameter : controller_->Parameters()) values_.push_back(parameter.defaultValue);
    Enter(controller_->DefaultState(), 0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const auto state = controller_ ? controller_->FindState(stateName) : std::nullopt;
    if (!state) {
        WarnOnce("[ANIM] The animator of '" + GetGameObject().Name() + "' has no state '" + std::string(stateName) +
                 "' to play.");
        return;
    }
    // A normalized time of 0.5 in a state of 2 s starts at 1 s, and a negative one starts at 0.
    // Enter writes no pose without a blend, so the parts keep their look until the next Advance
    // that moves time.
    Enter(*state, std::max(0.0f, normalizedTime) * controller_->States()[*state].desc.duration);
}

const std::string& Animator::CurrentStateName() const {
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return controller_ ? CurrentState().desc.name : none;
}

float Animator::NormalizedTime() const {
    return controller_ ? static_cast<float>(time_ / CurrentState().desc.duration) : 0.0f;
}

// An infinite or NaN speed becomes 0, which makes Advance return at once, rather than spoiling
// time_ for good.
void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f; }

void Animator::OnEnable() {
    AnimatorSystem::Add(*this);
    if (resetOnEnable_ && controller_) ResetToDefault();
    resetOnEnable_ = false;
}

void Animator::OnDisable() {
    AnimatorSystem::Remove(*this);
    if (keepStateOnDisable_ || !controller_) return;
    // The pose goes back before the bindings are cleared below, because Write reaches a part
    // through bound.object. Once cleared, Resolve looks the part up again and reads a new rest
    // pose.
    if (!GetGameObject().IsDestroying()) RestoreRestPose();
    // Code may pose the parts while the object is hidden; the next show takes that as the rest pose.
    for (Bound& bound : bound_) bound.object = {};
    resetOnEnable_ = true;
}

void Animator::Advance(float seconds) {
    // Written as a negation so that a NaN step is refused too. With a speed of 0, blends, events
    // and transitions stand still along with the state time.
    if (!controller_ || !(seconds > 0) || speed_ <= 0) return;
    // The blend runs on this step without the state's own speed: 0.1 s in a state of speed 2 moves
    // state time by 0.2 and a blend by 0.1.
    const double step = static_cast<double>(seconds) * speed_;
    const double previous = time_;
    const bool entering = entering_;
    // Not wrapped for looping states: events and exit times count loops from the running total,
    // and ApplyPose does the wrapping.
    time_ += step * StateSpeed();
    // Cleared before the events are raised, because a receiver may call Play, whose Enter sets it
    // again for the new state.
    entering_ = false;
    // On false the animator may be destroyed already, so nothing of it may be touched after this.
    // If it still lives, a newly entered state gets its first step in a later update.
    if (!RaiseEvents(previous, time_, entering)) return;
    if (blending_) blendElapsed_ += static_cast<float>(step);
    // At most one transition is taken per update. The time past its exit point is not carried
    // over: the new state starts at 0 and is posed there by ApplyPose below.
    if (const auto* transition = FindTransition(previous, time_, entering)) {
        ConsumeTriggers(*transition);
        Enter(transition->to, 0, transition->duration, transition->ease);
    }
    ApplyPose();
}

double Animator::StateSpeed() const {
    const auto& state = CurrentState();
    // A negative parameter counts as 0, so state time does not run backwards: a state speed of 2
    // with a parameter of 0.5 gives 1, with -1 it gives 0.
    const double factor = state.speedParameter ? std::max(0.0, values_[*state.speedParameter]) : 1.0;
    return state.desc.speed * factor;
}

void Animator::Enter(size_t state, double startTime, float blendSeconds, Ease blendEase) {
    blending_ = blendSeconds > 0;
    if (blending_) {
        // Takes what the parts show now, not what the old state's tracks say, so a transition in
        // the middle of a blend goes on without a jump. All bindings are taken, because the new
        // state also moves those it does not animate, back to rest.
        for (size_t b = 0; b < bound_.size(); ++b) {
            GameObject* object = Resolve(b);
            blendFrom_[b] = object ? ReadProperty(*object, controller_->Bindings()[b].property) : bound_[b].rest;
        }
        blendElapsed_ = 0;
        blendDuration_ = blendSeconds;
        blendEase_ = blendEase;
    }
    state_ = state;
    time_ = startTime;
    entering_ = true;
    // Without this, ApplyPose would skip the new state after a finished one.
    settled_ = false;
    // Lets Deliver notice an entry into the same state, which state_ alone would not show.
    ++entries_;
}

bool Animator::RaiseEvents(double previous, double current, bool entering) {
    const auto& state = CurrentState();
    const double duration = state.desc.duration;
    ScratchVector<std::pair<double, const std::string*>> dueEvents;
    auto& due = *dueEvents;
    for (const AnimationEvent& event : state.desc.events) {
        // An event without a time belongs to the end of the state.
        const double at = event.time ? *event.time : duration;
        if (!state.desc.loop) {
            if (Crossed(at, previous, current, entering)) due.emplace_back(at, &event.name);
            continue;
        }
        // Each loop passes the event once; a long update may pass it several times.
        double point = at + duration * std::max(0.0, std::floor((previous - kEpsilon - at) / duration));
        // Starts at the last point not after previous, or in the first loop. With a duration of 1,
        // an event at 0.25 and a step from 2.5 to 3.6, it tries 2.25, which is already past, then
        // takes 3.25 and stops at 4.25. The guard limits an update to 64 points per event.
        for (int guard = 0; point <= current + kEpsilon && guard < 64; point += duration, ++guard) {
            if (Crossed(point, previous, current, entering)) due.emplace_back(point, &event.name);
        }
    }
    // In time order, those at one time as the state lists them: an insertion sort, stable and
    // without the buffer std::stable_sort takes, for the handful of events an update has due.
    for (std::size_t i = 1; i < due.size(); ++i) {
        for (std::size_t j = i; j > 0 && due[j].first < due[j - 1].first; --j) std::swap(due[j], due[j - 1]);
    }
    for (const auto& [at, name] : due) {
        if (!Deliver(*name)) return false;
    }
    return true;
}

bool Animator::Deliver(const std::string& event) {
    // Taken before any receiver runs: if one destroys this animator, the local token still tells
    // so, and it has to be tested before any member is read.
    const auto alive = AliveToken();
    const std::uint64_t entry = entries_;
    // Listed as Refs first, because a receiver may add or remove components, which would upset a
    // walk over the live list.
    ScratchVector<Ref<Component>> receivers;
    for (const auto& component : GetGameObject().Components()) {
        if (component.get() != this) receivers->emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : *receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        component->OnAnimationEvent(event);
        // A receiver may hide or destroy the object, or send the animator to another state.
        if (alive.expired() || !IsActiveAndEnabled() || entries_ != entry) return false;
    }
    return true;
}

const AnimatorController::Transition* Animator::FindTransition(double previous, double current, bool entering) const {
    // Transitions from any state are tried before the state's own, and in both lists the first
    // that passes wins, so their order is their priority.
    for (const auto& transition : controller_->AnyStateTransitions()) {
        // Without this check, a bool condition that stays true would enter the same state again in
        // update after update.
        if (transition.to == state_ && !transition.canTransitionToSelf) continue;
        if (Passes(transition, previous, current, entering)) return &transition;
    }
    for (const auto& transition : CurrentState().transitions) {
        if (Passes(transition, previous, current, entering)) return &transition;
    }
    return nullptr;
}

bool Animator::Passes(const AnimatorController::Transition& transition, double previous, double current,
                      bool entering) const {
    if (transition.exitTime) {
        const double exit = *transition.exitTime;
        const double duration = CurrentState().desc.duration;
        const double before = previous / duration;
        const double now = current / duration;
        // Outside a loop, or with an exit time of 1 or more, the exit stays open once reached: an
        // exit time of 2 in a looping state holds from the end of the second loop, however late
        // the conditions follow.
        if (!CurrentState().desc.loop || exit >= 1) {
            if (now + kEpsilon < exit) return false;
        } else {
            // The latest point of a loop at that fraction, reached in this update.
            const double point = std::floor(now + kEpsilon - exit) + exit;
            // With an exit at 0.75, a step from 1.6 to 1.8 gives the point 1.75 and passes; the
            // step from 1.8 to 1.9 gives 1.75 again, now behind, and must wait for 2.75. Before
            // the first 0.75 the point is negative.
            if (point < 0 || !Crossed(point, before, now, entering)) return false;
        }
    }
    // All conditions must hold. An empty list passes, which leaves the decision to the exit time.
    for (const auto& condition : transition.conditions) {
        const double value = values_[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0;
                break;
            case ConditionMode::IfNot:
                holds = value == 0;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            // Comparing exactly is sound here, since the controller accepts Equals and NotEquals
            // for int parameters alone.
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEquals:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers of the transition taken and no others; a trigger that nothing has used yet
// stays set over later updates.
void Animator::ConsumeTriggers(const AnimatorController::Transition& transition) {
    for (const auto& condition : transition.conditions) {
        if (controller_->Parameters()[condition.parameter].type == ParameterType::Trigger)
            values_[condition.parameter] = 0;
    }
}

GameObject* Animator::Resolve(size_t binding) {
    Bound& bound = bound_[binding];
    // The part stays bound while it lives. If it is destroyed, the path is searched again, and a
    // new part found there brings its own rest pose.
    if (GameObject* object = bound.object.Get()) return object;
    const auto& [path, property] = controller_->Bindings()[binding];
    GameObject* object = path.empty() ? &GetGameObject() : GetGameObject().Find(path);
    if (!object) {
        // The search is repeated on later calls, so a part added late is still found, but the
        // warning comes once per binding.
        if (!bound.warned) {
            Log::Warning("[ANIM] The animator of '" + GetGameObject().Name() + "' finds no part '" + path + "'.");
            bound.warned = true;
        }
        return nullptr;
    }
    bound.object = object;
    // Has to be read before the first Write to this part, or the rest pose would be an animated
    // one. ApplyPose therefore resolves before it evaluates and writes.
    bound.rest = ReadProperty(*object, property);
    return object;
}

glm::vec4 Animator::Evaluate(size_t binding, const AnimationTrack& track, float time) const {
    const glm::vec4 value = track.Sample(time);
    const glm::vec4& rest = bound_[binding].rest;
    switch (track.property) {
        case TrackProperty::Position:
            return track.relative ? rest + value : value;
        case TrackProperty::Rotation: {
            const glm::quat turn = Transform::FromEuler(glm::vec3(value));
            // With the rest rotation on the left, the turn is about the part's own axes at rest;
            // swapped, it would be about the parent's axes.
            return FromQuat(track.relative ? ToQuat(rest) * turn : turn);
        }
        case TrackProperty::Scale:
            return track.relative ? rest * value : value;
        case TrackProperty::Color:
        case TrackProperty::Alpha:
            return value;
    }
    return value;
}

void Animator::Write(size_t binding, const glm::vec4& value) {
    // Uses the bound part without searching, so restoring the rest pose does not bind parts that
    // were never animated.
    GameObject* object = bound_[binding].object.Get();
    if (!object) return;
    Transform& transform = object->GetTransform();
    switch (controller_->Bindings()[binding].property) {
        case TrackProperty::Position:
            transform.SetLocalPosition(glm::vec3(value));
            break;
        case TrackProperty::Rotation:
            transform.SetLocalRotation(ToQuat(value));
            break;
        case TrackProperty::Scale:
            transform.SetLocalScale(glm::vec3(value));
            break;
        case TrackProperty::Color:
            ForEachColorTarget(*object, [&](ColorTarget& target) { target.SetColor(value); });
            break;
        case TrackProperty::Alpha:
            ForEachColorTarget(*object, [&](ColorTarget& target) {
                // Each target keeps its own red, green and blue; just the alpha is replaced.
                glm::vec4 color = target.GetColor();
                color.a = value.x;
                target.SetColor(color);
            });
            break;
    }
}

void Animator::ApplyPose() {
    // A finished state that does not loop has written its last pose, so the parts are left alone
    // until the next Enter.
    if (settled_ && !blending_) return;
    const auto& state = CurrentState();
    const double duration = state.desc.duration;
    // At 2.5 s in a state of 1 s, a loop samples at 0.5 and a state that does not loop holds at 1.
    const float at = static_cast<float>(state.desc.loop ? std::fmod(time_, duration) : std::min(time_, duration));
    // blendDuration_ is above 0 whenever blending_ is set, so the division holds: 0.1 s into a
    // blend of 0.4 s gives 0.25.
    const float progress = blending_ ? std::min(1.0f, blendElapsed_ / blendDuration_) : 1.0f;
    const float weight = ApplyEase(blendEase_, progress);
    for (size_t i = 0; i < state.desc.tracks.size(); ++i) {
        // trackBindings runs parallel to the tracks, one binding per track in the same order.
        const size_t binding = state.trackBindings[i];
        if (Resolve(binding)) Write(binding, Blend(binding, Evaluate(binding, state.desc.tracks[i], at), weight));
    }
    // Besides bringing these parts back to rest, this binds them early, so their rest pose is read
    // before another state moves them.
    for (const size_t binding : state.restBindings) {
        if (Resolve(binding)) Write(binding, Blend(binding, bound_[binding].rest, weight));
    }
    // Ends the blend after its last pose is written at full progress. It comes before the settled
    // check, so a state that finished during its blend settles in the same update in which the
    // blend ends.
    if (blending_ && progress >= 1.0f) blending_ = false;
    if (!blending_ && !state.desc.loop && time_ >= duration) settled_ = true;
}

glm::vec4 Animator::Blend(size_t binding, const glm::vec4& value, float weight) const {
    if (!blending_) return value;
    const glm::vec4& from = blendFrom_[binding];
    if (controller_->Bindings()[binding].property == TrackProperty::Rotation) {
        // Rotations need slerp, as mixing the four components one by one would not keep a unit
        // quaternion.
        return FromQuat(glm::slerp(ToQuat(from), ToQuat(value), weight));
    }
    return glm::mix(from, value, weight);
}

void Animator::RestoreRestPose() {
    for (size_t b = 0; b < bound_.size(); ++b) {
        if (bound_[b].object) Write(b, bound_[b].rest);
    }
}

}  // namespace platform::anim

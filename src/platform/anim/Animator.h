#pragma once
// Plays an animator controller on its object: holds the parameter values,
// the current state and its time, fires transitions, moves, turns, scales,
// tints and fades the parts the tracks name, and raises the states' events
// through Component::OnAnimationEvent on every enabled component of its own
// object. Animators advance in the frame's animation phase by scaled time
// (a time scale of 0 freezes them), or by unscaled time when asked, as
// popups that animate while the game is paused are.
//
// The parts that any state animates belong to the animator: a state puts the
// parts it does not animate back in their rest pose (their transform and
// colour as the animator first found them after being enabled).
//
// Parameters set before a controller arrives (one loaded by address comes a
// frame later) are kept and handed to it. Deactivating the object puts the
// animated parts back in their rest pose, and reactivating starts again from
// the default state with default parameters, so pooled objects come back
// fresh; SetKeepStateOnDisable(true) keeps everything instead.
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Animator() = default;

    // Starts the controller's default state with its default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;  // also whether a trigger is set
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once, without blending, at a normalized time.
    void Play(std::string_view stateName, float normalizedTime = 0);

    // Empty before a controller is set.
    const std::string& CurrentStateName() const;
    // The current state's time over its duration: 1 at its end, counting on while it loops or holds.
    float NormalizedTime() const;
    bool IsInTransition() const { return blending_; }

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // One update by this many seconds; the frame loop calls it, tests may too.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bound {
        Ref<GameObject> object;
        bool warned = false;
        glm::vec4 rest{0.0f};  // rest pose (a rotation as x, y, z, w)
    };
    struct Pending {
        ParameterType type;
        double value;
    };

    void Set(std::string_view name, ParameterType type, double value);
    double Get(std::string_view name, ParameterType type) const;
    std::optional<size_t> Lookup(std::string_view name, ParameterType type, bool warn) const;
    void WarnOnce(const std::string& text) const;
    void ResetToDefault();

    void Enter(size_t state, double startTime, float blendSeconds = 0, Ease blendEase = Ease::Linear);
    bool RaiseEvents(double previous, double current, bool entering);
    bool Deliver(const std::string& event);
    const AnimatorController::Transition* FindTransition(double previous, double current, bool entering) const;
    bool Passes(const AnimatorController::Transition& transition, double previous, double current, bool entering) const;
    void ConsumeTriggers(const AnimatorController::Transition& transition);

    GameObject* Resolve(size_t binding);
    glm::vec4 Evaluate(size_t binding, const AnimationTrack& track, float time) const;
    glm::vec4 Blend(size_t binding, const glm::vec4& value, float weight) const;
    void Write(size_t binding, const glm::vec4& value);
    void ApplyPose();
    void RestoreRestPose();

    const AnimatorController::State& CurrentState() const { return controller_->States()[state_]; }
    double StateSpeed() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    std::map<std::string, Pending, std::less<>> pending_;
    mutable std::set<std::string, std::less<>> warned_;
    std::vector<Bound> bound_;

    size_t state_ = 0;
    double time_ = 0;  // seconds of state time
    bool entering_ = true;
    bool settled_ = false;
    std::uint64_t entries_ = 0;
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    Ease blendEase_ = Ease::Linear;
    std::vector<glm::vec4> blendFrom_;

    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    bool resetOnEnable_ = false;
};

}  // namespace platform::anim

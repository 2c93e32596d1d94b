// Reads an animator controller from its JSON form (docs/animation.md). Every
// member is checked, so a misspelt name is an error rather than a silent default.
#include "platform/anim/AnimatorController.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>

namespace platform::anim {
namespace {

using nlohmann::json;

// Thrown while reading, caught in FromJson; the message says where and what.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws instead of returning, so a function such as ReadProperty can end in this call with no
// return value after it. The text joins place and fault, as in "parameters[0].type: must be a
// string".
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError(where + ": " + what); }

// Comes first in each reader of an object, so that the contains and at calls after it work on a
// real object and not an array or a number. It only rejects names outside the list; an empty
// object passes, and a member that has to be there is left to Required.
void CheckMembers(const json& object, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        if (!known) Fail(where, "has an unknown member '" + key + "'");
    }
}

// Hands back a reference into the document, not a copy, so it is good only as long as the document
// lives. A member that is present but null counts as present and fails later, in the check of its
// type.
const json& Required(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) Fail(where, std::string("needs '") + key + "'");
    return object.at(key);
}

std::string String(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "must be a string");
    return value.get<std::string>();
}

// Whole numbers pass as well as fractions, since is_number covers both, but a quoted number does
// not. The result is narrowed to float.
float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "must be a number");
    return value.get<float>();
}

bool Bool(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "must be true or false");
    return value.get<bool>();
}

// Returns the very value it was given, so callers can check and bind in one expression without
// copying the array. An empty array passes.
const json& Array(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, "must be an array");
    return value;
}

// The type is settled before the default is looked at, because it decides which defaults are
// allowed and how they are stored.
AnimatorParameter ReadParameter(const json& data, const std::string& where) {
    CheckMembers(data, where, {"name", "type", "default"});
    AnimatorParameter parameter;
    parameter.name = String(Required(data, "name", where), where + ".name");
    const std::string type = String(Required(data, "type", where), where + ".type");
    if (type == "trigger")
        parameter.type = ParameterType::Trigger;
    else if (type == "bool")
        parameter.type = ParameterType::Bool;
    else if (type == "int")
        parameter.type = ParameterType::Int;
    else if (type == "float")
        parameter.type = ParameterType::Float;
    else
        Fail(where + ".type", "must be trigger, bool, int or float, not '" + type + "'");
    // Without this member the default stays 0, which is also false. A bool's true is stored as 1
    // and a float's 2.5 as 2.5. For an int, 2 passes but 2.0 fails, since the test goes by how the
    // number is written. A string given for a float is caught by the library, whose exception
    // FromJson also turns into an error.
    if (data.contains("default")) {
        const json& value = data.at("default");
        if (parameter.type == ParameterType::Trigger) Fail(where + ".default", "a trigger has no default");
        if (parameter.type == ParameterType::Bool)
            parameter.defaultValue = Bool(value, where + ".default") ? 1 : 0;
        else if (parameter.type == ParameterType::Int && !value.is_number_integer())
            Fail(where, "needs a whole default");
        else
            parameter.defaultValue = value.get<double>();
    }
    return parameter;
}

// The name must match exactly, upper and lower case included: "quadIn" is found, "QuadIn" is an
// error.
Ease ReadEase(const json& value, const std::string& where) {
    const std::string name = String(value, where);
    const auto ease = EaseFromName(name);
    if (!ease) Fail(where, "is no known ease: '" + name + "'");
    return *ease;
}

// The property chosen here also decides, in ReadValue, which shape the values of the track's keys
// must have.
TrackProperty ReadProperty(const std::string& name, const std::string& where) {
    if (name == "position") return TrackProperty::Position;
    if (name == "rotation") return TrackProperty::Rotation;
    if (name == "scale") return TrackProperty::Scale;
    if (name == "color") return TrackProperty::Color;
    if (name == "alpha") return TrackProperty::Alpha;
    Fail(where, "must be position, rotation, scale, color or alpha, not '" + name + "'");
}

// Positions, rotations and scales take [x, y, z] (a scale also one number for
// all three), colours [r, g, b] or [r, g, b, a], alphas one number.
glm::vec4 ReadValue(const json& value, TrackProperty property, const std::string& where) {
    // A lone number travels in the first component, with the other three at zero, so that every
    // property fits the same vec4.
    if (property == TrackProperty::Alpha) return glm::vec4(Number(value, where), 0, 0, 0);
    // Must come before the array check, which would refuse a bare number. A scale of 2 becomes (2,
    // 2, 2, 0).
    if (property == TrackProperty::Scale && value.is_number()) return glm::vec4(glm::vec3(Number(value, where)), 0);
    const size_t size = Array(value, where).size();
    const bool color = property == TrackProperty::Color;
    // Also guards the loop below: with at most four elements, the index stays inside the vec4.
    if (size != 3 && !(color && size == 4)) Fail(where, color ? "needs 3 or 4 numbers" : "needs 3 numbers");
    // Starts a colour at alpha 1, so [1, 0, 0] gives opaque red (1, 0, 0, 1), while a fourth
    // number overwrites it. For the other properties the last component is unused and stays 0.
    glm::vec4 result(0, 0, 0, color ? 1 : 0);
    for (size_t i = 0; i < size; ++i) result[static_cast<int>(i)] = Number(value[i], where);
    return result;
}

// The property has to be read before the keys, since ReadValue needs it to judge each value. The
// keys are kept in the order of the file; neither their number nor the order of their times is
// looked at here.
AnimationTrack ReadTrack(const json& data, const std::string& where) {
    CheckMembers(data, where, {"path", "property", "relative", "keys"});
    AnimationTrack track;
    if (data.contains("path")) track.path = String(data.at("path"), where + ".path");
    track.property = ReadProperty(String(Required(data, "property", where), where + ".property"), where + ".property");
    if (data.contains("relative")) track.relative = Bool(data.at("relative"), where + ".relative");
    const json& keys = Array(Required(data, "keys", where), where + ".keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + ".keys[" + std::to_string(i) + "]";
        CheckMembers(keys[i], at, {"time", "value", "ease"});
        Keyframe key;
        key.time = Number(Required(keys[i], "time", at), at + ".time");
        key.value = ReadValue(Required(keys[i], "value", at), track.property, at + ".value");
        // A key that names no ease keeps the one Keyframe starts with.
        if (keys[i].contains("ease")) key.ease = ReadEase(keys[i].at("ease"), at + ".ease");
        track.keys.push_back(key);
    }
    return track;
}

// The time must be written out even though the field is optional: "end" leaves it unset, which
// means the end of the state, and a number sets it in seconds. Any other string is an error.
AnimationEvent ReadEvent(const json& data, const std::string& where) {
    CheckMembers(data, where, {"name", "time"});
    AnimationEvent event;
    event.name = String(Required(data, "name", where), where + ".name");
    const json& time = Required(data, "time", where);
    if (time.is_string()) {
        if (time.get<std::string>() != "end") Fail(where + ".time", "must be seconds or \"end\"");
    } else {
        event.time = Number(time, where + ".time");
    }
    return event;
}

AnimatorState ReadState(const json& data, const std::string& where) {
    CheckMembers(data, where, {"name", "duration", "speed", "speedParameter", "loop", "tracks", "events"});
    AnimatorState state;
    state.name = String(Required(data, "name", where), where + ".name");
    // From here on messages name the state instead of its index, as in "state
    // 'run'.tracks[0].keys[2].time: must be a number". Only the members checked before the name is
    // known are reported by index.
    const std::string at = "state '" + state.name + "'";
    // Members left out keep the defaults of AnimatorState: one second, speed 1, no speed
    // parameter, not looping.
    if (data.contains("duration")) state.duration = Number(data.at("duration"), at + ".duration");
    if (data.contains("speed")) state.speed = Number(data.at("speed"), at + ".speed");
    if (data.contains("speedParameter"))
        state.speedParameter = String(data.at("speedParameter"), at + ".speedParameter");
    if (data.contains("loop")) state.loop = Bool(data.at("loop"), at + ".loop");
    if (data.contains("tracks")) {
        const json& tracks = Array(data.at("tracks"), at + ".tracks");
        for (size_t i = 0; i < tracks.size(); ++i) {
            state.tracks.push_back(ReadTrack(tracks[i], at + ".tracks[" + std::to_string(i) + "]"));
        }
    }
    if (data.contains("events")) {
        const json& events = Array(data.at("events"), at + ".events");
        for (size_t i = 0; i < events.size(); ++i) {
            state.events.push_back(ReadEvent(events[i], at + ".events[" + std::to_string(i) + "]"));
        }
    }
    return state;
}

// Takes two forms: {"if": "jump"} puts the parameter's name in the value, while {"param": "speed",
// "greater": 0.1} names it apart from the comparison. Whether the parameter exists, and suits the
// mode, is not asked here.
AnimatorCondition ReadCondition(const json& data, const std::string& where) {
    CheckMembers(data, where, {"if", "ifNot", "param", "equals", "notEquals", "greater", "less"});
    AnimatorCondition condition;
    if (data.contains("if") || data.contains("ifNot")) {
        // With exactly one member, begin() below is sure to be the 'if' or 'ifNot' itself.
        if (data.size() != 1) Fail(where, "'if' and 'ifNot' stand alone");
        condition.mode = data.contains("if") ? ConditionMode::If : ConditionMode::IfNot;
        condition.parameter = String(data.begin().value(), where);
        return condition;
    }
    condition.parameter = String(Required(data, "param", where), where + ".param");
    // One of the two members is param, and unknown names, 'if' and 'ifNot' are already ruled out,
    // so the other must be a comparison. Giving both greater and less makes three and fails; a
    // range takes two conditions, since all of a transition's conditions must hold.
    if (data.size() != 2) Fail(where, "needs exactly one of equals, notEquals, greater or less");
    const std::pair<const char*, ConditionMode> modes[] = {{"equals", ConditionMode::Equals},
                                                           {"notEquals", ConditionMode::NotEquals},
                                                           {"greater", ConditionMode::Greater},
                                                           {"less", ConditionMode::Less}};
    for (const auto& [key, mode] : modes) {
        if (!data.contains(key)) continue;
        condition.mode = mode;
        condition.threshold = Number(data.at(key), where + "." + key);
        return condition;
    }
    Fail(where, "needs exactly one of equals, notEquals, greater or less");
}

// Both ends stay plain names, so "*" for any state needs no special case here.
AnimatorTransition ReadTransition(const json& data, const std::string& where) {
    CheckMembers(data, where, {"from", "to", "conditions", "exitTime", "duration", "ease", "canTransitionToSelf"});
    AnimatorTransition transition;
    transition.from = String(Required(data, "from", where), where + ".from");
    transition.to = String(Required(data, "to", where), where + ".to");
    if (data.contains("conditions")) {
        const json& conditions = Array(data.at("conditions"), where + ".conditions");
        for (size_t i = 0; i < conditions.size(); ++i) {
            transition.conditions.push_back(
                ReadCondition(conditions[i], where + ".conditions[" + std::to_string(i) + "]"));
        }
    }
    // Left out, the exit time stays unset, which is not the same as 0: unset means the transition
    // does not wait on time at all.
    if (data.contains("exitTime")) transition.exitTime = Number(data.at("exitTime"), where + ".exitTime");
    if (data.contains("duration")) transition.duration = Number(data.at("duration"), where + ".duration");
    if (data.contains("ease")) transition.ease = ReadEase(data.at("ease"), where + ".ease");
    if (data.contains("canTransitionToSelf")) {
        transition.canTransitionToSelf = Bool(data.at("canTransitionToSelf"), where + ".canTransitionToSelf");
    }
    return transition;
}

// The sections can be read in any order because names that point from one to another are kept as
// text. Reading stops at the first error.
AnimatorControllerDesc ReadController(const json& data) {
    CheckMembers(data, "the controller", {"parameters", "states", "transitions", "defaultState"});
    AnimatorControllerDesc desc;
    if (data.contains("parameters")) {
        const json& parameters = Array(data.at("parameters"), "parameters");
        for (size_t i = 0; i < parameters.size(); ++i) {
            desc.parameters.push_back(ReadParameter(parameters[i], "parameters[" + std::to_string(i) + "]"));
        }
    }
    // The only section that must be present, though an empty array gets through this reader.
    const json& states = Array(Required(data, "states", "the controller"), "states");
    for (size_t i = 0; i < states.size(); ++i) {
        desc.states.push_back(ReadState(states[i], "states[" + std::to_string(i) + "]"));
    }
    if (data.contains("transitions")) {
        const json& transitions = Array(data.at("transitions"), "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) {
            desc.transitions.push_back(ReadTransition(transitions[i], "transitions[" + std::to_string(i) + "]"));
        }
    }
    // Left out, the name stays empty, which stands for the first state.
    if (data.contains("defaultState")) desc.defaultState = String(data.at("defaultState"), "defaultState");
    return desc;
}

}  // namespace

// Errors arrive in two ways: the readers and the JSON library throw, while Create reports through
// the same pointer and returns null. The library's exceptions do not derive from FormatError, so
// they need their own handler. The caller may pass null for error and then learns only that it
// failed.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& data, std::string* error) {
    try {
        return Create(ReadController(data), error);
    } catch (const FormatError& e) {
        if (error) *error = e.what();
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

}  // namespace platform::anim

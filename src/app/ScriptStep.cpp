/*
 * Turns a JSON script into checked ScriptStep values. LoadFile reads the file and hands its text
 * to ParseList, which passes the list's elements in order to Read; Read finds the action in the
 * Actions table and stores the value in the field that action uses. Malformed JSON, a wrong shape
 * or a bad value throws ScriptError, so a list comes back whole or not at all.
 */
#include "app/ScriptStep.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Tamri {
namespace {

using Json = nlohmann::json;

const std::map<std::string, ScriptStep::Kind>& Actions() {
    static const std::map<std::string, ScriptStep::Kind> actions{
        {"wait_for", ScriptStep::Kind::WaitFor}, {"tap", ScriptStep::Kind::Tap},
        {"key", ScriptStep::Kind::Key},          {"swipe", ScriptStep::Kind::Swipe},
        {"wait", ScriptStep::Kind::Wait},        {"screenshot", ScriptStep::Kind::Screenshot},
        {"expect", ScriptStep::Kind::Expect},
    };
    return actions;
}

// Indexes are zero-based inside and one-based in messages: index 2 is reported as script step 3.
// It always throws, so code after a failed check never runs with the bad value.
[[noreturn]] void Fail(size_t index, const Json& step, const std::string& why) {
    throw ScriptError{"script step " + std::to_string(index + 1) + " " + step.dump() + ": " + why};
}

std::string Text(size_t index, const Json& step, const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) Fail(index, step, "needs a non-empty text");
    return value.get<std::string>();
}

double Number(size_t index, const Json& step, const Json& value) {
    if (!value.is_number() || value.get<double>() < 0) Fail(index, step, "needs a number of seconds, 0 or more");
    return value.get<double>();
}

ScriptStep Read(size_t index, const Json& source) {
    if (!source.is_object()) Fail(index, source, "a step is an object such as {\"wait\": 1}");
    ScriptStep step;
    step.Source = source;
    int actions = 0;
    for (const auto& [name, value] : source.items()) {
        auto action = Actions().find(name);
        if (action == Actions().end()) {
            // A timeout is no action by itself, so it is not counted here; its value is read after
            // the loop.
            if (name == "timeout") continue;
            Fail(index, source, "unknown action '" + name + "'");
        }
        ++actions;
        step.Action = action->second;
        switch (step.Action) {
            case ScriptStep::Kind::Wait:
                step.Seconds = Number(index, source, value);
                break;
            case ScriptStep::Kind::Expect:
                if (!value.is_object() || value.empty()) Fail(index, source, "expect needs an object of fields");
                step.Expected = value;
                break;
            default:
                step.Target = Text(index, source, value);
        }
    }
    // The loop overwrites step.Action on each match, so the count is what rejects {"tap": "A",
    // "wait": 1}, which reaches 2, and {}, which stays at 0.
    if (actions != 1) Fail(index, source, "a step has exactly one action");
    // Must follow the loop, since timeout can be visited before the action is known.
    if (source.contains("timeout")) {
        if (step.Action != ScriptStep::Kind::WaitFor) Fail(index, source, "only wait_for takes a timeout");
        step.Seconds = Number(index, source, source.at("timeout"));
    } else if (step.Action == ScriptStep::Kind::WaitFor) {
        step.Seconds = ScriptStep::kDefaultTimeout;
    }
    return step;
}

}  // namespace

std::string ScriptStep::Describe(size_t index) const { return "step " + std::to_string(index + 1) + " " + Source.dump(); }

std::vector<ScriptStep> ScriptStep::ParseList(const std::string& text) {
    Json list;
    try {
        list = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ScriptError{std::string("the script is not JSON: ") + e.what()};
    }
    if (!list.is_array()) throw ScriptError{"a script is a JSON list of steps"};
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < list.size(); ++i) steps.push_back(Read(i, list[i]));
    return steps;
}

// An empty file opens without error but is then refused by ParseList as not being JSON.
std::vector<ScriptStep> ScriptStep::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ScriptError{"cannot read the script " + path};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseList(text.str());
}

}  // namespace Tamri

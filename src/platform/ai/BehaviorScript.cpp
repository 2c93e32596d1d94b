/*
 * Turns the JSON description of a behaviour tree into a flat node list. Load reads the text and
 * passes it to Parse, which checks for a root and lets Compile walk the tree recursively. Nodes
 * refer to their children by index, so the result holds no run state and can be shared between
 * trees. A malformed node throws out of Parse, while Load turns that into a log entry and a null
 * result.
 */
#include "platform/ai/BehaviorScript.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ai {

std::shared_ptr<BehaviorScript> BehaviorScript::Parse(const nlohmann::json& json, const std::string& name) {
    if (!json.is_object() || !json.contains("root")) {
        throw std::invalid_argument("behaviour script '" + name + "' has no \"root\"");
    }
    auto script = std::make_shared<BehaviorScript>();
    script->nodes_.reserve(32);
    // The place text grows with the depth, so an error can read "name: root/sequence[1]/do is not
    // an object".
    script->Compile(json.at("root"), name + ": root");
    return script;
}

std::shared_ptr<BehaviorScript> BehaviorScript::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    const auto text = path ? source.ReadText(*path) : std::nullopt;
    // An address that does not resolve or cannot be read gives null without a log entry here; only
    // a parse or compile failure is logged.
    if (!text) return nullptr;
    try {
        return Parse(nlohmann::json::parse(*text), std::string(address));
    } catch (const std::exception& e) {
        Log::Error(std::string("Behaviour script not loaded: ") + e.what());
        return nullptr;
    }
}

int BehaviorScript::Compile(const nlohmann::json& node, const std::string& where) {
    if (!node.is_object()) throw std::invalid_argument(where + " is not an object");
    const int index = static_cast<int>(nodes_.size());
    // The slot is taken before the children are compiled, so a parent precedes its children and
    // the root is at 0, as Root() expects. A sequence of two tasks gets 0, with the tasks at 1 and
    // 2.
    nodes_.emplace_back();
    auto compileList = [&](const char* key, NodeKind kind) {
        const auto& list = node.at(key);
        if (!list.is_array() || list.empty()) throw std::invalid_argument(where + ": \"" + key + "\" needs children");
        std::vector<int> children;
        for (size_t i = 0; i < list.size(); ++i) {
            children.push_back(Compile(list[i], where + "/" + key + "[" + std::to_string(i) + "]"));
        }
        // Indexed afresh after the recursion: compiling children may grow nodes_ and move its
        // elements, which would break a reference held across it.
        nodes_[index].kind = kind;
        nodes_[index].children = std::move(children);
    };
    // The first key found in this order decides the kind; a node with both "sequence" and "task"
    // is a sequence.
    if (node.contains("sequence")) {
        compileList("sequence", NodeKind::Sequence);
    } else if (node.contains("selector")) {
        compileList("selector", NodeKind::Selector);
    } else if (node.contains("random")) {
        compileList("random", NodeKind::Random);
    } else if (node.contains("repeat")) {
        const int count = node.at("repeat").get<int>();
        if (count < 1 || !node.contains("do")) throw std::invalid_argument(where + ": repeat needs a count ≥ 1 and \"do\"");
        const int child = Compile(node.at("do"), where + "/do");
        nodes_[index].kind = NodeKind::Repeat;
        nodes_[index].count = count;
        nodes_[index].children = {child};
    } else if (node.contains("wait")) {
        const float seconds = node.at("wait").get<float>();
        // Zero is allowed and finishes on the first tick that reaches it.
        if (seconds < 0) throw std::invalid_argument(where + ": wait needs seconds ≥ 0");
        nodes_[index].kind = NodeKind::Wait;
        nodes_[index].seconds = seconds;
    } else if (node.contains("task") && node.at("task").is_string()) {
        nodes_[index].kind = NodeKind::Task;
        nodes_[index].task = node.at("task").get<std::string>();
        if (node.contains("args")) {
            if (!node.at("args").is_array()) throw std::invalid_argument(where + ": \"args\" must be a list");
            nodes_[index].args = node.at("args");
        }
    } else {
        throw std::invalid_argument(where + " is not a sequence, selector, random, repeat, wait or task");
    }
    return index;
}

std::vector<std::string> BehaviorScript::TaskNames() const {
    std::vector<std::string> names;
    for (const auto& node : nodes_) {
        // Keeps the first use of a name and skips repeats, so a missing task is reported once by
        // Validate.
        if (node.kind == NodeKind::Task && std::find(names.begin(), names.end(), node.task) == names.end()) {
            names.push_back(node.task);
        }
    }
    return names;
}

}  // namespace platform::ai

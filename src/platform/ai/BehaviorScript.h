#pragma once
// A behaviour tree described in data (JSON), compiled once into a flat list of
// nodes that many trees can run at the same time.
//
//   { "root": { "sequence": [
//       { "task": "SetObstaclePoint", "args": [3] },
//       { "task": "WaitForArrival" },
//       { "selector": [ { "task": "IsHungry" }, { "wait": 0.5 } ] },
//       { "repeat": 2, "do": { "task": "Wave" } },
//       { "random": [ { "task": "A" }, { "task": "B" } ] } ] } }
//
// sequence: children in order until one fails; selector: until one succeeds;
// random: one child drawn at random each time the node starts; repeat: its
// child n times (stopping at a failure); wait: seconds of tick time.
#include "platform/assets/Asset.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform::ai {

enum class NodeKind { Sequence, Selector, Random, Repeat, Wait, Task };

struct ScriptNode {
    NodeKind kind = NodeKind::Task;
    std::vector<int> children;   // indexes into the script's node list
    std::string task;            // Task
    nlohmann::json args = nlohmann::json::array();  // Task
    int count = 1;               // Repeat
    float seconds = 0;           // Wait
};

class BehaviorScript : public Asset {
public:
    // Throws std::invalid_argument naming the place of a malformed node.
    static std::shared_ptr<BehaviorScript> Parse(const nlohmann::json& json, const std::string& name);
    static std::shared_ptr<BehaviorScript> Load(const AssetSource& source, std::string_view address);

    const std::vector<ScriptNode>& Nodes() const { return nodes_; }
    int Root() const { return 0; }
    // Every task name the script uses, so a tree can check them all at once.
    std::vector<std::string> TaskNames() const;

private:
    int Compile(const nlohmann::json& node, const std::string& where);
    std::vector<ScriptNode> nodes_;
};

}  // namespace platform::ai

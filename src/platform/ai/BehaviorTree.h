#pragma once
// Runs one behaviour script for one object. The owner ticks it (for example
// once per physics step while the object is not frozen); a running task is
// resumed at the next tick, instant tasks chain within one tick.
#include "platform/ai/BehaviorScript.h"
#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ai {

enum class TaskStatus { Success, Failure, Running };

// The arguments a script gives a task, read by position.
class TaskArgs {
public:
    explicit TaskArgs(const nlohmann::json& args) : args_(args) {}
    size_t Count() const { return args_.size(); }
    int Int(size_t i) const { return args_.at(i).get<int>(); }
    float Float(size_t i) const { return args_.at(i).get<float>(); }
    std::string String(size_t i) const { return args_.at(i).get<std::string>(); }

private:
    const nlohmann::json& args_;
};

class BehaviorTree : public Component {
public:
    using Task = std::function<TaskStatus(const TaskArgs&)>;

    void SetScript(std::shared_ptr<const BehaviorScript> script);
    const BehaviorScript* Script() const { return script_.get(); }
    void RegisterTask(const std::string& name, Task task);
    // True when every task the script names is registered; logs the missing ones.
    bool Validate() const;

    // One tick of deltaSeconds; Running until the root has finished, then its result.
    TaskStatus Tick(float deltaSeconds);
    // Back to the beginning of the script.
    void Reset();
    bool IsComplete() const { return complete_; }
    void SetRestartWhenComplete(bool restart) { restartWhenComplete_ = restart; }

private:
    struct NodeState {
        int child = 0;
        int done = 0;
        float elapsed = 0;
        int chosen = -1;
    };

    TaskStatus Run(int node, float dt);
    TaskStatus RunTask(const ScriptNode& node);
    TaskStatus Finish(int node, TaskStatus status);
    void Bind();

    std::shared_ptr<const BehaviorScript> script_;
    std::map<std::string, Task, std::less<>> tasks_;
    std::vector<const Task*> bound_;
    std::vector<NodeState> state_;
    bool complete_ = false;
    bool restartWhenComplete_ = false;
    TaskStatus last_ = TaskStatus::Running;
};

}  // namespace platform::ai

/*
 * Runs a shared script for one object, keeping the progress in state_ and the resolved task
 * functions in bound_, both indexed like the script's nodes. Every running tick starts again at
 * the root and follows the stored progress down to the node that was still running. A node that
 * finishes clears its own state, which lets a parent start it again from the beginning.
 */
#include "platform/ai/BehaviorTree.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform::ai {

void BehaviorTree::SetScript(std::shared_ptr<const BehaviorScript> script) {
    script_ = std::move(script);
    // Sized before Bind, which takes the length of bound_ from state_.
    state_.assign(script_ ? script_->Nodes().size() : 0, NodeState{});
    Bind();
    Reset();
}

void BehaviorTree::RegisterTask(const std::string& name, Task task) {
    tasks_[name] = std::move(task);
    // Binding again here lets tasks be registered before or after SetScript. A name registered
    // twice keeps the later function.
    Bind();
}

void BehaviorTree::Bind() {
    bound_.assign(state_.size(), nullptr);
    if (!script_) return;
    const auto& nodes = script_->Nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind != NodeKind::Task) continue;
        auto it = tasks_.find(nodes[i].task);
        // The pointer stays valid while other tasks are added, because std::map does not move its
        // elements.
        bound_[i] = it == tasks_.end() ? nullptr : &it->second;
    }
}

bool BehaviorTree::Validate() const {
    if (!script_) return false;
    bool valid = true;
    for (const auto& name : script_->TaskNames()) {
        if (tasks_.count(name) == 0) {
            Log::Error("Behaviour task '" + name + "' of '" + script_->Address() + "' is not known to '" +
                       GetGameObject().Name() + "'");
            valid = false;
        }
    }
    return valid;
}

void BehaviorTree::Reset() {
    for (auto& s : state_) s = NodeState{};
    complete_ = false;
    last_ = TaskStatus::Running;
}

TaskStatus BehaviorTree::Tick(float deltaSeconds) {
    if (!script_) return TaskStatus::Failure;
    // A finished tree repeats its last result without running anything. With restart set, the same
    // call resets it and runs the first tick of the new round.
    if (complete_) {
        if (!restartWhenComplete_) return last_;
        Reset();
    }
    last_ = Run(script_->Root(), deltaSeconds);
    complete_ = last_ != TaskStatus::Running;
    return last_;
}

TaskStatus BehaviorTree::Finish(int node, TaskStatus status) {
    // Running keeps the progress for the next tick; either result wipes it, so the child of a
    // Repeat begins its next round fresh.
    if (status != TaskStatus::Running) state_[node] = NodeState{};
    return status;
}

TaskStatus BehaviorTree::RunTask(const ScriptNode& node) {
    // The node's index is recovered from its position in the script's array, so node must be a
    // reference into that array and not a copy.
    const Task* task = bound_[&node - script_->Nodes().data()];
    if (!task) {
        Log::Error("Behaviour task '" + node.task + "' is not known; it fails.");
        return TaskStatus::Failure;
    }
    return (*task)(TaskArgs(node.args));
}

TaskStatus BehaviorTree::Run(int index, float dt) {
    const ScriptNode& node = script_->Nodes()[index];
    NodeState& state = state_[index];
    switch (node.kind) {
        case NodeKind::Task: return RunTask(node);
        case NodeKind::Wait:
            state.elapsed += dt;
            // The small margin keeps rounding in the summed ticks from costing one more tick.
            return Finish(index, state.elapsed + 1e-6f >= node.seconds ? TaskStatus::Success : TaskStatus::Running);
        case NodeKind::Sequence:
        case NodeKind::Selector: {
            // A sequence stops at the first failure, a selector at the first success.
            const TaskStatus stopOn = node.kind == NodeKind::Sequence ? TaskStatus::Failure : TaskStatus::Success;
            // i refers to the stored position, so a Running child is resumed next tick and earlier
            // children are not run again. With a finished task before a wait, the next tick goes
            // straight to the wait.
            for (int& i = state_[index].child; i < static_cast<int>(node.children.size()); ++i) {
                const TaskStatus status = Run(node.children[i], dt);
                if (status == TaskStatus::Running) return status;
                if (status == stopOn) return Finish(index, status);
            }
            // Reached when no child stopped the list: the sequence has succeeded throughout, the
            // selector has found no success.
            return Finish(index, stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure);
        }
        case NodeKind::Random:
            // Drawn only when no choice is held, so a child that takes several ticks is not
            // swapped midway. Finish puts back -1 for a new draw.
            if (state.chosen < 0) state.chosen = Random::Range(0, static_cast<int>(node.children.size()));
            return Finish(index, Run(node.children[state_[index].chosen], dt));
        case NodeKind::Repeat:
            // Instant children chain within one tick: a count of 3 runs such a child three times
            // here. A Running child leaves done as it is, and the count goes on later.
            for (;;) {
                const TaskStatus status = Run(node.children[0], dt);
                if (status == TaskStatus::Running) return status;
                if (status == TaskStatus::Failure) return Finish(index, status);
                if (++state_[index].done >= node.count) return Finish(index, TaskStatus::Success);
            }
    }
    return TaskStatus::Failure;
}

}  // namespace platform::ai

#pragma once
// Runs steps one after the other where each step may finish later (an
// answer from the server, a popup): a step calls NextSequence when it is
// done, at once or from its own callback, and the sequence goes on.
#include <functional>
#include <vector>

namespace Tamri {

class SequenceAction {
public:
    using Step = std::function<void()>;

    // Keeps the steps and runs the first present one; empty steps are skipped.
    void StartSequence(std::vector<Step> steps, std::function<void()> onComplete);
    // Runs the next present step; after the last, drops the steps and runs onComplete once.
    void NextSequence();

private:
    std::vector<Step> _sequenceList;
    size_t _progress = 0;
    std::function<void()> _onComplete;
};

}  // namespace Tamri

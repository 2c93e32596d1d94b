#include "data/SequenceAction.h"

#include "data/Util.h"

#include <utility>

namespace Tamri {

void SequenceAction::StartSequence(std::vector<Step> steps, std::function<void()> onComplete) {
    _sequenceList = std::move(steps);
    _onComplete = std::move(onComplete);
    _progress = 0;
    NextSequence();
}

void SequenceAction::NextSequence() {
    while (_progress < _sequenceList.size()) {
        // A copy: the step may finish the sequence, or start a new one, while it runs.
        Step step = _sequenceList[_progress++];
        if (step) {
            step();
            return;
        }
    }
    _sequenceList.clear();
    _progress = 0;
    Util::ExecuteCallback(_onComplete);
}

}  // namespace Tamri

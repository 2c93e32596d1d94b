#pragma once
// The actions callers hang on a popup's button. A press closes the popup
// first and then runs what was added, from a copy: an action may open the
// same popup again with new actions (the next step of a sequence) without
// losing its own turn.
#include <functional>
#include <vector>

namespace Tamri {

class PopupActions {
public:
    void Add(std::function<void()> action) {
        if (action) actions_.push_back(std::move(action));
    }
    void Clear() { actions_.clear(); }
    size_t Count() const { return actions_.size(); }

    // Runs close, then the actions that were added before it.
    void PressThen(const std::function<void()>& close) {
        const auto actions = actions_;
        close();
        for (const auto& action : actions) action();
    }

private:
    std::vector<std::function<void()>> actions_;
};

}  // namespace Tamri

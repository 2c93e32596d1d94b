#include "platform/input/ButtonStates.h"

#include <algorithm>

namespace platform {

ButtonStates::ButtonStates(std::size_t count) : holders_(count, 0), wentDown_(count, 0), wentUp_(count, 0) {}

void ButtonStates::Press(std::uint32_t source, std::initializer_list<int> buttons) {
    if (held_.count(source)) return;
    std::vector<int>& pressed = held_[source];
    for (int button : buttons) {
        if (!Valid(button)) continue;
        pressed.push_back(button);
        if (holders_[button]++ == 0) wentDown_[button] = 1;
    }
}

void ButtonStates::Release(std::uint32_t source) {
    auto found = held_.find(source);
    if (found == held_.end()) return;
    for (int button : found->second) {
        if (--holders_[button] == 0) wentUp_[button] = 1;
    }
    held_.erase(found);
}

void ButtonStates::ReleaseWhere(std::uint32_t mask, std::uint32_t value) {
    std::vector<std::uint32_t> sources;
    for (const auto& [source, buttons] : held_) {
        if ((source & mask) == value) sources.push_back(source);
    }
    for (std::uint32_t source : sources) Release(source);
}

void ButtonStates::BeginFrame() {
    std::fill(wentDown_.begin(), wentDown_.end(), 0);
    std::fill(wentUp_.begin(), wentUp_.end(), 0);
}

bool ButtonStates::Held(int button) const { return Valid(button) && holders_[button] > 0; }
bool ButtonStates::WentDown(int button) const { return Valid(button) && wentDown_[button]; }
bool ButtonStates::WentUp(int button) const { return Valid(button) && wentUp_[button]; }

bool ButtonStates::AnyWentDown() const {
    return std::any_of(wentDown_.begin(), wentDown_.end(), [](std::uint8_t d) { return d != 0; });
}

}  // namespace platform

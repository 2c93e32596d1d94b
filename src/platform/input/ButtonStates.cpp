/*
 * Counts for each logical button how many held sources stand for it, and notes an edge when the
 * count leaves zero or comes back to it. Press stores a source with its buttons so that Release
 * can take back exactly those. Edges gather until BeginFrame clears them, so it has to run before
 * a frame's presses and releases; what is held carries over.
 */
#include "platform/input/ButtonStates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

ButtonStates::ButtonStates(std::size_t count) : holders_(count, 0), wentDown_(count, 0), wentUp_(count, 0) {}

std::vector<ButtonStates::HeldSource>::iterator ButtonStates::Find(std::uint32_t source) {
    return std::find_if(held_.begin(), held_.end(), [source](const HeldSource& held) { return held.source == source; });
}

void ButtonStates::Press(std::uint32_t source, std::initializer_list<int> buttons) {
    if (buttons.size() > kMaxButtonsPerSource) {
        throw std::invalid_argument("a source stands for at most " + std::to_string(kMaxButtonsPerSource) + " buttons");
    }
    if (Find(source) != held_.end()) return;
    HeldSource& pressed = held_.emplace_back();
    pressed.source = source;
    for (int button : buttons) {
        // Numbers out of range are not stored, so Release can index holders_ without testing them
        // again.
        if (!Valid(button)) continue;
        pressed.buttons[pressed.count++] = button;
        // When two sources share a button, its count goes 1, 2, 1, 0: the second press and the
        // first release set no edge.
        if (holders_[button]++ == 0) wentDown_[button] = 1;
    }
}

void ButtonStates::Release(std::uint32_t source) {
    auto found = Find(source);
    if (found == held_.end()) return;
    for (std::size_t i = 0; i < found->count; ++i) {
        const int button = found->buttons[i];
        if (--holders_[button] == 0) wentUp_[button] = 1;
    }
    held_.erase(found);
}

void ButtonStates::ReleaseWhere(std::uint32_t mask, std::uint32_t value) {
    // From the end, as each release takes its source out of the list.
    for (std::size_t i = held_.size(); i-- > 0;) {
        // Erasing moves only later entries, which have been tested already. A mask and value of 0
        // match every source.
        if ((held_[i].source & mask) == value) Release(held_[i].source);
    }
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

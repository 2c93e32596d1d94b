#pragma once
// Held, went-down and went-up for a set of logical buttons (keys, mouse
// buttons), fed by physical sources. A physical source may stand for several
// logical buttons, and a logical button stays held while any of its sources
// is held, so letting go of Enter does not release OK held on the game pad.
// A press and release within one frame reports both went-down and went-up.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace platform {

class ButtonStates {
public:
    explicit ButtonStates(std::size_t count);

    // A second press of a source already held is ignored (key repeat).
    void Press(std::uint32_t source, std::initializer_list<int> buttons);
    void Release(std::uint32_t source);
    // Releases every source whose id matches under the mask (a removed device).
    void ReleaseWhere(std::uint32_t mask, std::uint32_t value);
    void ReleaseAll() { ReleaseWhere(0, 0); }
    void BeginFrame();

    bool Held(int button) const;
    bool WentDown(int button) const;
    bool WentUp(int button) const;
    bool AnyWentDown() const;

private:
    bool Valid(int button) const { return button >= 0 && static_cast<std::size_t>(button) < holders_.size(); }

    std::vector<int> holders_;
    std::vector<std::uint8_t> wentDown_;
    std::vector<std::uint8_t> wentUp_;
    std::unordered_map<std::uint32_t, std::vector<int>> held_;
};

}  // namespace platform

#pragma once
// Held, went-down and went-up for a set of logical buttons (keys, mouse
// buttons), fed by physical sources. A physical source may stand for several
// logical buttons, and a logical button stays held while any of its sources
// is held, so letting go of Enter does not release OK held on the game pad.
// A press and release within one frame reports both went-down and went-up.
// The held sources are a short list that keeps its room, so a press in the
// middle of a game allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform {

class ButtonStates {
public:
    explicit ButtonStates(std::size_t count);

    // The most logical buttons one physical source stands for (Enter is also the pad's first button).
    static constexpr std::size_t kMaxButtonsPerSource = 4;

    // A second press of a source already held is ignored (key repeat). More than
    // kMaxButtonsPerSource buttons is a mistake of the caller (std::invalid_argument).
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
    struct HeldSource {
        std::uint32_t source = 0;
        std::array<int, kMaxButtonsPerSource> buttons{};
        std::size_t count = 0;
    };

    bool Valid(int button) const { return button >= 0 && static_cast<std::size_t>(button) < holders_.size(); }
    std::vector<HeldSource>::iterator Find(std::uint32_t source);

    std::vector<int> holders_;
    std::vector<std::uint8_t> wentDown_;
    std::vector<std::uint8_t> wentUp_;
    std::vector<HeldSource> held_;
};

}  // namespace platform

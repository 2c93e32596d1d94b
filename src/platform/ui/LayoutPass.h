#pragma once
// Brings an interface tree up to date before it is hit or drawn: every
// rectangle takes in outside moves of its Transform, then the layout runs
// widths first (sizes asked bottom-up, set top-down; fitters before groups on
// an object), then heights, so a wrapped text's height follows its width.
//
// A frame where nothing a layout reads has changed lays out nothing. A
// rectangle pushes its own changes to its Transform and its children at once,
// so only layout groups and fitters need the pass: a change of a size, an
// anchor, a pivot, a text or a layout setting, or an element switched on or
// off, at or under an enabled group or fitter, counts as a change
// (Invalidate); a canvas whose size is the same as at its last pass and that
// saw no change since is left as it is. Moves of the anchored position alone
// count for nothing: no layout reads them.
#include <cstdint>

namespace platform {
class Component;
class GameObject;
}

namespace platform::ui {

class Canvas;

class LayoutPass {
public:
    // Lays out the tree whatever changed.
    static void Run(GameObject& root);
    // Lays out the canvas's tree only when something it reads has changed since its last pass.
    static void RunIfChanged(Canvas& canvas);
    // A layout setting of a group or fitter changed.
    static void Invalidate() { ++changes_; }
    // Something the component's object answers to a layout changed; a change no group or fitter reads is none.
    static void Invalidate(const Component& changed);
    static void ControllerEnabled(bool enabled);
    // Trees laid out since the program started, for benchmarks and tests.
    static std::uint64_t TreesLaidOut() { return treesLaidOut_; }

private:
    static inline std::uint64_t changes_ = 1;
    static inline std::uint64_t treesLaidOut_ = 0;
    static inline int enabledControllers_ = 0;
};

}  // namespace platform::ui

/*
 * Searches the links between menu selectors outwards from the focused one and gives back a single
 * key, the first step of a shortest way to the target button. It keeps nothing between calls, so
 * each step is worked out afresh from wherever the focus is.
 */
#include "autoplay/AutoplayFocus.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MenuSelector.h"

#include <deque>
#include <map>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using platform::KeyCode;

// The order settles ties: of two equally short ways, the one whose first arrow is listed earlier
// wins.
constexpr std::pair<Direction, KeyCode> kArrows[] = {{Direction::Left, KeyCode::LeftArrow},
                                                     {Direction::Right, KeyCode::RightArrow},
                                                     {Direction::Up, KeyCode::UpArrow},
                                                     {Direction::Down, KeyCode::DownArrow}};

}  // namespace

std::optional<KeyCode> AutoplayFocus::NextKey(const platform::World& world, const platform::ui::Button& target) {
    MenuSelector* focused = MenuSelector::Focused(world);
    if (!focused) return std::nullopt;
    if (focused->GetClickButton() == &target) return KeyCode::JoystickButton0;
    // Breadth first, remembering the first arrow of each way.
    std::map<const MenuSelector*, KeyCode> firstKey;
    std::deque<const MenuSelector*> open;
    for (const auto& [direction, key] : kArrows) {
        const MenuSelector* next = focused->Next(direction);
        if (next && firstKey.emplace(next, key).second) open.push_back(next);
    }
    while (!open.empty()) {
        const MenuSelector* at = open.front();
        open.pop_front();
        if (at->GetClickButton() == &target) return firstKey.at(at);
        for (const auto& [direction, key] : kArrows) {
            const MenuSelector* next = at->Next(direction);
            // A selector enters the queue only once, so loops in the links end. It inherits the
            // first arrow of its way: for Right then Down, the answer is Right.
            if (next && next != focused && firstKey.emplace(next, firstKey.at(at)).second) {
                open.push_back(next);
            }
        }
    }
    return std::nullopt;
}

}  // namespace Tamri

#pragma once
// The swipe directions the swipe detector reports. Touch swipes and the
// remote's arrow keys both arrive as these values; the tutorial's hint names
// its animations after them.
#include "data/EnumNames.h"

#include <cstdint>

enum class Swipe : std::int32_t {
    None = 0, Up = 1, Down = 2, Left = 3, Right = 4, UpLeft = 5, UpRight = 6, DownLeft = 7, DownRight = 8
};

namespace Tamri {

template <>
struct EnumNameTable<Swipe> {
    static constexpr std::array<std::pair<Swipe, std::string_view>, 9> Entries{{
        {Swipe::None, "None"}, {Swipe::Up, "Up"}, {Swipe::Down, "Down"}, {Swipe::Left, "Left"},
        {Swipe::Right, "Right"}, {Swipe::UpLeft, "UpLeft"}, {Swipe::UpRight, "UpRight"},
        {Swipe::DownLeft, "DownLeft"}, {Swipe::DownRight, "DownRight"}}};
};

}  // namespace Tamri

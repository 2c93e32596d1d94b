#pragma once
// moves to Extension (Shuffle): Fisher-Yates with the engine's integer draw,
// from the last index down to 1, swapping with a draw from 0 ... i.
#include "platform/core/Random.h"

#include <utility>

namespace Tamri {

template <class Container>
void Shuffle(Container& items) {
    for (size_t i = items.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(i) + 1));
        std::swap(items[i], items[j]);
    }
}

}  // namespace Tamri

#pragma once
// A progress bar with its figures: the filled image shows amount out of
// maxAmount and the text says "amount/maxAmount" (an achievement's progress).
#include "platform/core/Component.h"

#include <cstdint>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class SlidingBarText : public platform::Component {
public:
    platform::ui::Image* Image = nullptr;
    platform::ui::Text* Text = nullptr;

    // A maxAmount of 0 or less shows an empty bar.
    void Set(std::int32_t amount, std::int32_t maxAmount);
};

}  // namespace Tamri

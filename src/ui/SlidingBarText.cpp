/*
 * Writes the two figures as text and their ratio as the image's fill: 3 of 4 gives "3/4" and 0.75.
 */
#include "ui/SlidingBarText.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Tamri {

void SlidingBarText::Set(std::int32_t amount, std::int32_t maxAmount) {
    if (Text) Text->SetText(std::to_string(amount) + "/" + std::to_string(maxAmount));
    if (Image) Image->SetFillAmount(maxAmount > 0 ? static_cast<float>(amount) / static_cast<float>(maxAmount) : 0.0f);
}

}  // namespace Tamri
